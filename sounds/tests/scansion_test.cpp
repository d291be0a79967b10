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

// The fixture encodes a ten-word lexicon in memory and parses it into the SoundsFile that a
// Pronouncer reads; a Scansion over that Pronouncer then turns a text into one ScannedLine per
// line. The first test checks the fields of those lines, the second the printed rows, for which
// the widest stress pattern of the whole text must be known first. The last test needs no lexicon,
// as it tries the spelling rules used for words that no pronunciation covers.
class Scanning : public ::testing::Test {
protected:
    void SetUp() override {
        // After the sounds come flags, level, rank and list. Words that rhyme share a list, as
        // "night", "light" and "bright" share 1; "and" is in none, hence -1.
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
        // A fatal failure here keeps the test body from running, so no test scans with an empty
        // lexicon.
        std::string bytes, error;
        ASSERT_TRUE(rhymedata::EncodeSoundsFile(words, bytes, error)) << error;
        ASSERT_EQ(file_.Parse(bytes), SoundsStatus::Ok) << file_.Problem();
    }
    SoundsFile file_;
};

TEST_F(Scanning, CountsAndMarksEachLineAndLettersItsRhymes) {
    Pronouncer pronouncer(file_);
    Scansion scansion(pronouncer);
    // CR LF counts as one line end, and the last line needs none: the text makes seven lines, the
    // blank one included.
    const std::vector<ScannedLine> lines =
        scansion.Scan("The night is light,\r\nand day away\r\n\r\n.,;!\nthe summer's bright\nzzxq ride\nand day");
    struct Row {
        std::size_t syllables;
        const char* stresses;
        bool guessed;
        const char* rhyme;
        bool near;
    };
    // "is" has a primary stress in the lexicon, yet scans as x in the first row. In the sixth,
    // "ride" shares the vowel of "night" but ends in D, so it takes the letter A marked as near.
    const Row expected[] = {
        {4, "x/x/", false, "A", false},  // "the" and "is", function words, unstressed
        {4, "x/x/", false, "B", false},  // "day" and "away" rhyme
        {0, "", false, "", false},       // blank
        {0, "", false, "", false},       // punctuation only
        {4, "x/x/", false, "A", false},  // "summer's" is "summer" and an S
        {2, "//", true, "A", true},      // an unknown word guessed from its spelling; "ride" comes near "night"
        {2, "x/", false, "B", false},    // the same end word
    };
    // This must stop the test, since the loop below indexes expected by the line number.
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
    // The count is right-aligned in three columns, followed by "?" if guessed; the letter is
    // followed by "~" if near. The stresses are padded to the width, 4 here, so "//" gets two more
    // spaces before the text.
    EXPECT_EQ(Scansion::Row(lines[0], width), "  4  A   x/x/  The night is light,");
    EXPECT_EQ(Scansion::Row(lines[5], width), "  2? A~  //    zzxq ride");
    EXPECT_EQ(Scansion::Row(lines[2], width), "");
}

// Texts no poem is made of: every line still gets its row, and a line
// with no word shows as it stands, after empty columns; only a blank one
// stays blank.
TEST_F(Scanning, GivesEveryLineOfAnyBytesItsRow) {
    const std::string oneLongLine = [] {
        // Each round adds 10 bytes and the loop ends at 65510, after 6551 rounds. The remaining 10
        // bytes become one word of x's, for 65520 in all.
        std::string line;
        while (line.size() + 10 < 65520) line += "the night ";
        return line + std::string(65520 - line.size(), 'x');
    }();
    const struct {
        const char* name;
        // A std::string with an explicit length keeps the NUL bytes, at which a plain literal
        // would end.
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"punctuation only",
         ".,;!?\n-- --\n* * *\n \t ",
         {"           .,;!?", "           -- --", "           * * *", ""}},
        {"non-Latin letters",
         "\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5\n\xE6\x97\xA5 night",
         {"            \xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5", "  1  A   /  \xE6\x97\xA5 night"}},
        {"control characters",
         "\x01\x07night\x1B[0m\n\x1B\x7F",
         {"  2? A   //  \x01\x07night\x1B[0m", "             \x1B\x7F"}},
        {"invalid UTF-8",
         "\xFF\xFE night \xC3\n\xC3(light\x80\xC3",
         {"  1  A   /  \xFF\xFE night \xC3", "  1  A   /  \xC3(light\x80\xC3"}},
        {"NUL bytes",
         std::string("the\0night\n\0", 11),
         {std::string("  2  A   x/  the\0night", 22), std::string("             \0", 14)}},
        {"a lone CR ends a line",
         "night\rlight\r\rday",
         {"  1  A   /  night", "  1  A   /  light", "", "  1  B   /  day"}},
    };
    Pronouncer pronouncer(file_);
    for (const auto& c : cases) {
        Scansion scansion(pronouncer);
        const std::vector<ScannedLine> lines = scansion.Scan(c.text);
        // The empty columns before a line without words are 11 plus this width: 11 spaces for
        // punctuation only, 12 where "night" gives one stress, 13 where a line has two.
        const std::size_t width = Scansion::StressWidth(lines);
        std::vector<std::string> rows;
        for (const ScannedLine& line : lines) rows.push_back(Scansion::Row(line, width));
        // Comparing whole vectors also catches a line too many or too few.
        EXPECT_EQ(rows, c.rows) << c.name;
    }

    Scansion scansion(pronouncer);
    const std::vector<ScannedLine> lines = scansion.Scan(oneLongLine);
    ASSERT_EQ(lines.size(), 1u);
    // Two syllables for each "the night" and one guessed for the x's: 13103.
    EXPECT_EQ(lines[0].syllables, 6551 * 2 + 1);
    EXPECT_TRUE(lines[0].guessed);
    const std::string row = Scansion::Row(lines[0], Scansion::StressWidth(lines));
    // Five digits overflow the three-column count, which pushes the rest to the right and is not
    // cut.
    EXPECT_TRUE(row.starts_with("13103? A   x/x/")) << row.substr(0, 20);
    EXPECT_TRUE(row.ends_with("  " + oneLongLine));
}

TEST(Scansion, GuessesSyllablesFromSpelling) {
    // A run of vowels counts once, so "queue" has 1, and a final e is silent in "stone" but heard
    // in "table". No word falls below 1, even "shh" without a vowel or "bled", whose only vowel is
    // the e before the d.
    const struct {
        const char* word;
        std::size_t syllables;
    } cases[] = {
        {"stone", 1},
        {"table", 2},
        {"cat", 1},
        {"rhythm", 1},
        {"happy", 2},
        {"beautiful", 3},
        {"queue", 1},
        {"glorptastic", 3},
        {"shh", 1},
        {"e", 1},
        // The e of a final -es or -ed is as silent as a final e, but after
        // the sounds it must be said after ("horses", "faded").
        {"toves", 1},
        {"borogoves", 3},
        {"raked", 1},
        {"horses", 2},
        {"places", 2},
        {"pages", 2},
        {"boxes", 2},
        {"wishes", 2},
        {"faded", 2},
        {"wanted", 2},
        {"tables", 2},
        {"tabled", 2},
        {"bled", 1},
        {"yes", 1},
        {"goes", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SyllablesOfSpelling(c.word), c.syllables) << c.word;
    // The capital shows that case does not matter, as at the start of a line.
    EXPECT_TRUE(IsFunctionWord("The"));
    EXPECT_TRUE(IsFunctionWord("of"));
    EXPECT_FALSE(IsFunctionWord("night"));
}

}  // namespace
}  // namespace sounds
