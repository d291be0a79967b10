// The layout of the alphabetic index in the 275 sections of AlphaFl.dat,
// with the section and sub-section records that lead each lookup to it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "code_stream.h"
#include "record_encoding.h"
#include "rhyme_data_writer.h"

namespace rhymedata {

struct SectionRecord {
    SectionKey key = kNeverChosenKey;
    uint8_t start = 1;
};

struct PlacedEntry {
    IndexEntry entry;
    std::size_t code = 0;  // stream index of the entry's first code
};

struct IndexLayout {
    IndexPlan plan;
    std::vector<PlacedEntry> placed;                                 // in stream order
    CodeStream stream;                                               // the entries and fillers, back to back
    std::array<SectionRecord, rhymeformat::kSectionCount> sections;  // AlphaTab.dat
    std::array<SectionRecord, rhymeformat::kSubSectionRecordCount> subSections;  // AlphaSec.dat
};

// Sorts the entries and lays them out so that the search finds each one.
//
// The search chooses the last section, then the last of its sub-sections,
// whose key (seven characters) does not exceed the word's first seven, and
// scans forward from there to the end of the section's block and through the
// entry during which it moves into the next block. So every section and
// sub-section must begin at an entry whose key differs from the entry before
// it: a run of entries sharing their first seven letters may not straddle a
// section boundary. Where one would, the run is moved whole into the next
// block behind a filler entry no search can match (list 0 and hyphens); a run
// longer than one section's scans reach keeps what fits and the rest is
// rejected. A sub-section with no such entry near its start is never chosen.
IndexLayout LayOutIndex(const std::vector<IndexEntry>& index);

}  // namespace rhymedata
