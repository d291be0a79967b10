/*
 * Draws frames into a Screen, presents them to a MemoryTerminal and checks two things: that the
 * terminal shows the frame, and how many cells and scrolls that took. The counts matter as much as
 * the picture, since a Screen that sent everything each time would show the right frame too.
 * cellsWritten() runs on over a terminal's life, so tests compare it with an earlier value or a
 * running total. The last test drops exact counts and checks many generated frames for the picture
 * alone.
 */
#include <gtest/gtest.h>

#include "memory_terminal.h"
#include "screen.h"

namespace {

// Fills one cell per character and adds no tail for wide ones; the caller sets that. The text must
// fit in the row, as Screen::at asserts its range.
void Put(Screen& s, int x, int y, std::u32string_view text, Attr attr = 0x07) {
    for (char32_t ch : text) s.at(x++, y) = Cell{ch, attr};
}

}  // namespace

TEST(Screen, SendsEverythingFirstThenOnlyWhatChanged) {
    MemoryTerminal term({20, 3});
    Screen screen(term.size());
    Put(screen, 0, 0, U"hello");
    screen.present(term);
    // The first frame goes out whole, blanks included: 20 * 3 = 60.
    EXPECT_EQ(term.cellsWritten(), 60u);
    EXPECT_EQ(term.rowText(0), "hello               ");

    Put(screen, 1, 0, U"a");
    Put(screen, 10, 2, U"x", 0x1E);
    screen.present(term);
    // Two single cells in different rows make two runs of one cell, 60 + 2.
    EXPECT_EQ(term.cellsWritten(), 62u);
    EXPECT_EQ(term.rowText(0), "hallo               ");
    EXPECT_EQ(term.attrAt(10, 2), 0x1E);

    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), 62u) << "an unchanged frame sends nothing";
}

TEST(Screen, ResendsAllAfterTheTerminalLostItsContent) {
    MemoryTerminal term({10, 2});
    Screen screen(term.size());
    screen.present(term);
    const auto before = term.cellsWritten();
    term.suspend();
    term.resume();
    screen.present(term);
    // resume() asks for a full redraw, so all 10 * 2 cells go out though none changed.
    EXPECT_EQ(term.cellsWritten(), before + 20);
}

TEST(Screen, NeverSplitsAWideCharacterFromItsTail) {
    MemoryTerminal term({10, 1});
    Screen screen(term.size());
    screen.at(2, 0) = Cell{U'\u65E5', 0x07};
    screen.at(3, 0) = Cell{Cell::kWideTail, 0x07};
    screen.present(term);
    const auto before = term.cellsWritten();
    screen.at(3, 0).attr = 0x70;  // only the tail changes
    screen.at(2, 0).attr = 0x70;
    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), before + 2);
    // Nine characters for ten cells, as the tail yields no text.
    EXPECT_EQ(term.rowText(0), "  \u65E5      ");

    screen.at(2, 0).ch = U'\u6708';  // another wide character: its tail stays the same
    // Only column 2 differs, but the run is stretched over the tail in column 3, so 2 more cells
    // are sent.
    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), before + 4) << "the tail is sent with its character";
}

namespace {

// Lines of text that differ in every cell, from line firstLine on, in a
// rectangle.
void Lines(Screen& s, TerminalRect r, int firstLine) {
    // Neighbouring lines are 7 letters apart, so a cell never matches the one a few rows above or
    // below. The 260 is 10 * 26 and keeps the sum positive for a small negative firstLine: -2
    // gives -14 + 260 = 246, and 246 % 26 = 12, the letter M.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            s.at(x, y) =
                Cell{static_cast<char32_t>(U'A' + ((firstLine + y - r.top) * 7 + x - r.left + 260) % 26), 0x1E};
}

// Every cell the terminal shows is the frame's.
::testing::AssertionResult ShowsFrame(const MemoryTerminal& term, const Screen& screen) {
    // Tails and colours are compared too, and the first difference ends the search. Both sides
    // must have the same size.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (term.charAt(x, y) != screen.at(x, y).ch || term.attrAt(x, y) != screen.at(x, y).attr)
                return ::testing::AssertionFailure() << "differs at " << x << "," << y << ":\n" << term.dump();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Screen, MovesWhatScrolledOnTheTerminalAndSendsOnlyTheRowsThatCameIn) {
    struct Case {
        const char* what;
        ScrollAbility ability;
        int lines;
        TerminalRect scrolled;
    };
    const TerminalRect view{2, 1, 14, 7};
    const Case cases[] = {
        {"up, between margins", {true, true}, -1, view},
        {"down, between margins", {true, true}, 2, view},
        {"up, across the width", {true, false}, -1, {0, 1, 20, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryTerminal term({20, 8});
        term.setScrollAbility(c.ability);
        Screen screen(term.size());
        for (int y = 0; y < 8; ++y) Put(screen, 0, y, U"|", 0x17);  // the same on every row
        Put(screen, 16, 3, U"R");                                   // moved off its row by a full-width scroll
        Lines(screen, view, 0);
        screen.present(term);
        const auto before = term.cellsWritten();

        Lines(screen, view, -c.lines);
        screen.moved(view, c.lines);
        screen.present(term);
        // Stops the test when there is no scroll, because the next checks read entry 0.
        ASSERT_EQ(term.scrolls().size(), 1u);
        EXPECT_EQ(term.scrolls()[0].first, c.scrolled);
        EXPECT_EQ(term.scrolls()[0].second, c.lines);
        // The view is 12 wide, so the cases expect 12 * 1 = 12 and 12 * 2 = 24 cells, and across
        // the width 20 * 1 + 2 = 22.
        const uint64_t cameIn = static_cast<uint64_t>(c.scrolled.width() * std::abs(c.lines));
        const uint64_t repaired = c.ability.anyWidth ? 0 : 2;  // R where it was, and the blank over it
        EXPECT_EQ(term.cellsWritten() - before, cameIn + repaired);
        EXPECT_TRUE(ShowsFrame(term, screen));
    }
}

TEST(Screen, ScrollsOnlyWhereThatPaysAndTheTerminalCan) {
    const TerminalRect view{0, 0, 12, 6};
    MemoryTerminal term({12, 6});
    Screen screen(term.size());
    Lines(screen, view, 0);
    screen.present(term);
    // Scrolling would put none of the 72 cells right and spoil all 72 that are, a gain of -72.
    screen.moved(view, -1);  // told, but nothing moved
    screen.present(term);
    EXPECT_TRUE(term.scrolls().empty());
    EXPECT_TRUE(ShowsFrame(term, screen));

    term.setScrollAbility({});
    // Here the move is real and would gain 5 * 12 = 60 cells, above the cost of 24, so only the
    // missing ability prevents the scroll.
    Lines(screen, view, 1);
    screen.moved(view, -1);
    screen.present(term);
    EXPECT_TRUE(term.scrolls().empty()) << "a terminal that cannot scroll";
    EXPECT_TRUE(ShowsFrame(term, screen));
}

// Frames that change at random, with moves told truly or falsely, on
// terminals that scroll in each way: the terminal always shows the frame.
TEST(Screen, ShowsEveryFrameWhateverMovesItIsTold) {
    for (const ScrollAbility ability : {ScrollAbility{true, true}, ScrollAbility{true, false}, ScrollAbility{}}) {
        MemoryTerminal term({16, 9});
        term.setScrollAbility(ability);
        Screen screen(term.size());
        // The seed is fixed and starts again for each ability, so all three terminals get the same
        // frames and a failure can be repeated.
        unsigned seed = 7;
        const auto random = [&](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
        };
        Lines(screen, {0, 0, 16, 9}, 0);
        for (int frame = 0; frame < 300; ++frame) {
            // Left is 0 to 7 and right 8 to 16, top 0 to 4 and bottom 5 to 9, so the rectangle is
            // never empty and stays in the frame. Lines runs from -3 to 3, which includes 0 and
            // moves as large as a low rectangle.
            const TerminalRect r{random(8), random(5), 8 + random(9), 5 + random(5)};
            const int lines = random(7) - 3;
            if (random(3) != 0) {
                // The rectangle's content moves, and new lines come in.
                const Screen before = screen;
                // New lines fill the whole rectangle first; the moved rows then cover them, and
                // what stays visible is the rows that came in.
                Lines(screen, r, frame);
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x)
                        if (y - lines >= r.top && y - lines < r.bottom) screen.at(x, y) = before.at(x, y - lines);
            } else {
                Lines(screen, r, frame);
            }
            // Column 14 is the last one used, which leaves room for the tail in column 15.
            if (random(4) == 0) Put(screen, random(15), random(9), U"\u65E5", 0x70);
            // Moves and redraws can part a wide character from its tail. Tails that lost their
            // character turn blank first, then the wide characters get a tail of their own colour.
            for (int x = 0; x < 16; ++x)
                for (int y = 0; y < 9; ++y)
                    if (screen.at(x, y).ch == Cell::kWideTail && (x == 0 || screen.at(x - 1, y).ch != U'\u65E5'))
                        screen.at(x, y).ch = U' ';
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 15; ++x)
                    if (screen.at(x, y).ch == U'\u65E5')
                        screen.at(x + 1, y) = Cell{Cell::kWideTail, screen.at(x, y).attr};
            // Told in both branches, so it is false when the rectangle was merely redrawn.
            screen.moved(r, lines);
            screen.present(term);
            ASSERT_TRUE(ShowsFrame(term, screen)) << "frame " << frame;
        }
        // Without this the test would pass even if no scroll had ever been tried.
        if (ability.fullWidth) {
            EXPECT_FALSE(term.scrolls().empty());
        }
    }
}
