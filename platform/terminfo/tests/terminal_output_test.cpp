// The output of the real back end for the terminals of the terminfo
// database, played on a terminal emulator: every frame shows as the screen
// has it, and what does not change is not sent.
#include <gtest/gtest.h>

#include <string>

#include "emulated_terminal.h"
#include "screen.h"
#include "text.h"

#include <term.h>  // last: it defines many short macro names

namespace {

// Where the cursor cannot wait at the right edge and no auto margins can
// be switched off, the last cell of the screen is left alone: writing it
// would scroll the screen.
bool LastCellLeftAlone(const TerminalCapabilities& caps) {
    return caps.autoMargins && !caps.eatNewlineGlitch && (caps.rmam.empty() || caps.smam.empty());
}

// Every cell shows the frame's character in the colours and attributes
// that the terminal's colours give its attribute.
::testing::AssertionResult ShowsFrame(const EmulatedTerminal& term, const Screen& frame) {
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const Cell& want = frame.at(x, y);
            if (x == frame.width() - 1 && y == frame.height() - 1 && LastCellLeftAlone(term.caps())) continue;
            // The emulator keeps a wide character's colours in its left half.
            if (want.ch == Cell::kWideTail && term.screen().cell(x, y).text.empty()) continue;
            const ScreenCell got = term.screen().cell(x, y);
            const TerminalStyle style = StyleFor(want.attr, term.depth());
            const PairColors colors = ColorsOfPair(style.pair, term.depth());
            const bool coloured = term.depth() != ColorDepth::Mono;
            const bool sameText = want.ch == Cell::kWideTail ? got.text.empty() : got.text == EncodeUtf8(want.ch);
            if (!sameText || got.bold != style.bold || got.reverse != style.reverse ||
                (coloured && (got.fg != colors.foreground || got.bg != colors.background)))
                return ::testing::AssertionFailure()
                       << "at " << x << "," << y << ": \"" << got.text << "\" fg " << got.fg << " bg " << got.bg
                       << " bold " << got.bold << " reverse " << got.reverse << "; row: " << term.screen().rowText(y);
        }
    }
    return ::testing::AssertionSuccess();
}

void Put(Screen& s, int x, int y, std::u32string_view text, Attr attr) {
    for (char32_t ch : text) s.at(x++, y) = Cell{ch, attr};
}

// Text that differs from line to line in a rectangle, from line first on.
void Lines(Screen& s, TerminalRect r, int first, Attr attr) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const int k = ((first + y - r.top) * 7 + x - r.left + 2600) % 29;
            s.at(x, y) = Cell{k < 26 ? static_cast<char32_t>(U'a' + k) : U' ', attr};
        }
}

std::string Escaped(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) out += c == 0x1b ? std::string("\\E") : std::string(1, static_cast<char>(c));
    return out;
}

// With margins and colours, without margins, with eight colours, with
// neither erasing nor parametrised scrolling, without colours, without a
// scroll region and with a cursor that wraps at once.
const char* const kTypes[] = {"xterm-256color", "tmux-256color", "screen", "linux", "rxvt-unicode", "vt100", "ansi"};

}  // namespace

// Frames that change at random, moved rectangles among them, on terminals
// with and without margins, colours, erasing and parametrised motions.
TEST(TerminalOutput, EveryFrameShowsOnTheTerminal) {
    for (const char* type : kTypes) {
        SCOPED_TRACE(type);
        const TerminalCapabilities caps = CapabilitiesOf(type);
        ASSERT_FALSE(caps.cup.empty()) << "no terminfo entry";
        EmulatedTerminal term(caps, {30, 12});
        Screen frame(term.size());
        unsigned seed = 11;
        const auto random = [&](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
        };
        const Attr attrs[] = {0x1E, 0x1F, 0x70, 0x07, 0x4F, 0x08, 0x3B};
        Lines(frame, {0, 0, 30, 12}, 0, 0x1E);
        for (int step = 0; step < 400; ++step) {
            const TerminalRect r{random(2) ? 0 : random(12), random(6), random(2) ? 30 : 14 + random(16),
                                 6 + random(7)};
            const int by = random(7) - 3;
            const Attr attr = attrs[random(7)];
            const Screen before = frame;
            Lines(frame, r, step, attr);
            if (random(3) != 0) {
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x)
                        if (y - by >= r.top && y - by < r.bottom) frame.at(x, y) = before.at(x, y - by);
                frame.moved(r, by);
            }
            if (random(3) == 0) Put(frame, random(28), random(12), U"\u65E5", attr);
            if (random(3) == 0) Put(frame, random(30), random(12), U"\u2592", attrs[random(7)]);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 30; ++x) {
                    Cell& c = frame.at(x, y);
                    const bool head = x > 0 && frame.at(x - 1, y).ch == U'\u65E5';
                    if (head)
                        c = Cell{Cell::kWideTail, frame.at(x - 1, y).attr};
                    else if (c.ch == Cell::kWideTail)
                        c.ch = U' ';
                }
            const int cursorX = random(30), cursorY = random(12);
            frame.setCursor(cursorX, cursorY, true, false);
            frame.present(term);
            ASSERT_TRUE(ShowsFrame(term, frame)) << "step " << step << ", sent: " << Escaped(term.lastFrame());
            ASSERT_EQ(term.screen().cursorX(), cursorX) << "step " << step;
            ASSERT_EQ(term.screen().cursorY(), cursorY) << "step " << step;
        }
    }
}

// A character typed into a line sends the characters that moved and the
// changed column of the indicator, each after the one colour change it
// needs; the cursor moves only to the indicator and back.
TEST(TerminalOutput, TypingSendsOnlyWhatChanged) {
    const TerminalCapabilities caps = CapabilitiesOf("xterm-256color");
    EmulatedTerminal term(caps, {30, 12});
    Screen frame(term.size());
    const Attr text = 0x1E, frameColour = 0x1F;
    const auto show = [&](std::u32string_view line, std::u32string_view where, int column) {
        Put(frame, 1, 3, line, text);
        Put(frame, 2, 10, where, frameColour);
        frame.setCursor(column, 3, true, false);
        frame.present(term);
        EXPECT_TRUE(ShowsFrame(term, frame)) << Escaped(term.lastFrame());
    };
    show(U"hello world   ", U"1:6", 6);
    show(U"hellox world  ", U"1:7", 7);
    show(U"helloxx world ", U"1:8", 8);
    std::string expected = tiparm(caps.setaf.c_str(), AnsiColor(14));
    expected += "x world";
    expected += tiparm(caps.cup.c_str(), 10, 4);
    expected += tiparm(caps.setaf.c_str(), AnsiColor(15));
    expected += "8";
    expected += tiparm(caps.cup.c_str(), 3, 8);
    EXPECT_EQ(Escaped(term.lastFrame()), Escaped(expected));
}

// The rows of a rectangle that moved are scrolled by the terminal; only the
// row that came in is sent (across the whole width without margins), with
// the cells beside the rectangle that such a scroll moved.
TEST(TerminalOutput, AMovedRectangleIsScrolledByTheTerminal) {
    struct Case {
        const char* type;
        TerminalRect view;
        std::string TerminalCapabilities::*scrolling;  // what the scroll must use
    };
    const Case cases[] = {
        {"xterm-256color", {1, 1, 20, 9}, &TerminalCapabilities::smglr},
        {"xterm-256color", {0, 1, 30, 9}, &TerminalCapabilities::csr},
        {"tmux-256color", {1, 1, 20, 9}, &TerminalCapabilities::csr},
        {"ansi", {0, 1, 30, 9}, &TerminalCapabilities::dl1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TerminalCapabilities caps = CapabilitiesOf(c.type);
        EmulatedTerminal term(caps, {30, 12});
        Screen frame(term.size());
        for (int y = 0; y < 12; ++y) Put(frame, 0, y, U"\u2551", 0x1F);
        Lines(frame, c.view, 0, 0x1E);
        frame.present(term);
        std::string scrolling;  // every frame sent since
        for (int line = 1; line <= 3; ++line) {
            Lines(frame, c.view, line, 0x1E);
            frame.moved(c.view, -1);
            frame.present(term);
            ASSERT_TRUE(ShowsFrame(term, frame)) << Escaped(term.lastFrame());
            scrolling += term.lastFrame();
        }
        const std::string sent = term.lastFrame();
        const std::string& used = caps.*c.scrolling;
        ASSERT_FALSE(used.empty());
        // The rectangle's rows as the scroll region, its columns as the
        // margins, or a line deleted.
        const std::string set =
            c.scrolling == &TerminalCapabilities::csr     ? tiparm(used.c_str(), c.view.top, c.view.bottom - 1)
            : c.scrolling == &TerminalCapabilities::smglr ? tiparm(used.c_str(), c.view.left, c.view.right - 1)
                                                          : used;
        EXPECT_NE(scrolling.find(set), std::string::npos) << Escaped(scrolling);
        const int cameIn = term.scrollAbility().anyWidth ? c.view.width() : 30;
        EXPECT_LT(sent.size(), static_cast<std::size_t>(cameIn + 40)) << Escaped(sent);
    }
}

// A cell whose character a terminal may show at any width, or not at all,
// shows U+FFFD in its place, and the cells after it stay where they are:
// control characters, code points that are no character or that current
// Unicode has not assigned, a wide character without its right half and a
// mark that has no character to join.
TEST(TerminalOutput, WhatATerminalMayNotShowAsItIsBecomesAReplacementCharacter) {
    struct Case {
        const char* name;
        std::u32string cells;
        std::string shown;
    };
    const std::string r = "\xEF\xBF\xBD";
    const char32_t tail = Cell::kWideTail;
    const Case cases[] = {
        {"a control character", U"a\u0007b", "a" + r + "b"},
        {"a C1 control character", U"a\u0085b", "a" + r + "b"},
        {"a surrogate", std::u32string{U'a', 0xD800, U'b'}, "a" + r + "b"},
        {"beyond U+10FFFF", std::u32string{U'a', 0x110000, U'b'}, "a" + r + "b"},
        {"unassigned", U"a\u0378b", "a" + r + "b"},
        {"a wide character without its right half", U"a\u65E5b", "a" + r + "b"},
        {"a narrow character with a right half", std::u32string{U'a', U'x', tail, U'b'}, "ax b"},
        {"private use", U"a\uE000b", "a" + EncodeUtf8(U'\uE000') + "b"},
        {"a mark on its own", U"a\u0301b", "a " + EncodeUtf8(U'\u0301') + "b"},
    };
    const TerminalCapabilities caps = CapabilitiesOf("xterm-256color");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedTerminal term(caps, {12, 2});
        Screen frame(term.size());
        Put(frame, 1, 0, c.cells, 0x07);
        frame.present(term);
        EXPECT_EQ(term.screen().text(1, 0, static_cast<int>(c.cells.size())), c.shown) << Escaped(term.lastFrame());
        EXPECT_EQ(term.screen().cell(static_cast<int>(c.cells.size()), 0).text, "b");
    }
}

// Once a scroll region is set, a motion up or down is relative only where
// no margin of the region stops it short (the emulator lets the cursor pass
// the margins, as real terminals do not).
TEST(TerminalOutput, ACursorMotionIsNeverStoppedByAMarginOfTheScrollRegion) {
    struct Case {
        const char* what;
        int fromRow, toRow;
        bool relative;
    };
    const Case cases[] = {
        {"down out of the region", 4, 9, false},        {"up out of the region", 5, 0, false},
        {"down within the region", 2, 5, true},         {"down below the region", 8, 11, true},
        {"up into the region from below", 10, 2, true},
    };
    // Without vpa, up and down are the shortest motions there are.
    const TerminalCapabilities caps = CapabilitiesOf("vt100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalOutput output(caps, {30, 12});
        output.scroll({0, 1, 30, 7}, -1);  // the region: rows 1 to 6
        output.moveCursor(3, c.fromRow);
        output.take();
        const int by = c.toRow - c.fromRow;
        const std::string relative = by > 0 ? tiparm(caps.cud.c_str(), by) : tiparm(caps.cuu.c_str(), -by);
        const std::string motion = c.relative ? relative : tiparm(caps.cup.c_str(), c.toRow, 3);
        output.moveCursor(3, c.toRow);
        EXPECT_EQ(Escaped(output.take()), Escaped(motion));
    }
}

// After the last column the cursor waits to wrap; a motion that sets its
// column, or one up or down, sets it going again, where some terminals
// keep it waiting through vpa and through ri as cuu1 (tmux), so that the
// next character would land on the next line.
TEST(TerminalOutput, ACursorWaitingToWrapMovesOnlyByMotionsThatEndTheWait) {
    const TerminalCapabilities caps = CapabilitiesOf("screen");  // cuu1 is ri
    ASSERT_FALSE(caps.cuu1.empty() || caps.vpa.empty());
    struct Case {
        const char* what;
        int x, y;
        std::string motion;
    };
    const Case cases[] = {
        {"up a line", 29, 4, tiparm(caps.cuu.c_str(), 1)},
        {"down", 29, 7, tiparm(caps.cud.c_str(), 2)},
        {"the same cell", 29, 5, tiparm(caps.hpa.c_str(), 29)},
        {"the next line's start", 0, 6, caps.cr + tiparm(caps.cud.c_str(), 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalOutput output(caps, {30, 12});
        output.scroll({0, 1, 30, 9}, -1);  // the region: rows 1 to 8
        const Cell x{U'x', 0x07};
        output.writeCells(29, 5, std::span<const Cell>(&x, 1));
        output.take();
        output.moveCursor(c.x, c.y);
        EXPECT_EQ(Escaped(output.take()), Escaped(c.motion));
    }
}
