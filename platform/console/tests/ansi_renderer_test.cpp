/*
 * Checks the ANSI renderer by what its bytes do to a terminal: a TextScreen is drawn, the frame is
 * fed to a small emulator, and the emulator's rows, colours and cursor are compared with what the
 * screen should show. The emulator keeps its state between frames, so a frame that holds only
 * changes has to fit onto the one before. Colour mapping and view offsets are checked directly,
 * from tables of expected values.
 */
#include "ansi_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace console {
namespace {

// Just enough of a terminal to replay what the renderer sends: cursor moves,
// clearing, colours and printable characters. Anything else fails the test.
class FakeTerminal {
public:
    // Cells start as dots, so that a cell the renderer neither wrote nor cleared differs from a
    // blank.
    FakeTerminal(int columns, int rows)
        : columns_(columns),
          rows_(rows),
          cells_(rows, std::string(columns, '.')),
          sgr_(rows, std::vector<std::string>(columns, "")) {}

    // The ASSERT macros return from Feed only; the calling test goes on after a failure with the
    // terminal as far as it was fed.
    void Feed(const std::string& out) {
        for (std::size_t i = 0; i < out.size();) {
            if (out[i] != '\x1b') {
                ASSERT_GE(out[i], ' ') << "control byte sent to the terminal";
                ASSERT_LT(col_, columns_);
                cells_[row_][col_] = out[i];
                sgr_[row_][col_] = current_sgr_;
                // The cursor stays in the last column and never wraps, so a renderer that counted
                // on wrapping would overwrite that column instead of reaching the next row.
                if (col_ + 1 < columns_) ++col_;
                ++i;
                continue;
            }
            ASSERT_EQ(out[i + 1], '[');
            // Looks for the nearest of the five final bytes handled here. In "\x1b[5;13H" it finds
            // the H, which leaves "5;13" as the parameters and puts the cursor at row 4, column
            // 12, counted from 0.
            std::size_t end = out.find_first_of("HJmlh", i + 2);
            ASSERT_NE(end, std::string::npos);
            std::string params = out.substr(i + 2, end - i - 2);
            switch (out[end]) {
                case 'H':
                    if (params.empty()) {
                        row_ = col_ = 0;
                    } else {
                        row_ = std::atoi(params.c_str()) - 1;
                        col_ = std::atoi(params.c_str() + params.find(';') + 1) - 1;
                    }
                    ASSERT_TRUE(row_ >= 0 && row_ < rows_ && col_ >= 0 && col_ < columns_) << params;
                    break;
                case 'J':
                    ASSERT_EQ(params, "2");
                    for (int r = 0; r < rows_; ++r) {
                        // Clearing fills with the colours in force, so a clear sent under the
                        // wrong colours shows up in SgrAt.
                        cells_[r].assign(columns_, ' ');
                        sgr_[r].assign(columns_, current_sgr_);
                    }
                    break;
                case 'm': current_sgr_ = "\x1b[" + params + "m"; break;
                // Showing or hiding the cursor (?25) and auto margins (?7) are accepted but change
                // nothing here.
                default: ASSERT_TRUE(params == "?25" || params == "?7") << params;
            }
            i = end + 1;
        }
    }

    const std::string& Row(int row) const { return cells_[row]; }
    const std::string& SgrAt(int column, int row) const { return sgr_[row][column]; }
    int CursorRow() const { return row_; }
    int CursorColumn() const { return col_; }

private:
    int columns_, rows_;
    int row_ = 0, col_ = 0;
    // The latest colour sequence, replaced whole and never merged; this suits sequences that begin
    // with a reset, as those SgrFor returns do.
    std::string current_sgr_;
    std::vector<std::string> cells_;
    std::vector<std::vector<std::string>> sgr_;
};

// The high digit of a PC attribute is the background, the low one the foreground. PC order has
// blue as 1 and red as 4, ANSI the reverse, so 0x4F gives background 41 (red) and foreground 97
// (bright white).
TEST(AnsiRendererTest, PcColoursMapToTheSixteenTerminalColours) {
    EXPECT_EQ(SgrFor(Attribute::Pc(0x4F)), "\x1b[0;97;41m");
    EXPECT_EQ(SgrFor(Attribute::Pc(0x1E)), "\x1b[0;93;44m");
    EXPECT_EQ(SgrFor(Attribute::Pc(0x2F)), "\x1b[0;97;42m");
    EXPECT_EQ(SgrFor(Attribute::Pc(0x31)), "\x1b[0;34;46m");
    EXPECT_EQ(SgrFor(Attribute::Pc(0x74)), "\x1b[0;31;47m");
    EXPECT_EQ(SgrFor(Attribute::Pc(0x06)), "\x1b[0;33;40m") << "brown is the dim yellow";
    EXPECT_EQ(SgrFor(Attribute::Pc(0x08)), "\x1b[0;90;40m");
    EXPECT_EQ(SgrFor(Attribute::TerminalDefault()), "\x1b[0m");
}

TEST(AnsiRendererTest, ViewOffsets) {
    struct Case {
        int extent, total, first, last, cursor, expected;
    };
    // Positions count from 0. For the lower panel, showing row 24 in a view of 20 rows takes an
    // offset of 24 - 20 + 1 = 5. The panel of 9 rows does not fit a view of 5, so there the cursor
    // decides: row 23 needs 23 - 5 + 1 = 19.
    const Case cases[] = {
        {25, 25, 0, 24, 24, 0},                            // the whole screen fits
        {20, 25, 7, 15, 14, 0},                            // upper panel: the banner's title stays in view
        {20, 25, 16, 24, 16, 5},                           // lower panel: scroll just enough to show it whole
        {20, 25, 8, 24, 14, 5},                            // end panel
        {20, 25, 0, 24, 0, 0},                             // whole-screen window: follow the cursor
        {5, 25, 16, 24, 23, 19},                           // panel taller than the view: cursor at the bottom
        {5, 25, 16, 24, 16, 16}, {60, 80, 0, 79, 70, 11},  // columns follow the cursor
        {60, 80, 0, 79, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewOffset(c.extent, c.total, c.first, c.last, c.cursor), c.expected)
            << c.extent << " " << c.first << "-" << c.last << " " << c.cursor;
}

TEST(AnsiRendererTest, FramesReproduceTheScreenAndSendOnlyChanges) {
    TextScreen screen;
    screen.SetWindow(1, 1, 80, 7);
    screen.SetAttribute(Attribute::Pc(0x4F));
    screen.Clear();
    screen.Write("\r\n  Installing");
    AnsiRenderer renderer;
    FakeTerminal terminal(100, 30);
    terminal.Feed(renderer.Render(screen, {100, 30}));
    EXPECT_EQ(terminal.Row(1).substr(0, 14), "  Installing  ");
    EXPECT_EQ(terminal.SgrAt(79, 6), "\x1b[0;97;41m");
    EXPECT_EQ(terminal.SgrAt(80, 6), "\x1b[0m") << "beyond 80 columns stays in the default colours";
    EXPECT_EQ(terminal.Row(7).substr(0, 3), "   ");
    EXPECT_EQ(terminal.CursorRow(), 1);
    // Two blanks and the ten letters of "Installing" put the cursor at column 12, counted from 0.
    EXPECT_EQ(terminal.CursorColumn(), 12);

    screen.Write("!");
    std::string second = renderer.Render(screen, {100, 30});
    // Room for a cursor motion, a colour and a character, but not for writing the window's 560
    // cells again.
    EXPECT_LT(second.size(), 40u) << "one changed cell";
    terminal.Feed(second);
    EXPECT_EQ(terminal.Row(1).substr(0, 14), "  Installing! ");
}

TEST(AnsiRendererTest, SmallTerminalShowsThePartAroundTheCursor) {
    TextScreen screen;
    screen.SetWindow(1, 17, 80, 25);
    screen.Clear();
    for (int row = 1; row < 9; ++row) screen.Write("row\r\n");
    screen.Write(std::string(70, 'x'));
    AnsiRenderer renderer;
    FakeTerminal terminal(60, 20);
    terminal.Feed(renderer.Render(screen, {60, 20}));
    // The eight lines and the x's leave the cursor at row 24, column 70, counted from 0. A view of
    // 60 x 20 must then start at row 24 - 20 + 1 = 5 and column 70 - 60 + 1 = 11, which leaves 59
    // of the 70 x's in view and a blank under the cursor.
    EXPECT_EQ(renderer.ViewRow(), 5);
    EXPECT_EQ(renderer.ViewColumn(), 11);
    EXPECT_EQ(terminal.Row(19), std::string(59, 'x') + " ");
    EXPECT_EQ(terminal.CursorRow(), 19);
    EXPECT_EQ(terminal.CursorColumn(), 59);

    // Growing the terminal redraws everything at the top left.
    FakeTerminal bigger(80, 25);
    // This terminal starts full of dots, so the ten blanks expected after the x's appear only if
    // the renderer sends the whole screen and not the difference from its last frame.
    bigger.Feed(renderer.Render(screen, {80, 25}));
    EXPECT_EQ(bigger.Row(24), std::string(70, 'x') + std::string(10, ' '));
    EXPECT_EQ(bigger.Row(16).substr(0, 4), "row ");
}

TEST(AnsiRendererTest, CharactersTheTerminalCannotShowInOneColumnBecomeQuestionMarks) {
    TextScreen screen;
    // One control character from the ASCII range and one from the range above it, U+0080 to
    // U+009F.
    screen.Put(U'\x01');
    screen.Put(U'\u0085');
    AnsiRenderer renderer;
    FakeTerminal terminal(80, 25);
    terminal.Feed(renderer.Render(screen, {80, 25}));
    EXPECT_EQ(terminal.Row(0).substr(0, 3), "?? ");
}

// Widths are those the full-screen framework lays text out with.
TEST(AnsiRendererTest, OnlyCharactersOfOneColumnAreSentAsThemselves) {
    TextScreen screen;
    screen.Write("\xC3\xA9\xE2\x95\x90");  // e acute, a double horizontal line
    // Two wide characters, a combining accent, a zero-width joiner and an unassigned code point.
    // Each takes one cell of the screen, hence five question marks and then a blank.
    for (char32_t ch : {U'\u65E5', U'\U0001F600', U'\u0301', U'\u200D', U'\u0378'}) screen.Put(ch);
    AnsiRenderer renderer;
    // Searches the bytes themselves, because FakeTerminal keeps one byte per cell and cannot hold
    // UTF-8.
    EXPECT_NE(renderer.Render(screen, {80, 25}).find("\xC3\xA9\xE2\x95\x90????? "), std::string::npos);
}

}  // namespace
}  // namespace console
