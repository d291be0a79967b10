// The section table and sub-section records on a full index.
#include <gtest/gtest.h>

#include "big_data.h"
#include "engine_fixture.h"

namespace {

using namespace enginetest;

std::size_t SectionOf(const rhymedata::PlacedEntry& placed) { return placed.code / rhymeformat::kCodesPerBlock; }

TEST(SectionTable, RecordsThatCouldNotBeReadAreNeverChosen) {
    ScratchDir dir;
    Write(FullData(), dir);
    Truncate(dir / "AlphaTab.dat", 100 * 10 + 5);  // sections 0 to 99 only
    RhymeEngine engine;
    Start(engine, dir);
    std::size_t checked = 0;
    for (std::size_t i = 0; i < FullLayout().placed.size(); i += 7) {
        const rhymedata::PlacedEntry& placed = FullLayout().placed[i];
        const std::size_t section = SectionOf(placed);
        if (section == 99 || section == 100) continue;  // the crossing entries may go either way
        LookupStatus status = -1;
        engine.FindRhymeList(placed.entry.word, status);
        // Beyond section 99 the scan of section 99 runs and ends without it.
        EXPECT_EQ(status, section < 99 ? kLookupOk : kLookupNotFound) << placed.entry.word;
        ++checked;
    }
    EXPECT_GT(checked, 1000u);
}

TEST(SectionTable, TheLastSectionMayReadOneRecordPastItsFour) {
    const auto& placed = FullLayout().placed;
    const std::string last = placed.back().entry.word;
    ASSERT_EQ(SectionOf(placed.back()), 274u);
    std::string firstOfLast;
    for (const auto& p : placed)
        if (SectionOf(p) == 274 && p.code % rhymeformat::kCodesPerBlock < 60) {
            firstOfLast = p.entry.word;
            break;
        }
    ASSERT_FALSE(firstOfLast.empty());

    ScratchDir dir;
    Write(FullData(), dir);
    ASSERT_EQ(std::filesystem::file_size(dir / "AlphaSec.dat"), 1101u * 10);
    RhymeEngine engine;
    Start(engine, dir);
    LookupStatus status = -1;
    engine.FindRhymeList(last, status);
    EXPECT_EQ(status, kLookupOk);

    Truncate(dir / "AlphaSec.dat", 1100 * 10);
    engine.FindRhymeList(last, status);
    EXPECT_EQ(status, kLookupDataFailure) << last << " no longer finds the record after the four";
    engine.FindRhymeList(firstOfLast, status);
    EXPECT_EQ(status, kLookupOk) << firstOfLast;
}

}  // namespace
