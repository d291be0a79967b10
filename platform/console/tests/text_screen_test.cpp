/*
 * Exercises the in-memory screen through its public calls, with no terminal behind it: each screen
 * test builds its own TextScreen, sets a window, writes or moves, then reads cells, row text and
 * the cursor back. Positions are 1-based, while RowText returns a full 80-column row indexed from
 * zero, so window column 11 starts at offset 10.
 */
#include "text_screen.h"

#include <gtest/gtest.h>

namespace console {
namespace {

constexpr Attribute kBlueYellow = Attribute::Colours(kBlue, kYellow);

TEST(TextScreenTest, AttributeByteIsBackgroundTimesSixteenPlusForeground) {
    EXPECT_EQ(Attribute::Colours(kRed, kWhite).Byte(), 0x4F);
    EXPECT_EQ(Attribute::Colours(kLightGrey, kRed).Byte(), 0x74);
    EXPECT_EQ(Attribute::Colours(kCyan, kBlue).Byte(), 0x31);
    // 0xCE has bit 7 set; dropping it leaves 0x4E, background 4 and foreground 14.
    EXPECT_EQ(Attribute::Pc(0xCE).Byte(), 0x4E) << "the blink bit is cleared";
    EXPECT_NE(Attribute::TerminalDefault(), Attribute::Pc(0));
}

TEST(TextScreenTest, ClearFillsOnlyTheWindowAndHomesTheCursor) {
    TextScreen screen(Attribute::Pc(0x07));
    screen.SetWindow(1, 8, 80, 16);
    screen.SetAttribute(kBlueYellow);
    screen.Clear();
    EXPECT_EQ(screen.At(1, 7).attr, Attribute::Pc(0x07));
    EXPECT_EQ(screen.At(1, 8).attr, kBlueYellow);
    EXPECT_EQ(screen.At(80, 16).attr, kBlueYellow);
    EXPECT_EQ(screen.At(80, 17).attr, Attribute::Pc(0x07));
    EXPECT_EQ(screen.CursorColumn(), 1);
    EXPECT_EQ(screen.CursorRow(), 8);
}

TEST(TextScreenTest, TextWrapsAtTheRightEdgeAndScrollsOnTheLastRow) {
    TextScreen screen;
    screen.SetWindow(11, 3, 20, 5);  // 10 columns, 3 rows
    screen.Write("0123456789abc");
    EXPECT_EQ(screen.RowText(3).substr(10, 10), "0123456789");
    EXPECT_EQ(screen.RowText(4).substr(10, 10), "abc       ");
    // Ten characters fill row 3 and the other three take columns 11 to 13 of row 4.
    EXPECT_EQ(screen.CursorColumn(), 14);

    screen.NewLine();
    screen.Write("line3");
    screen.NewLine();  // on the last row: the window scrolls
    EXPECT_EQ(screen.RowText(3).substr(10, 10), "abc       ");
    EXPECT_EQ(screen.RowText(5).substr(10, 10), "          ");
    EXPECT_EQ(screen.CursorRow(), 5);
    EXPECT_EQ(screen.RowText(2), std::string(80, ' ')) << "nothing outside the window moves";

    screen.Write("9876543210");  // fills the last row: the wrap scrolls at once
    // The tenth character lands in column 20 and pushes the cursor past the edge, so the text is
    // already on row 4 when it is read.
    EXPECT_EQ(screen.RowText(4).substr(10, 10), "9876543210");
    EXPECT_EQ(screen.CursorRow(), 5);
    EXPECT_EQ(screen.CursorColumn(), 11);
}

TEST(TextScreenTest, CursorBackCrossesRowsButNotTheWindowsTopLeft) {
    TextScreen screen;
    screen.SetWindow(1, 1, 10, 2);
    // Eleven characters in ten columns: the 'k' wraps to row 2, leaving the cursor in column 2
    // there.
    screen.Write("abcdefghijk");
    ASSERT_EQ(screen.CursorRow(), 2);
    ASSERT_TRUE(screen.CursorBack());  // onto the 'k'
    ASSERT_TRUE(screen.CursorBack());  // back across the wrap onto the 'j'
    EXPECT_EQ(screen.CursorRow(), 1);
    EXPECT_EQ(screen.CursorColumn(), 10);
    screen.GotoWindowXY(1, 1);
    EXPECT_FALSE(screen.CursorBack());
}

TEST(TextScreenTest, InvalidWindowIsIgnored) {
    TextScreen screen;
    screen.SetWindow(1, 9, 80, 25);
    // Column 81 and row 26 lie outside the screen, and the next rectangle has left beyond right;
    // the first window must survive both.
    screen.SetWindow(1, 20, 81, 26);
    screen.SetWindow(5, 5, 4, 5);
    EXPECT_EQ(screen.WindowTop(), 9);
    EXPECT_EQ(screen.WindowRight(), 80);
}

TEST(TextScreenTest, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
    TextScreen screen;
    screen.Write("M\xC3\xBCsik");
    EXPECT_EQ(screen.RowText(1).substr(0, 6), "M\xC3\xBCsik");
    EXPECT_EQ(screen.CursorColumn(), 6);
    screen.Write("\xC0\xAF");
    // The five letters before take six bytes, so the replacements start at byte 6, three bytes
    // apiece.
    EXPECT_EQ(screen.RowText(1).substr(6, 6), "\xEF\xBF\xBD\xEF\xBF\xBD") << "one cell a byte";
}

}  // namespace
}  // namespace console
