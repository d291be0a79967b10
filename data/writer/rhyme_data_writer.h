// Writes the five rhyme data files (AlphaTab.dat, AlphaSec.dat, AlphaFl.dat,
// RhymTab.dat, RhymFl.dat) in exactly the layout the engine reads. This one
// encoder serves the data compiler (tools/rhymedata) and every test fixture,
// so the fixtures and the shipped data can never drift apart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rhymedata {

// One entry of a rhyme list, in the order the list stores it.
struct ListEntry {
    enum class Kind {
        Ending,          // defines the ending that later WordWithEnding entries append
        Word,            // a whole word, ended by "end of word"
        WordWithEnding,  // the word's own beginning; the reader appends the ending last defined
    };
    Kind kind = Kind::Word;
    // Letters (a capital is written as "capital" + letter), hyphen,
    // apostrophe, and spaces after the first character.
    std::string text;
};

using RhymeList = std::vector<ListEntry>;

// One word of the alphabetic index: lower-case letters, hyphen or apostrophe,
// and the number of its rhyme list (an index into RhymeData::lists).
struct IndexEntry {
    std::string word;
    uint16_t list = 0;
};

struct RhymeData {
    std::vector<RhymeList> lists;
    std::vector<IndexEntry> index;  // any order; the writer sorts it by code sequence
};

// How an index would be laid out in the 275 sections of AlphaFl.dat.
struct IndexPlan {
    bool fits = false;          // every entry placed, each one findable by the search
    std::size_t codesUsed = 0;  // codes the entries and any alignment take
    std::size_t capacity = 0;   // codes the 275 sections hold
    std::size_t entriesPlaced = 0;
};

// Plans the index layout without writing anything, so the data compiler can
// add words as room allows.
IndexPlan PlanIndex(const std::vector<IndexEntry>& index);

// Writes all five files into dir. Returns false with a reason in error when
// the data cannot be written as given (index too large, a character with no
// code, a list number out of range, an I/O failure).
bool WriteRhymeData(const RhymeData& data, const std::filesystem::path& dir, std::string& error);

}  // namespace rhymedata
