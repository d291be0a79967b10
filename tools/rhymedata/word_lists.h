// Reads the SCOWL word lists (Debian's scowl package): which spellings are
// real English, how common each is (its size level: 10 the most common, 60
// still common), and which are names that stand capitalised.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "letter_case.h"

namespace rhymedata {

// The size levels of SCOWL up to the largest one the rhyme data uses.
inline constexpr int kWordLevels[] = {10, 20, 35, 40, 50, 55, 60};
inline constexpr int kLongestWord = 19;  // longer words are skipped by the list reader
// The common words, which everyone knows: levels 10 and 20.
inline constexpr int kLargestCommonLevel = 20;
// SCOWL's "words in most dictionaries" go up to level 35.
inline constexpr int kLargestDictionaryLevel = 35;

inline bool IsCommonWord(int level) { return level <= kLargestCommonLevel; }

struct VocabularyWord {
    std::string spelling;   // as shown: "date", "April", "don't"
    int level = 0;          // the smallest level any of its lists has
    bool name = false;      // from a list of names ("Kate"), not of words that stand capitalised ("Appalachian")
    bool regional = false;  // only in the British, Canadian or Australian lists ("colour", "centre")
    std::string twin{};     // for a regional spelling: the American one ("color"), in lower case; see AmericanTwin
};

// Sorted by lower-case spelling, one word per lower-case spelling.
using Vocabulary = std::vector<VocabularyWord>;

// Turns one line of a list into the spelling the data can hold: accented
// Latin letters lose their accents; the result is empty when the line is not
// a word worth rhyming: a possessive, an abbreviation (all capitals, two
// letters with a capital, no vowel), a single letter other than "a" and "I",
// a character the data has no code for, more than kLongestWord characters.
std::string CleanSpelling(std::string_view line);

// Reads english-words.NN, american-words.NN and english-contractions.NN
// (common words), english-upper.NN and american-upper.NN (words that stand
// capitalised), english-proper-names.NN and american-proper-names.NN (names),
// and british-words.NN, british_z-words.NN, canadian-words.NN and
// australian-words.NN (the spellings of the other countries) for every level
// up to maxLevel. A spelling found both in lower case and capitalised is kept
// in lower case. Lists missing from dir are skipped; english-words.10 must be
// there.
[[nodiscard]] bool ReadVocabulary(const std::filesystem::path& dir, int maxLevel, Vocabulary& vocabulary,
                                  std::string& error);

using sounds::LowerCase;

// A word the lists show capitalised.
bool IsCapitalised(std::string_view spelling);
// A little-known name: one of the lists of names at level 50 or beyond, where
// they begin to hold names few have heard of.
bool IsName(const VocabularyWord& word);

}  // namespace rhymedata
