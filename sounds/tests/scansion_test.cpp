// Syllables, stresses and the rhyme scheme of a text, on a small lexicon.
#include "scansion.h"

#include <gtest/gtest.h>

#include "sounds_file.h"
#include "sounds_format.h"
#include "sounds_testing.h"
#include "sounds_writer.h"

namespace sounds {
namespace {

using testing::Said;

class Scanning : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<rhymedata::SoundsWord> words = {
            {"the", Said("DH AH0"), 0, 10, 1, 0},
            {"night", Said("N AY1 T"), 0, 10, 2, 1},
            {"light", Said("L AY1 T"), 0, 10, 3, 1},
            {"is", Said("IH1 Z"), 0, 10, 4, 2},
            {"day", Said("D EY1"), 0, 10, 5, 3},
            {"away", Said("AH0 W EY1"), 0, 10, 6, 3},
            {"summer", Said("S AH1 M ER0"), 0, 10, 7, 4},
            {"bright", Said("B R AY1 T"), 0, 10, 8, 1},
            {"ride", Said("R AY1 D"), 0, 10, 9, 5},
            {"and", Said("AH0 N D"), soundsformat::kSoundFlagNoRhyme, 10, 10, -1},
        };
        std::string bytes, error;
        ASSERT_TRUE(rhymedata::EncodeSoundsFile(words, bytes, error)) << error;
        ASSERT_EQ(file_.Parse(bytes), SoundsStatus::Ok) << file_.Problem();
    }
    SoundsFile file_;
};

TEST_F(Scanning, CountsAndMarksEachLineAndLettersItsRhymes) {
    Pronouncer pronouncer(file_);
    Scansion scansion(pronouncer);
    const std::vector<ScannedLine> lines =
        scansion.Scan("The night is light,\r\nand day away\r\n\r\n.,;!\nthe summer's bright\nzzxq ride\nand day");
    struct Row {
        std::size_t syllables;
        const char* stresses;
        bool guessed;
        const char* rhyme;
        bool near;
    };
    const Row expected[] = {
        {4, "x/x/", false, "A", false},  // "the" and "is", function words, unstressed
        {4, "x/x/", false, "B", false},  // "day" and "away" rhyme
        {0, "", false, "", false},       // blank
        {0, "", false, "", false},       // punctuation only
        {4, "x/x/", false, "A", false},  // "summer's" is "summer" and an S
        {2, "//", true, "A", true},      // an unknown word guessed from its spelling; "ride" comes near "night"
        {2, "x/", false, "B", false},    // the same end word
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].syllables, expected[i].syllables) << i;
        EXPECT_EQ(lines[i].stresses, expected[i].stresses) << i;
        EXPECT_EQ(lines[i].guessed, expected[i].guessed) << i;
        EXPECT_EQ(lines[i].rhyme, expected[i].rhyme) << i;
        EXPECT_EQ(lines[i].nearRhyme, expected[i].near) << i;
    }
    EXPECT_EQ(lines[0].text, "The night is light,");
    EXPECT_EQ(lines[0].endWord, "light");
    const std::size_t width = Scansion::StressWidth(lines);
    EXPECT_EQ(Scansion::Row(lines[0], width), "  4  A   x/x/  The night is light,");
    EXPECT_EQ(Scansion::Row(lines[5], width), "  2? A~  //    zzxq ride");
    EXPECT_EQ(Scansion::Row(lines[2], width), "");
}

TEST(Scansion, GuessesSyllablesFromSpelling) {
    const struct {
        const char* word;
        std::size_t syllables;
    } cases[] = {
        {"stone", 1},     {"table", 2}, {"cat", 1},         {"rhythm", 1}, {"happy", 2},
        {"beautiful", 3}, {"queue", 1}, {"glorptastic", 3}, {"shh", 1},    {"e", 1},
        // The e of a final -es or -ed is as silent as a final e, but after
        // the sounds it must be said after ("horses", "faded").
        {"toves", 1},     {"borogoves", 3}, {"raked", 1},   {"horses", 2}, {"places", 2},
        {"pages", 2},     {"boxes", 2},     {"wishes", 2},  {"faded", 2},  {"wanted", 2},
        {"tables", 2},    {"tabled", 2},    {"bled", 1},    {"yes", 1},    {"goes", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SyllablesOfSpelling(c.word), c.syllables) << c.word;
    EXPECT_TRUE(IsFunctionWord("The"));
    EXPECT_TRUE(IsFunctionWord("of"));
    EXPECT_FALSE(IsFunctionWord("night"));
}

}  // namespace
}  // namespace sounds
