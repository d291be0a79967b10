// How common a word is, for a verse writer: one rank made of how often the
// word is spoken (its count in the subtitle frequencies) and how common
// SCOWL finds it in writing (its size level). Every choice of the rhyme data
// that prefers one word to another uses it: the order of a rhyme list, the
// sense of a homograph, the words of the index.
#pragma once

#include <array>
#include <compare>
#include <string>
#include <unordered_set>
#include <vector>

#include "word_frequencies.h"
#include "word_lists.h"

namespace rhymedata {

struct Commonness {
    // Names (capitalised words of level 50 and beyond), the words of levels
    // 55 and 60, and the pieces that follow the apostrophe of a contraction
    // as words of their own ("re" of "you're") follow every other word,
    // whatever their frequency.
    bool rare = false;
    // Estimated uses in the subtitles' 50 million words: the geometric mean
    // of the word's own count and the median count of its level's words, so
    // that speech and writing both count. A word the subtitles cannot hold
    // (with an apostrophe or hyphen) counts as its level's median.
    double frequency = 0;
    // The frequency of a word of the same level counted as often as the
    // level's median word: what its written commonness alone says.
    double levelFrequency = 0;
};

// More common first: the plain words before the rare ones, then by frequency.
inline bool MoreCommon(const Commonness& a, const Commonness& b) {
    if (a.rare != b.rare) return !a.rare;
    return a.frequency > b.frequency;
}

class CommonnessRule {
public:
    // Level medians from the counts of the vocabulary's own words.
    CommonnessRule(const Vocabulary& vocabulary, const WordFrequencies& frequencies);

    Commonness Of(const VocabularyWord& word) const;
    double LevelMedian(int level) const;

private:
    bool CountIsReliable(const std::string& spelling) const;

    const WordFrequencies& frequencies_;
    std::unordered_set<std::string> contractionPieces_;
    std::unordered_set<std::string> trailingPieces_;  // the pieces after an apostrophe
    std::array<double, std::size(kWordLevels)> medians_{};
};

}  // namespace rhymedata
