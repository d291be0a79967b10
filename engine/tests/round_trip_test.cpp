// Data written by the writer reads back through the engine: every index word
// finds its own list, and every list delivers exactly what was written.
#include <gtest/gtest.h>

#include <set>

#include "big_data.h"
#include "engine_fixture.h"

namespace {

using namespace enginetest;

void ExpectRoundTrip(const rhymedata::RhymeData& data) {
    ScratchDir dir;
    Write(data, dir);
    RhymeEngine engine;
    Start(engine, dir);
    std::set<uint16_t> listsRead;
    std::size_t failures = 0;
    for (const rhymedata::IndexEntry& entry : data.index) {
        const std::vector<std::string> expected = rhymedata::DeliveredWords(data.lists[entry.list]);
        LookupStatus status = -1;
        engine.FindRhymeList(entry.word, status);
        if (status != kLookupOk) {
            if (++failures <= 10) ADD_FAILURE() << entry.word << " not found, status " << status;
            continue;
        }
        // The first word tells the lists apart; each list is read whole once.
        if (listsRead.insert(entry.list).second) {
            const Delivered delivered = ReadList(engine);
            EXPECT_EQ(delivered.status, kLookupOk) << entry.word;
            EXPECT_EQ(delivered.words, expected) << entry.word;
        } else {
            std::string word;
            engine.NextRhymeWord(word, status);
            EXPECT_EQ(word, expected.front()) << entry.word;
        }
    }
    EXPECT_EQ(failures, 0u);
}

TEST(RoundTrip, FullIndexFindsEveryWordWithItsOwnList) {
    const rhymedata::IndexPlan& plan = FullLayout().plan;
    ASSERT_TRUE(plan.fits);
    EXPECT_GT(plan.codesUsed, plan.capacity - 819);  // the last section is in use
    EXPECT_GT(FullData().index.size(), 12000u);
    ExpectRoundTrip(FullData());
}

TEST(RoundTrip, SmallIndexesOfManySeeds) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        rhymedata::SampleOptions options;
        options.seed = seed;
        options.indexCodes = 3000 + seed * 1500;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ExpectRoundTrip(rhymedata::GenerateSampleData(options));
    }
}

}  // namespace
