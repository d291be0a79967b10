#include "index_selection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rhymedata {
namespace {

TEST(IndexForm, HoldsLowerCaseLettersOnlyAndNothingTheSearchRefuses) {
    const struct {
        const char* spelling;
        const char* form;
    } cases[] = {
        {"date", "date"}, {"April", "april"}, {"O'Brien", ""},    {"don't", ""}, {"x-ray", ""},
        {"z", "z"},       {"zoo", "zoo"},     {"zowie", "zowie"}, {"zpa", ""},   {"zygote", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IndexForm(c.spelling), c.form) << c.spelling;
}

// A planner that holds entries up to a fixed number of codes, each entry
// taking three list codes, its letters and an end mark.
std::size_t gCapacity = 0;
IndexPlan PlanByCodes(const std::vector<IndexEntry>& entries) {
    IndexPlan plan;
    plan.capacity = gCapacity;
    for (const IndexEntry& e : entries) plan.codesUsed += e.word.size() + 4;
    plan.fits = plan.codesUsed <= plan.capacity;
    plan.entriesPlaced = plan.fits ? entries.size() : 0;
    return plan;
}

std::vector<std::string> Words(const IndexChoice& choice) {
    std::vector<std::string> words;
    for (const IndexEntry& e : choice.entries) words.push_back(e.word);
    return words;
}

TEST(ChooseIndex, LeavesOutPluralsThatTheRetryBringsToTheSameList) {
    gCapacity = 1000;
    // "cats" rhymes on its own list; "bus" and "bu" share theirs only by
    // this fixture's choice, to show the rule.
    const IndexChoice choice =
        ChooseIndex({{"cat", 1, 10}, {"cats", 2, 10}, {"bu", 3, 35}, {"bus", 3, 35}}, PlanByCodes);
    EXPECT_EQ(Words(choice), (std::vector<std::string>{"cat", "cats", "bu"}));
    EXPECT_EQ(choice.pluralsLeftOut, 1u);
    EXPECT_EQ(choice.firstLevelsLeftOut, 0u);
}

TEST(ChooseIndex, FillsWithTheFirstLevelsThenByWrittenUsePerCode) {
    const std::vector<IndexCandidate> candidates = {
        {"aardvark", 1, 35, 900},                        // 12 codes: 75 a code
        {"dog", 2, 20, 10},                              // levels 10 and 20 first, among them by value too
        {"dogs", 3, 35, 100},                            // 8 codes, 12.5 a code, but found through "dog" already: half
        {"cat", 4, 10, 5},        {"zebra", 5, 35, 90},  // 9 codes: 10 a code
        {"yak", 6, 50, 77},       // two levels beyond 35, so a quarter of 77, over 7 codes: 2.75 a code
        {"ox", 7, 35, 6},         // 6 codes: 1 a code
        {"clime", 8, 35, 3, 12},  // counted as the typical word of its level: 12 over 9 codes
    };
    gCapacity = 1000;
    EXPECT_EQ(Words(ChooseIndex(candidates, PlanByCodes)),
              (std::vector<std::string>{"dog", "cat", "aardvark", "zebra", "dogs", "yak", "clime", "ox"}));

    // Room for dog, cat and aardvark (7 + 7 + 12 codes) but not yak.
    gCapacity = 30;
    const IndexChoice choice = ChooseIndex(candidates, PlanByCodes);
    EXPECT_EQ(Words(choice), (std::vector<std::string>{"dog", "cat", "aardvark"}));
    EXPECT_EQ(choice.plan.codesUsed, 26u);
    EXPECT_EQ(choice.firstLevelsLeftOut, 0u);

    gCapacity = 7;
    EXPECT_EQ(ChooseIndex(candidates, PlanByCodes).firstLevelsLeftOut, 1u);
}

// Like PlanByCodes, but refuses, as the real layout does for a run too long
// for one section's scan, the words after the second of those sharing their
// first seven letters, in alphabetical order.
IndexPlan PlanWithShortRuns(const std::vector<IndexEntry>& entries) {
    IndexPlan plan = PlanByCodes(entries);
    std::vector<std::string> words;
    for (const IndexEntry& e : entries) words.push_back(e.word);
    std::sort(words.begin(), words.end());
    for (std::size_t i = 2; i < words.size(); ++i)
        if (words[i].compare(0, 7, words[i - 2], 0, 7) == 0) plan.rejected.push_back({words[i], "run too long"});
    plan.fits = plan.fits && plan.rejected.empty();
    return plan;
}

TEST(ChooseIndex, LeavesOutTheLowestRankedWordsOfARunTooLongToReach) {
    gCapacity = 1000;
    const IndexChoice choice =
        ChooseIndex({{"counterpart", 1, 20}, {"counterfeit", 2, 35}, {"counterattack", 3, 35}, {"counter", 4, 10}},
                    PlanWithShortRuns);
    EXPECT_EQ(Words(choice), (std::vector<std::string>{"counter", "counterpart"}));
    EXPECT_EQ(choice.unfindable, 2u);
    EXPECT_TRUE(choice.plan.fits);
}

}  // namespace
}  // namespace rhymedata
