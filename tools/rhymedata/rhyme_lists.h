// Gathers the words of the lexicon into rhyme lists: one list per rhyme key
// that at least two words share, unless an earlier key holds the same words.
// A word with several rhymes stands in several lists; its main list, the one
// its index entry leads to, is chosen among them as homographs.h says.
#pragma once

#include <string>
#include <vector>

#include "homographs.h"
#include "lexicon.h"

namespace rhymedata {

// The key of a list of a word and its near rhymes: after every key of
// phones in sorted order.
inline constexpr const char* kNearListKey = "~";

struct RhymeLists {
    std::vector<std::string> keys;                // list n rhymes on keys[n]; sorted
    std::vector<std::vector<std::string>> words;  // list n's spellings, sorted
    // List n's near rhymes, best first: weak members after its own words
    // (which words also holds). Empty until AddNearRhymes.
    std::vector<std::vector<std::string>> nearWords;
    std::vector<int> mainList;       // per lexicon word; -1 when it rhymes with nothing
    std::size_t repeatsLeftOut = 0;  // lists of the same words as an earlier one, not made
    std::size_t mainByTable = 0;     // words whose main list is not their main reading's, by the table
    std::size_t otherReadings = 0;   // places of words in the lists of readings other than their main one
};

// Whether word (with main list mainList) stands in list n only weakly: by a
// reading that is not its main one, or by one of its weak keys.
bool IsWeakMember(const LexiconWord& word, int mainList, const RhymeLists& lists, std::size_t n);

// False, with the reason, when a table entry names a word that has not
// several lists, or a rhyme word that shares none of them.
[[nodiscard]] bool GatherRhymeLists(const Lexicon& lexicon, const HomographTable& homographs, RhymeLists& lists,
                                    std::string& error);

}  // namespace rhymedata
