// Near rhymes in the five files, for the rhyme key: a common word (levels
// 10 and 20) that rhymes with nothing gets a list of its own, the word and
// then its best near rhymes; a list of fewer than four words gets its best
// near rhymes after its own. The near rhymes are weak members, in their
// order, after the list's own words.
#pragma once

#include <cstdint>
#include <vector>

#include "lexicon.h"
#include "rhyme_lists.h"

namespace rhymedata {

inline constexpr std::size_t kNearRhymesInAList = 30;
inline constexpr std::size_t kShortList = 4;

struct NearListCounts {
    std::size_t wordsGivenAList = 0;  // common words that rhymed with nothing
    std::size_t listsLengthened = 0;  // short lists that got near rhymes
    std::size_t nearPlaces = 0;       // near rhymes standing in lists
};

NearListCounts AddNearRhymes(const Lexicon& lexicon, const std::vector<uint32_t>& ranks, RhymeLists& lists);

}  // namespace rhymedata
