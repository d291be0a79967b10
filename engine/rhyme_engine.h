// The rhyme data engine: finds the rhyme list a typed word belongs to in the
// five read-only data files of the data directory, and hands out the words of
// that list one at a time.
//
// Calling order: SetDataDir, then LoadSectionTable, once each at start-up;
// then for each request FindRhymeList, and after status 0 NextRhymeWord until
// it returns the empty word or a status other than 0. Every operation opens
// the files it reads and closes them before it returns, so no data file is
// open between two calls. Failures are reported through LookupStatus only.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "bit_block.h"
#include "data_records.h"
#include "rhyme_format.h"

class DataFile;

using LookupStatus = int16_t;
inline constexpr LookupStatus kLookupOk = 0;           // found, or a word (or the list's end) delivered
inline constexpr LookupStatus kLookupNotFound = 1;     // no usable word, not in the index, or no list yet
inline constexpr LookupStatus kLookupDataFailure = 3;  // a data file could not be opened, read or closed

class RhymeEngine {
public:
    RhymeEngine();

    // Appends the path separator to a non-empty dir that does not end in one,
    // in dir itself, and makes dir the data directory. An empty dir means the
    // current directory.
    void SetDataDir(std::string& dir);
    const std::string& DataDir() const { return dataDir_; }

    // Loads the section table from AlphaTab.dat and resets the list reader.
    // When the file cannot be opened it writes "Error opening AlphaTab." and a
    // line end to `messages` (standard output unless the caller's messages go
    // elsewhere) and returns false: the caller ends the program. A lookup whose section choice needs a record that
    // could not be read fails with status 3.
    [[nodiscard]] bool LoadSectionTable(std::FILE* messages = stdout);

    // Looks up the word the user typed. Status 0: the list reader stands at
    // the start of the word's rhyme list. Status 1 or 3: the previous list and
    // the reader's place in it stay as they were.
    void FindRhymeList(std::string_view word, LookupStatus& status);

    // Delivers the next word of the current list (status 0), or the empty
    // word once the list is exhausted, after which the list starts over.
    // Status 1 before any list was found; status 3 on a RhymFl.dat failure,
    // with word unchanged and the reader put back so the call can be repeated.
    void NextRhymeWord(std::string& word, LookupStatus& status);

    // How many times the engine has opened a data file: every operation
    // opens each file it reads and closes it before it returns.
    unsigned long DataFileOpens() const { return fileOpens_; }

private:
    struct Lookup;
    struct ListCall;
    struct DecodedEntry;

    [[nodiscard]] bool OpenDataFile(DataFile& file, const char* name, std::size_t recordSize);

    // The index search behind FindRhymeList.
    void Search(std::string_view text, Lookup& lookup);
    [[nodiscard]] static bool NormalizeWord(std::string_view text, Lookup& lookup);
    void ChooseStart(Lookup& lookup);
    void ScanIndex(Lookup& lookup);
    void LookupList(Lookup& lookup);

    // The list reader behind NextRhymeWord.
    void RunAttempt(std::string& word, ListCall& call);
    auto ListCodes(ListCall& call);  // a CodeCursor over the list's code stream
    void LoadRhymeBlock(ListCall& call);
    void DecodeWord(DecodedEntry& entry, ListCall& call);
    bool ListEnded() const;
    bool BeforeListEnd() const;
    bool AtLastBlockEnd() const;

    std::string dataDir_;  // empty or ending in '/'
    std::array<TSectionEntry, rhymeformat::kSectionCount> SectionTable{};
    std::array<bool, rhymeformat::kSectionCount> sectionRead_{};           // the record could be read
    std::array<uint64_t, rhymeformat::kSectionCount> sectionKeyValues_{};  // the Keys as KeyValue numbers
    // The block last read from AlphaFl.dat or RhymFl.dat, shared by the index
    // scan and the list reader.
    TBlockBits BlockBits{};
    int16_t CurBlock = 0;                  // RhymFl.dat block of the list reader
    int16_t CurBit = 1;                    // bit at which the reader's next code begins
    int16_t StartBlock = 0, StartBit = 1;  // start of the current list
    int16_t EndBlock = 0, EndBit = 1;      // its end: the start of the next list
    bool BlockLoaded = false;              // BlockBits holds RhymFl.dat block CurBlock
    bool NoList = true;                    // no list found since start-up
    std::string SavedEnding;               // the ending last defined, at most 10 characters
    unsigned long fileOpens_ = 0;
};
