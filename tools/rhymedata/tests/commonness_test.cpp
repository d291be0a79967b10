#include "commonness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixture_inputs.h"
#include "junk_words.h"
#include "scratch_dir.h"
#include "word_frequencies.h"

namespace rhymedata {
namespace {

TEST(WordFrequencies, ReadsTheCountsByLowerCaseSpelling) {
    ScratchDir dir;
    WordFrequencies frequencies;
    std::string error;
    ASSERT_TRUE(ReadWordFrequencies(testing::WriteFrequencies(dir.path(), {{"you", 2134713}, {"What", 501965}}),
                                    frequencies, error))
        << error;
    EXPECT_EQ(frequencies.Count("you"), 2134713u);
    EXPECT_EQ(frequencies.Count("what"), 501965u);
    EXPECT_EQ(frequencies.Count("WHAT"), 501965u);
    // A word without an entry counts as zero and is not an error.
    EXPECT_EQ(frequencies.Count("sequestrate"), 0u);
    EXPECT_EQ(frequencies.total, 2134713u + 501965u);

    // Each text breaks the format in its own way: nothing at all, an object in place of the array,
    // an unclosed array, an empty one, a missing count, a number as the word, a negative count,
    // and a bare string as an entry.
    for (const char* bad : {"", "{}", "[", "[]", R"([{"word": "you"}])", R"([{"word": 1, "count": 2}])",
                            R"([{"word": "you", "count": -2}])", R"(["you"])"}) {
        EXPECT_FALSE(ReadWordFrequencies(testing::WriteText(dir.path(), "bad.json", bad), frequencies, error)) << bad;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    }
    EXPECT_FALSE(ReadWordFrequencies(dir.path() / "missing.json", frequencies, error));
}

TEST(Commonness, CombinesSpeechAndWritingWithTheRareLast) {
    const Vocabulary vocabulary = {
        {"same", 10},  {"came", 10},        {"game", 10},  {"aflame", 35},       {"flame", 20},      {"don't", 10},
        {"don", 20},   {"you're", 10},      {"re", 10},    {"London", 50, true}, {"Kate", 50, true}, {"ballgame", 60},
        {"April", 10}, {"Appalachian", 50}, {"G'day", 35}, {"day", 20},
    };
    WordFrequencies frequencies;
    frequencies.counts = {{"same", 21275}, {"came", 1199}, {"game", 679},    {"aflame", 17},   {"flame", 400},
                          {"don", 321085}, {"re", 311072}, {"london", 2347}, {"ballgame", 52}, {"april", 500}};
    const CommonnessRule rule(vocabulary, frequencies);
    // Level 10's median over the words the subtitles count reliably: same,
    // came, game, april (don't, you're and re are not counted).
    EXPECT_EQ(rule.LevelMedian(10), 1199.0);
    EXPECT_DOUBLE_EQ(rule.Of({"same", 10}).frequency, std::sqrt(21276.0 * 1200.0));
    // A contraction counts as its level's median; so does a piece of one,
    // whose count is mostly the contraction's.
    EXPECT_DOUBLE_EQ(rule.Of({"don't", 10}).frequency, 1200.0);
    EXPECT_DOUBLE_EQ(rule.Of({"don", 20}).frequency, rule.LevelMedian(20) + 1);

    EXPECT_TRUE(MoreCommon(rule.Of({"same", 10}), rule.Of({"came", 10})));
    EXPECT_TRUE(MoreCommon(rule.Of({"flame", 20}), rule.Of({"aflame", 35})));
    // Names of level 50 and words of 55 and 60 follow the plain words, and
    // so does the trailing piece of a contraction.
    for (const VocabularyWord& rare : std::vector<VocabularyWord>{{"London", 50, true}, {"ballgame", 60}, {"re", 10}}) {
        EXPECT_TRUE(rule.Of(rare).rare) << rare.spelling;
        EXPECT_TRUE(MoreCommon(rule.Of({"aflame", 35}), rule.Of(rare))) << rare.spelling;
    }
    // A capitalised word that is no name is a word like the others.
    EXPECT_FALSE(rule.Of({"April", 10}).rare);
    EXPECT_FALSE(rule.Of({"Appalachian", 50}).rare);
    EXPECT_FALSE(rule.Of({"day", 20}).rare);  // "G'day" is no contraction whose piece it would be
    // The frequency a typical word of its level has.
    EXPECT_DOUBLE_EQ(rule.Of({"aflame", 35}).levelFrequency, rule.LevelMedian(35) + 1);
}

TEST(JunkRule, LeavesOutSoundsAndLittleKnownNames) {
    const struct {
        VocabularyWord word;
        uint64_t count;
        JunkRule rule;
    } cases[] = {
        {{"aah", 55}, 2688, JunkRule::Interjection},
        {{"Ooh", 55}, 4827, JunkRule::Interjection},
        {{"uhh", 60}, 0, JunkRule::Interjection},
        {{"umm", 60}, 0, JunkRule::Interjection},
        {{"er", 55}, 1932, JunkRule::Interjection},
        {{"shh", 55}, 2810, JunkRule::Interjection},
        {{"oh", 10}, 167781, JunkRule::None},
        {{"ah", 35}, 900, JunkRule::None},
        {{"err", 35}, 40, JunkRule::None},
        {{"moo", 35}, 106, JunkRule::None},
        {{"hum", 35}, 300, JunkRule::None},
        {{"Navarro", 50, true}, 3, JunkRule::LittleKnownName},
        {{"Sheetrock", 50, true}, 9, JunkRule::LittleKnownName},
        {{"Osiris", 50, true}, 10, JunkRule::None},
        {{"Julie", 50, true}, 0, JunkRule::None},  // the subtitles' list lacks it: unknown, not rare
        {{"Nantucket", 50}, 3, JunkRule::None},    // capitalised, but no name
        {{"Appalachian", 50}, 0, JunkRule::None},
        {{"September", 35}, 0, JunkRule::None},
        {{"aspartame", 50}, 0, JunkRule::None},
    };
    for (const auto& c : cases) EXPECT_EQ(JunkRuleFor(c.word, c.count), c.rule) << c.word.spelling;
}

}  // namespace
}  // namespace rhymedata
