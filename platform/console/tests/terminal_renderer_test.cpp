// The console's screen drawn for terminals of the terminfo database, played
// on a terminal emulator: what shows, and what is sent for it.
#include "terminal_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "emulated_screen.h"

namespace console {
namespace {

TerminalCapabilities EntryOf(const char* type) {
    std::optional<TerminalCapabilities> entry = CapabilitiesOfType(type);
    EXPECT_TRUE(entry) << "no terminfo entry for " << type;
    return entry ? *entry : TerminalCapabilities{};
}

// A terminal that can only place its cursor: no colours, no video
// attributes, no erasing, no margins to switch off.
TerminalCapabilities DumbWithCursor() {
    TerminalCapabilities entry = EntryOf("dumb");
    entry.cup = "\x1b[%i%p1%d;%p2%dH";
    return entry;
}

// A terminal that names its colours in the PC order only.
TerminalCapabilities PcColoursOnly(TerminalCapabilities entry) {
    EXPECT_FALSE(entry.setf.empty() || entry.setb.empty());
    entry.setaf.clear();
    entry.setab.clear();
    return entry;
}

constexpr Attribute kBanner = Attribute::Pc(0x4F);
constexpr Attribute kUpperPanel = Attribute::Pc(0x1E);
constexpr Attribute kValue = Attribute::Pc(0x74);
constexpr Attribute kEndPanel = Attribute::Pc(0x31);

// The installer's screen with its source prompt.
TextScreen SourcePrompt() {
    TextScreen screen;
    screen.SetWindow(1, 1, 80, 7);
    screen.SetAttribute(kBanner);
    screen.Clear();
    screen.Write("\r\n  Installing Tavin Zurerur Dictionary");
    screen.SetWindow(1, 8, 80, 16);
    screen.SetAttribute(kUpperPanel);
    screen.Clear();
    screen.Write("\r\n  Enter the drive letter for the source disk to copy files from.\r\n\r\n  Default: ");
    screen.SetAttribute(kValue);
    screen.Write("A:\\\r\n");
    screen.SetAttribute(kUpperPanel);
    screen.Write("\r\n\r\n\r\n  Enter: ");
    screen.SetWindow(1, 17, 80, 25);
    screen.SetAttribute(kEndPanel);
    screen.Clear();
    screen.SetWindow(1, 8, 80, 16);
    screen.GotoWindowXY(10, 8);
    return screen;
}

struct Look {
    int fg = -1, bg = -1;  // terminal colour numbers, -1 the terminal's own
    bool bold = false, reverse = false;
};

::testing::AssertionResult LooksLike(const ScreenCell& cell, const Look& look) {
    if (cell.fg == look.fg && cell.bg == look.bg && cell.bold == look.bold && cell.reverse == look.reverse)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fg " << cell.fg << " bg " << cell.bg << " bold " << cell.bold
                                         << " reverse " << cell.reverse;
}

// Every row of the terminal shows the screen's row, but for a last cell that
// the terminal cannot write without scrolling.
::testing::AssertionResult ShowsScreen(const EmulatedScreen& terminal, const TextScreen& screen,
                                       bool lastCellLeftAlone) {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        std::string want = screen.RowText(row);
        std::string got = terminal.text(0, row - 1, TextScreen::kColumns);
        if (lastCellLeftAlone && row == TextScreen::kRows) {
            want.pop_back();
            got.pop_back();
        }
        if (got != want) return ::testing::AssertionFailure() << "row " << row << ": \"" << got << "\"";
    }
    return ::testing::AssertionSuccess();
}

struct TerminalCase {
    const char* type;
    TerminalCapabilities (*entry)(const char*);
    Look banner, panel, value, endPanel;
};

TEST(TerminalRendererTest, EveryTerminalShowsTheScreenInTheColoursAndAttributesItHas) {
    const TerminalCase cases[] = {
        // 16 colours: each PC colour as it is (ANSI order: red 1, blue 4).
        {"xterm-256color", EntryOf, {15, 1}, {11, 4}, {1, 7}, {4, 6}},
        // ... without erasing in the current background (bce).
        {"tmux-256color", EntryOf, {15, 1}, {11, 4}, {1, 7}, {4, 6}},
        // 8 colours: bright foregrounds bold.
        {"linux", EntryOf, {7, 1, true}, {3, 4, true}, {1, 7}, {4, 6}},
        // 8 colours named in the PC order only (setf, setb): the same.
        {"xterm",
         [](const char* type) { return PcColoursOnly(EntryOf(type)); },
         {7, 1, true},
         {3, 4, true},
         {1, 7},
         {4, 6}},
        // No colours: light backgrounds reversed, bright foregrounds bold.
        {"vt100", EntryOf, {-1, -1, true}, {-1, -1, true}, {-1, -1, false, true}, {}},
        {"dumb-with-cursor", [](const char*) { return DumbWithCursor(); }, {}, {}, {}, {}},
    };
    for (const TerminalCase& c : cases) {
        SCOPED_TRACE(c.type);
        const TerminalCapabilities entry = c.entry(c.type);
        ASSERT_FALSE(entry.cup.empty()) << "it places its cursor";
        TerminalRenderer renderer(entry);
        const bool dumb = std::string(c.type) == "dumb-with-cursor";
        EmulatedScreen terminal(80, 25);
        TextScreen screen = SourcePrompt();
        const std::string first = renderer.Render(screen, {80, 25});
        terminal.write(first);
        EXPECT_TRUE(ShowsScreen(terminal, screen, dumb));
        EXPECT_TRUE(LooksLike(terminal.cell(0, 0), c.banner));
        EXPECT_TRUE(LooksLike(terminal.cell(79, 6), c.banner));
        EXPECT_TRUE(LooksLike(terminal.cell(2, 8), c.panel));
        EXPECT_TRUE(LooksLike(terminal.cell(79, 15), c.panel));
        EXPECT_TRUE(LooksLike(terminal.cell(11, 10), c.value)) << terminal.rowText(10);
        EXPECT_TRUE(LooksLike(terminal.cell(0, 16), c.endPanel));
        EXPECT_EQ(terminal.cursorX(), 9);
        EXPECT_EQ(terminal.cursorY(), 14);

        // A key echoed at the cursor sends the character and no more.
        screen.Write("B");
        const std::string echo = renderer.Render(screen, {80, 25});
        terminal.write(echo);
        EXPECT_EQ(echo.substr(echo.find('B') == std::string::npos ? 0 : echo.find('B')), "B")
            << "the frame ends with the character";
        EXPECT_LE(echo.size(), 12u);
        EXPECT_EQ(renderer.Render(screen, {80, 25}), "") << "nothing changed";
        // A new line in another window moves the cursor there.
        screen.SetWindow(1, 17, 80, 25);
        screen.SetAttribute(kEndPanel);
        screen.Write("  Source:");
        terminal.write(renderer.Render(screen, {80, 25}));
        EXPECT_TRUE(ShowsScreen(terminal, screen, dumb));
        EXPECT_TRUE(LooksLike(terminal.cell(2, 16), c.endPanel));
        EXPECT_EQ(terminal.cursorX(), 9);
        EXPECT_EQ(terminal.cursorY(), 16);

        // Given back, the terminal writes in its own colours again.
        terminal.write(renderer.RestoreSequence() + "z");
        EXPECT_TRUE(LooksLike(terminal.cell(9, 16), {}));
    }
}

TEST(TerminalRendererTest, BlankRowsAreErasedWhereTheTerminalErasesInTheirColours) {
    TextScreen screen = SourcePrompt();
    TerminalRenderer erasing(EntryOf("xterm-256color"));
    TerminalRenderer writing(EntryOf("tmux-256color"));
    const std::size_t erased = erasing.Render(screen, {80, 25}).size();
    const std::size_t written = writing.Render(screen, {80, 25}).size();
    EXPECT_LT(erased, 600u);
    EXPECT_GT(written, 1600u) << "without bce a blank row in colour is written out";
}

TEST(TerminalRendererTest, ViewOffsets) {
    struct Case {
        int extent, total, first, last, cursor, expected;
    };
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

TEST(TerminalRendererTest, FramesReproduceTheScreenAndSendOnlyChanges) {
    TextScreen screen;
    screen.SetWindow(1, 1, 80, 7);
    screen.SetAttribute(kBanner);
    screen.Clear();
    screen.Write("\r\n  Installing");
    TerminalRenderer renderer(EntryOf("xterm-256color"));
    EmulatedScreen terminal(100, 30);
    terminal.write(renderer.Render(screen, {100, 30}));
    EXPECT_EQ(terminal.text(0, 1, 14), "  Installing  ");
    EXPECT_TRUE(LooksLike(terminal.cell(79, 6), {15, 1}));
    EXPECT_TRUE(LooksLike(terminal.cell(80, 6), {})) << "beyond 80 columns stays in the default colours";
    EXPECT_EQ(terminal.text(0, 7, 3), "   ");
    EXPECT_EQ(terminal.cursorY(), 1);
    EXPECT_EQ(terminal.cursorX(), 12);

    screen.Write("!");
    std::string second = renderer.Render(screen, {100, 30});
    EXPECT_LT(second.size(), 40u) << "one changed cell";
    terminal.write(second);
    EXPECT_EQ(terminal.text(0, 1, 14), "  Installing! ");
}

TEST(TerminalRendererTest, SmallTerminalShowsThePartAroundTheCursor) {
    TextScreen screen;
    screen.SetWindow(1, 17, 80, 25);
    screen.Clear();
    for (int row = 1; row < 9; ++row) screen.Write("row\r\n");
    screen.Write(std::string(70, 'x'));
    TerminalRenderer renderer(EntryOf("xterm-256color"));
    EmulatedScreen terminal(60, 20);
    terminal.write(renderer.Render(screen, {60, 20}));
    EXPECT_EQ(renderer.ViewRow(), 5);
    EXPECT_EQ(renderer.ViewColumn(), 11);
    EXPECT_EQ(terminal.rowText(19), std::string(59, 'x') + " ");
    EXPECT_EQ(terminal.cursorY(), 19);
    EXPECT_EQ(terminal.cursorX(), 59);

    // Growing the terminal redraws everything at the top left.
    EmulatedScreen bigger(80, 25);
    bigger.write(renderer.Render(screen, {80, 25}));
    EXPECT_EQ(bigger.rowText(24), std::string(70, 'x') + std::string(10, ' '));
    EXPECT_EQ(bigger.text(0, 16, 4), "row ");
}

TEST(TerminalRendererTest, CharactersTheTerminalCannotShowInOneColumnBecomeReplacementCharacters) {
    TextScreen screen;
    screen.Put(U'\x01');
    screen.Put(U'\u0085');
    screen.Put(U'\u00e9');
    screen.Put(U'\u65e5');
    TerminalRenderer renderer(EntryOf("xterm-256color"));
    EmulatedScreen terminal(80, 25);
    terminal.write(renderer.Render(screen, {80, 25}));
    EXPECT_EQ(terminal.text(0, 0, 5), "\uFFFD\uFFFD\u00e9\uFFFD ");
}

// Widths are those the full-screen framework lays text out with; a mark
// shows on a blank of its own, as it does there.
TEST(TerminalRendererTest, OnlyCharactersOfOneColumnAreSentAsThemselves) {
    TextScreen screen;
    screen.Write("\xC3\xA9\xE2\x95\x90");  // e acute, a double horizontal line
    for (char32_t ch : {U'\u65E5', U'\U0001F600', U'\u0301', U'\u200D', U'\u0378'}) screen.Put(ch);
    TerminalRenderer renderer(EntryOf("xterm-256color"));
    EmulatedScreen terminal(80, 25);
    terminal.write(renderer.Render(screen, {80, 25}));
    EXPECT_EQ(terminal.text(0, 0, 8), "\u00e9\u2550\uFFFD\uFFFD \u0301 \u200D\uFFFD ");
}

}  // namespace
}  // namespace console
