/*
 * Checks that GroupByEnding lays a rhyme list out as spelled endings and the word beginnings that
 * go with them, at the lowest cost in codes, and that DeliveredWords gives back the same words. A
 * search over every choice of endings supplies the expected cost for small cases, independently of
 * the grouping under test. Round trips are compared sorted, because grouping changes the order of
 * the words.
 */
#include "ending_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace rhymedata {
namespace {

using Kind = ListEntry::Kind;

std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

TEST(GroupByEnding, GroupsBySpelledEndingWithEachGroupLedByItsEnding) {
    const std::vector<std::string> words = {"weight", "date",  "great",  "fate",     "freight", "Kate",
                                            "gate",   "eight", "sedate", "straight", "plate"};
    const RhymeList list = GroupByEnding(words);
    // "ight" costs 6 codes and its four beginnings 2 + 4 + 5 + 3, so 20; the longer "eight" would
    // cost 22, with "straight" left whole. "K" between "g" and "pl" shows an order that ignores
    // case.
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::Ending, "ate"},         {Kind::WordWithEnding, "d"},    {Kind::WordWithEnding, "f"},
        {Kind::WordWithEnding, "g"},   {Kind::WordWithEnding, "K"},    {Kind::WordWithEnding, "pl"},
        {Kind::WordWithEnding, "sed"}, {Kind::Ending, "ight"},         {Kind::WordWithEnding, "e"},
        {Kind::WordWithEnding, "fre"}, {Kind::WordWithEnding, "stra"}, {Kind::WordWithEnding, "we"},
        {Kind::Word, "great"},
    };
    std::vector<std::pair<Kind, std::string>> got;
    for (const ListEntry& e : list) got.emplace_back(e.kind, e.text);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Sorted(DeliveredWords(list)), Sorted(words));
}

// The cheapest layout over every choice of endings, by trying them all.
std::size_t CheapestByTryingAll(const std::vector<std::string>& words) {
    std::set<std::string> endings;
    for (const std::string& w : words)
        for (std::size_t n = 1; n <= std::min(w.size(), kLongestEnding); ++n) endings.insert(w.substr(w.size() - n));
    const std::vector<std::string> all(endings.begin(), endings.end());
    std::size_t best = SIZE_MAX;
    // Each bit of mask chooses one ending, so every further ending doubles the work; the largest
    // case below has 11, or 2048 masks. Mask 0 writes all words whole.
    for (std::size_t mask = 0; mask < (std::size_t{1} << all.size()); ++mask) {
        std::size_t codes = 0;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (mask >> i & 1) codes += all[i].size() + 2;
        for (const std::string& w : words) {
            std::size_t longest = 0;
            for (std::size_t i = 0; i < all.size(); ++i)
                if ((mask >> i & 1) && w.size() >= all[i].size() &&
                    w.compare(w.size() - all[i].size(), all[i].size(), all[i]) == 0)
                    longest = std::max(longest, all[i].size());
            // With "ings" chosen, "things" costs 2 letters and 1 code more. Capitals are not
            // charged here, so the cases must stay in lower case.
            codes += w.size() - longest + 1;
        }
        best = std::min(best, codes);
    }
    return best;
}

TEST(GroupByEnding, TakesTheFewestCodes) {
    const std::vector<std::vector<std::string>> cases = {
        {"bake", "cake", "lake", "make", "ache"},
        {"rings", "sings", "kings", "things"},
        {"ab", "cb", "db"},
        {"ab", "cb"},
        {"lower", "tower", "power", "hour", "our", "sour"},
        {"abcdefghijklm", "xbcdefghijklm", "m"},
    };
    for (const auto& words : cases) {
        const RhymeList list = GroupByEnding(words);
        // Only the cost is compared, since layouts can tie: "ab", "cb", "db" cost 9 codes with or
        // without the ending "b".
        EXPECT_EQ(CodeCount(list), CheapestByTryingAll(words)) << words.front();
        EXPECT_EQ(Sorted(DeliveredWords(list)), Sorted(words)) << words.front();
    }
}

TEST(GroupByEnding, KeepsEndingsWithinWhatTheReaderHolds) {
    const std::vector<std::string> words = {"abcdefghijklmnop", "bbcdefghijklmnop", "cbcdefghijklmnop"};
    const RhymeList list = GroupByEnding(words);
    ASSERT_FALSE(list.empty());
    ASSERT_EQ(list.front().kind, Kind::Ending);
    // The words share 15 letters, but the ending stops at 10.
    EXPECT_EQ(list.front().text, "ghijklmnop");
    EXPECT_EQ(Sorted(DeliveredWords(list)), Sorted(words));
}

TEST(GroupByEnding, CountsCapitalsAsCodes) {
    // "Ate" and "ate" are different endings; a capital costs a code.
    const RhymeList list = GroupByEnding({"Ate", "Kate", "Tate"});
    EXPECT_EQ(Sorted(DeliveredWords(list)), Sorted({"Ate", "Kate", "Tate"}));
    // Four letters, one for the capital and one for the entry: 6. Below, "ate" takes 3 + 2 and "K"
    // takes 1 + 1 + 1.
    EXPECT_EQ(CodeCount({{Kind::Word, "Kate"}}), 6u);
    EXPECT_EQ(CodeCount({{Kind::Ending, "ate"}, {Kind::WordWithEnding, "K"}}), 8u);
}

}  // namespace
}  // namespace rhymedata
