/*
 * Ranks a word by blending its own count with the median count of its level. The constructor first
 * collects the pieces of contractions, then takes the medians from the words whose counts can be
 * relied on, and Of reads both. The frequencies are held by reference, so they must outlive the
 * rule.
 */
#include "commonness.h"

#include <algorithm>
#include <cmath>

namespace rhymedata {
namespace {

// Relies on kWordLevels ascending: a level between two entries takes the higher one's slot, and
// one beyond the last takes the last slot.
std::size_t LevelSlot(int level) {
    std::size_t slot = 0;
    while (slot + 1 < std::size(kWordLevels) && kWordLevels[slot] < level) ++slot;
    return slot;
}

bool SubtitlesCanHold(const std::string& spelling) { return spelling.find_first_of("'- ") == std::string::npos; }

}  // namespace

bool CommonnessRule::CountIsReliable(const std::string& spelling) const {
    return SubtitlesCanHold(spelling) && contractionPieces_.count(LowerCase(spelling)) == 0;
}

CommonnessRule::CommonnessRule(const Vocabulary& vocabulary, const WordFrequencies& frequencies)
    : frequencies_(frequencies) {
    for (const VocabularyWord& word : vocabulary) {
        // Contractions are words in lower case ("you're", "don't"); a name
        // ("O'Brien", "Xi'an") or greeting ("G'day") is none, and its pieces
        // ("an", "day") are words of their own.
        if (word.spelling.find('\'') == std::string::npos || IsCapitalised(word.spelling)) continue;
        const std::string lower = LowerCase(word.spelling);
        // "you're" gives "you" and "re", but only "re", which starts past 0, is a trailing piece.
        // Without a further apostrophe, end is the size, and start then passes it and ends the
        // loop.
        for (std::size_t start = 0; start <= lower.size();) {
            const std::size_t end = std::min(lower.find('\'', start), lower.size());
            if (end > start) contractionPieces_.insert(lower.substr(start, end - start));
            if (end > start && start > 0) trailingPieces_.insert(lower.substr(start, end - start));
            start = end + 1;
        }
    }
    std::array<std::vector<uint64_t>, std::size(kWordLevels)> counts;
    // Needs the finished contractionPieces_, since CountIsReliable looks there; a piece's count
    // would distort its level's median.
    for (const VocabularyWord& word : vocabulary)
        if (CountIsReliable(word.spelling)) counts[LevelSlot(word.level)].push_back(frequencies.Count(word.spelling));
    for (std::size_t slot = 0; slot < counts.size(); ++slot) {
        auto& level = counts[slot];
        if (level.empty()) continue;
        // With an even number of counts this is the upper of the middle two: index 2 of four.
        const auto middle = level.begin() + static_cast<long>(level.size() / 2);
        std::nth_element(level.begin(), middle, level.end());
        medians_[slot] = static_cast<double>(*middle);
    }
}

double CommonnessRule::LevelMedian(int level) const { return medians_[LevelSlot(level)]; }

Commonness CommonnessRule::Of(const VocabularyWord& word) const {
    const double median = LevelMedian(word.level);
    const double count =
        CountIsReliable(word.spelling) ? static_cast<double>(frequencies_.Count(word.spelling)) : median;
    Commonness c;
    c.rare = word.level >= 55 || IsName(word) || trailingPieces_.count(LowerCase(word.spelling)) > 0;
    // A count of 99 and a median of 24 give sqrt(100 * 25) = 50. Adding 1 keeps a zero count from
    // wiping out what the level says.
    c.frequency = std::sqrt((count + 1) * (median + 1));
    c.levelFrequency = median + 1;
    return c;
}

}  // namespace rhymedata
