#include "rhyme_key.h"

#include <gtest/gtest.h>

#include "pronouncing_dictionary.h"

namespace rhymedata {
namespace {

TEST(RhymeKey, RunsFromTheLastStressedVowelWithStressMarksDropped) {
    const struct {
        const char* phones;
        const char* key;
    } cases[] = {
        {"D EY1 T", "EY T"},
        {"S IH0 K W EH1 S T R EY2 T", "EY T"},        // secondary stress counts
        {"W IH1 N D OW0 P EY2 N", "EY N"},            // windowpane rhymes with pane
        {"HH AE1 P IY0", "AE P IY"},                  // unstressed vowels after it belong to the rhyme
        {"M AE1 JH IH0 S T R EY2 T", "EY T"},
        {"L IH0 V ER0 M AO1 R", "AO R"},
        {"DH AH0", "AH"},                             // no stressed vowel: from the last vowel
        {"SH", ""},                                   // no vowel, no rhyme
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RhymeKey(c.phones), c.key) << c.phones;
}

TEST(PronouncingLine, ReadsWordVariantAndPhonesWithoutTheNote) {
    std::string word, phones;
    int variant = 0;
    ASSERT_TRUE(ParsePronouncingLine(R"x(  "read(2)": "R IY1 D",)x", word, variant, phones));
    EXPECT_EQ(word, "read");
    EXPECT_EQ(variant, 2);
    EXPECT_EQ(phones, "R IY1 D");

    ASSERT_TRUE(ParsePronouncingLine(R"x(  "aalto": "AA1 L T OW2 # name, finnish",)x", word, variant, phones));
    EXPECT_EQ(word, "aalto");
    EXPECT_EQ(variant, 1);
    EXPECT_EQ(phones, "AA1 L T OW2");

    ASSERT_TRUE(ParsePronouncingLine(R"x(  "don't": "D OW1 N T")x", word, variant, phones));
    EXPECT_EQ(word, "don't");

    EXPECT_FALSE(ParsePronouncingLine("export const dictionary = {", word, variant, phones));
    EXPECT_FALSE(ParsePronouncingLine("}", word, variant, phones));
    EXPECT_FALSE(ParsePronouncingLine(R"x(  "word": "",)x", word, variant, phones));
}

}  // namespace
}  // namespace rhymedata
