// The section table and sub-section records on a full index.
#include <gtest/gtest.h>

#include "big_data.h"
#include "engine_fixture.h"

namespace {

using namespace enginetest;

std::size_t SectionOf(const rhymedata::PlacedEntry& placed) { return placed.code / rhymeformat::kCodesPerBlock; }

// A word whose section could only be chosen with a record that was not read
// is a data failure, not "not found"; words before it are still found.
TEST(SectionTable, ALookupThatNeedsARecordNotReadIsADataFailure) {
    struct Case {
        std::size_t bytes;    // of AlphaTab.dat
        std::size_t records;  // whole records among them
    };
    for (const Case c : {Case{100 * 10 + 5, 100}, Case{275 * 10 - 1, 274}}) {
        ScratchDir dir;
        Write(FullData(), dir);
        Truncate(dir / "AlphaTab.dat", c.bytes);
        RhymeEngine engine;
        Start(engine, dir);
        const std::size_t lastRead = c.records - 1;
        std::size_t checked = 0;
        for (std::size_t i = 0; i < FullLayout().placed.size(); i += 7) {
            const rhymedata::PlacedEntry& placed = FullLayout().placed[i];
            const std::size_t section = SectionOf(placed);
            LookupStatus status = -1;
            engine.FindRhymeList(placed.entry.word, status);
            // From the last section read on, the choice needs the next record.
            EXPECT_EQ(status, section < lastRead ? kLookupOk : kLookupDataFailure) << placed.entry.word;
            ++checked;
        }
        EXPECT_GT(checked, 1000u);
    }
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
