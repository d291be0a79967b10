/*
 * Checks phone strings through a parse and format round trip, then uses the parsed sounds to check
 * where a rhyme starts and what its key is.
 */
#include "phones.h"

#include <gtest/gtest.h>

namespace sounds {
namespace {

TEST(Phones, ReadAndWriteAsTheDictionaryDoes) {
    Sounds s;
    ASSERT_TRUE(ParseSounds("S IH0 K W EH1 S T R EY2 T", s));
    EXPECT_EQ(FormatSounds(s), "S IH0 K W EH1 S T R EY2 T");
    EXPECT_EQ(VowelCount(s), 3u);
    // Parsing replaces what s held, so the earlier word's sounds must not show up here.
    ASSERT_TRUE(ParseSounds("  K   AE1 T ", s));
    EXPECT_EQ(FormatSounds(s), "K AE1 T");
    ASSERT_TRUE(ParseSounds("EY T", s));  // a vowel without a mark is unstressed
    EXPECT_EQ(FormatSounds(s), "EY0 T");
    for (const char* bad : {"K AE3 T", "K1 AE1 T", "Q AE1", "AE1X"}) EXPECT_FALSE(ParseSounds(bad, s)) << bad;
}

TEST(Phones, FindTheRhymeFromTheStressesAVerseWriterHears) {
    const struct {
        const char* phones;
        // Counted from 0; without a vowel it is the number of sounds, 1 for "SH".
        std::size_t lastStress;  // LastStressStart
        // May start later than lastStress: "W IH1 N D OW0 P EY2 N" gives 1, yet its key starts at
        // EY2.
        const char* plainKey;    // PlainRhymeKey
    } cases[] = {
        {"D EY1 T", 1, "EY T"},
        {"S IH0 K W EH1 S T R EY2 T", 4, "EY T"},  // the primary stress, though a secondary comes later
        {"T AH0 M AA1 R OW2", 3, "OW"},
        {"W IH1 N D OW0 P EY2 N", 1, "EY N"},
        {"DH AH0", 1, "AH"},  // no stress: the last vowel
        {"R EY2", 1, "EY"},
        {"SH", 1, ""},
    };
    for (const auto& c : cases) {
        Sounds s;
        ASSERT_TRUE(ParseSounds(c.phones, s)) << c.phones;
        EXPECT_EQ(LastStressStart(s), c.lastStress) << c.phones;
        EXPECT_EQ(PlainRhymeKey(s), c.plainKey) << c.phones;
    }
    // A key has no stress marks, so its first vowel gets 1 and the later one 0.
    Sounds key;
    ASSERT_TRUE(SoundsOfKey("AA R OW", key));
    EXPECT_EQ(FormatSounds(key), "AA1 R OW0");
}

}  // namespace
}  // namespace sounds
