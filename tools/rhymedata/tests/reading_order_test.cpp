#include "reading_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ending_groups.h"

namespace rhymedata {
namespace {

std::vector<std::pair<std::string, Commonness>> Ranked(
    const std::vector<std::tuple<std::string, double, bool>>& words) {
    std::vector<std::pair<std::string, Commonness>> ranked;
    for (const auto& [word, frequency, rare] : words) ranked.push_back({word, {rare, frequency}});
    return ranked;
}

TEST(ReadingOrder, OpensOnTheCommonestWordsAndBandsTheRestByEnding) {
    std::vector<std::tuple<std::string, double, bool>> words = {
        {"aflame", 15, false},   {"same", 3800, false}, {"came", 1170, false},
        {"game", 900, false},    {"blame", 700, false}, {"fame", 300, false},
        {"aspartame", 1, false}, {"ballgame", 7, true}, {"Graham", 40, true},
    };
    // Fill the first screen with words more common than all above but same.
    for (int i = 0; i < 17; ++i)
        words.push_back({"w" + std::string(1, static_cast<char>('a' + i)) + "ame", 2000, false});
    // Two bands after the first screen: frequencies 11 to 15 (aflame,
    // inflame, overcame) and 1 to 3 (aspartame, declaim, alphabetical as they
    // share no ending); the rare follow.
    words.push_back({"overcame", 12, false});
    words.push_back({"inflame", 14, false});
    words.push_back({"declaim", 2, false});
    const std::vector<std::string> order = ReadingOrder(Ranked(words));
    ASSERT_EQ(order.size(), words.size());
    EXPECT_EQ(order[0], "same");
    for (std::size_t i = 1; i < 18; ++i) EXPECT_EQ(order[i][0], 'w') << order[i];
    EXPECT_EQ(order[1], "waame");  // like ones alphabetical
    EXPECT_EQ(order[17], "wqame");
    EXPECT_EQ(std::vector<std::string>(order.begin() + 18, order.begin() + 21),
              (std::vector<std::string>{"came", "game", "blame"}));
    // Beyond the first screen: fame alone in its band, then a band grouped
    // by ending ("-flame" before "-came"), then the next, then the rare.
    EXPECT_EQ(std::vector<std::string>(order.begin() + 21, order.end()),
              (std::vector<std::string>{"fame", "aflame", "inflame", "overcame", "aspartame", "declaim", "Graham",
                                        "ballgame"}));
}

// The fewest codes over every choice of where to define which ending, by
// trying them all: before each word, keep the held ending or define one of
// the word's own endings.
std::size_t CheapestByTryingAll(const std::vector<std::string>& words, std::size_t i, const std::string& held) {
    if (i == words.size()) return 0;
    const std::string& w = words[i];
    const bool uses =
        !held.empty() && w.size() >= held.size() && w.compare(w.size() - held.size(), held.size(), held) == 0;
    std::size_t best = (uses ? w.size() - held.size() + 1 : w.size() + 1) + CheapestByTryingAll(words, i + 1, held);
    for (std::size_t n = 1; n <= std::min(w.size(), kLongestEnding); ++n)
        best = std::min(best, n + 2 + w.size() - n + 1 + CheapestByTryingAll(words, i + 1, w.substr(w.size() - n)));
    return best;
}

TEST(EncodeInOrder, KeepsTheOrderInTheFewestCodes) {
    const std::vector<std::vector<std::string>> cases = {
        {"right", "night", "quite", "light", "white", "bright", "kite"},
        {"same", "came", "game", "blame", "fame", "name"},
        {"ab", "cb", "db"},
        {"ab", "cb"},
        {"ate", "date", "Kate", "fate"},
        {"lower", "hour", "tower", "our", "power", "sour"},
        {"x"},
        {},
    };
    for (const auto& words : cases) {
        const RhymeList list = EncodeInOrder(words);
        EXPECT_EQ(DeliveredWords(list), words);
        std::size_t lowerCase = 0;
        for (const auto& w : words)
            lowerCase += std::none_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (lowerCase == words.size()) {
            EXPECT_EQ(CodeCount(list), CheapestByTryingAll(words, 0, "")) << words.size();
        }
        if (!list.empty()) {
            EXPECT_NE(list.front().kind, ListEntry::Kind::WordWithEnding);
        }
    }
    // A word that is the ending itself stores nothing of its own.
    const RhymeList ate = EncodeInOrder({"date", "ate", "fate", "gate"});
    EXPECT_EQ(ate[0].kind, ListEntry::Kind::Ending);
    EXPECT_EQ(ate[0].text, "ate");
    EXPECT_EQ(ate[2].text, "");
}

}  // namespace
}  // namespace rhymedata
