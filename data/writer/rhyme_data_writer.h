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

// The words the list reader delivers for a list, in order: each entry's
// beginning with the ending last defined appended where it asks for it.
std::vector<std::string> DeliveredWords(const RhymeList& list);

// One word of the alphabetic index and the number of its rhyme list (an index
// into RhymeData::lists). A lookup only ever searches for lower-case letters
// a to z, at most 30, not beginning with z and a letter after o; any other
// word could never be found, so the writer refuses it.
struct IndexEntry {
    std::string word;
    uint16_t list = 0;
};

struct RhymeData {
    std::vector<RhymeList> lists;
    std::vector<IndexEntry> index;  // any order; the writer sorts it by code sequence
};

// An index entry that no layout can make findable, and why.
struct RejectedEntry {
    std::string word;
    std::string reason;
};

// How an index would be laid out in the 275 sections of AlphaFl.dat.
struct IndexPlan {
    bool fits = false;              // every entry placed, each one findable by the search
    std::size_t codesUsed = 0;      // codes the entries and any alignment take, also past the capacity
    std::size_t capacity = 0;       // codes the 275 sections hold
    std::size_t entriesPlaced = 0;  // entries findable within the capacity
    // Entries refused: words a lookup cannot search for, repeated words, and
    // the part of a run of words sharing their first seven letters that is
    // longer than one section's scan reaches. Dropping them (or other words
    // of such a run) and planning again gives a set without rejections.
    std::vector<RejectedEntry> rejected;
};

// Plans the index layout without writing anything, so the data compiler can
// add words as room allows.
IndexPlan PlanIndex(const std::vector<IndexEntry>& index);

// Writes all five files into dir, creating it when missing. Returns false
// with a reason in error when the data cannot be written as given (an index
// that does not fit or has rejected entries, a character with no code, a list
// entry the reader would skip or misread, a list number out of range, an I/O
// failure). Lists must define their ending before a WordWithEnding uses it,
// deliver words of 1 to 19 characters, and keep endings to 10 characters.
[[nodiscard]] bool WriteRhymeData(const RhymeData& data, const std::filesystem::path& dir, std::string& error);

}  // namespace rhymedata
