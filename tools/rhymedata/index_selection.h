// Chooses the words of the alphabetic index, which holds far fewer words than
// the lists do: every word of SCOWL levels 10 and 20 that has a rhyme list,
// then the others by usefulness as room allows: how often the word is used
// (its commonness frequency) for each code its entry takes. A plural that
// the search's retry already leads to its singular's list counts half.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon.h"
#include "rhyme_data_writer.h"
#include "rhyme_lists.h"

namespace rhymedata {

// The form a spelling takes in the index: lower-case letters only. Empty
// when the spelling holds other characters, or begins with z and a letter
// after o, which the search refuses.
std::string IndexForm(std::string_view spelling);

struct IndexCandidate {
    std::string word;  // IndexForm of the spelling
    uint16_t list = 0;
    int level = 0;
    double frequency = 0;       // the word's commonness frequency
    double levelFrequency = 0;  // ... that of a typical word of its level
};

struct IndexChoice {
    std::vector<IndexEntry> entries;     // in order of priority
    IndexPlan plan;                      // the layout of those entries
    std::size_t candidates = 0;          // words that could have an entry
    std::size_t pluralsLeftOut = 0;      // the search finds them through their singular
    std::size_t unfindable = 0;          // no layout lets the search reach them
    std::size_t firstLevelsLeftOut = 0;  // level 10 and 20 words that did not fit
};

// Candidates in any order; planner lays out a set of entries (PlanIndex).
IndexChoice ChooseIndex(std::vector<IndexCandidate> candidates,
                        IndexPlan (*planner)(const std::vector<IndexEntry>&) = PlanIndex);

// The candidates of the lexicon: each word with its main list.
std::vector<IndexCandidate> IndexCandidates(const Lexicon& lexicon, const RhymeLists& lists);

}  // namespace rhymedata
