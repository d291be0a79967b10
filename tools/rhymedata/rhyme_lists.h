// Gathers the words of the lexicon into rhyme lists: one list per rhyme key
// that at least two words share. A word with several rhymes stands in
// several lists; its main list is that of the first of its rhymes that has one.
#pragma once

#include <string>
#include <vector>

#include "lexicon.h"

namespace rhymedata {

struct RhymeLists {
    std::vector<std::string> keys;                // list n rhymes on keys[n]; sorted
    std::vector<std::vector<std::string>> words;  // list n's spellings, sorted
    std::vector<int> mainList;                    // per lexicon word; -1 when it rhymes with nothing
};

RhymeLists GatherRhymeLists(const Lexicon& lexicon);

}  // namespace rhymedata
