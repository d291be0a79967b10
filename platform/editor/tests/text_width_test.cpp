// Layout and output take every character's width from one table: the
// cells the editor lays a character out in are those the in-memory
// terminal shows and those a real terminal, fed by the back end's output,
// shows. The characters are those whose width the framework's own table
// or the C library's got wrong or on which the two disagreed, marks and
// joiners, and the drawing characters the program frames its views with.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "emulated_terminal.h"
#include "text.h"

namespace {

struct WidthCase {
    const char* name;
    char32_t ch;
    int cells;
};

const WidthCase kCases[] = {
    {"CJK ideograph", U'\u65E5', 2},
    {"Hangul syllable", U'\uD55C', 2},
    {"fullwidth exclamation mark", U'\uFF01', 2},
    {"emoji", U'\U0001F600', 2},
    {"watch, wide as an emoji", U'\u231A', 2},
    {"thermometer, an emoji shown as text (the old table: 2)", U'\U0001F321', 1},
    {"heavy equals sign, Unicode 14 (the old table: 1)", U'\U0001F7F0', 2},
    {"wireless, Unicode 15 (the C library: none)", U'\U0001F6DC', 2},
    {"pink heart, Unicode 15 (the C library: none)", U'\U0001FA77', 2},
    {"small hiragana ko, Unicode 15 (the C library: none)", U'\U0001B132', 2},
    {"Tangut supplement (the old table: 1)", U'\U00018D00', 2},
    {"hexagram (the C library: 2)", U'\u4DC0', 1},
    {"circled number, ambiguous (the old table and the C library: 2)", U'\u3248', 1},
    {"combining acute accent", U'\u0301', 0},
    {"Hebrew point rafe (the old table: 1)", U'\u05BF', 0},
    {"Arabic superscript alef (the old table: 1)", U'\u0670', 0},
    {"Devanagari vowel sign u (the old table: 1)", U'\u0941', 0},
    {"Devanagari vowel sign aa, a spacing mark", U'\u093E', 1},
    {"zero-width joiner", U'\u200D', 0},
    {"emoji presentation selector", U'\uFE0F', 0},
    {"soft hyphen", U'\u00AD', 1},
    {"emoji skin tone", U'\U0001F3FB', 2},
    {"regional indicator", U'\U0001F1E6', 1},
    {"private use", U'\uE000', 1},
    {"double horizontal, ambiguous", U'\u2550', 1},
    {"double vertical, ambiguous", U'\u2551', 1},
    {"light vertical, ambiguous", U'\u2502', 1},
    {"medium shade, ambiguous", U'\u2592', 1},
    {"full block, ambiguous", U'\u2588', 1},
    {"up triangle, ambiguous", U'\u25B2', 1},
    {"up arrow, ambiguous", U'\u2191', 1},
};

// What an in-memory terminal shows, as a frame to send again.
Screen FrameOf(const MemoryTerminal& term) {
    Screen frame(term.size());
    for (int y = 0; y < term.size().height; ++y)
        for (int x = 0; x < term.size().width; ++x) frame.at(x, y) = Cell{term.charAt(x, y), term.attrAt(x, y)};
    frame.setCursor(term.cursorX(), term.cursorY(), term.cursorVisible(), false);
    return frame;
}

// The cells the emulator gives ch after a letter; its table is older than
// current Unicode.
int EmulatorCells(char32_t ch) {
    EmulatedScreen probe(8, 1);
    probe.write("a" + EncodeUtf8(ch));
    return probe.cursorX() - 1;
}

}  // namespace

TEST(TextWidth, LayoutAndOutputGiveEveryCharacterTheSameCells) {
    const TerminalCapabilities caps = CapabilitiesOf("xterm-256color");
    ASSERT_FALSE(caps.cup.empty()) << "no terminfo entry";
    for (const WidthCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string ch = EncodeUtf8(c.ch);
        EXPECT_EQ(CharWidth(c.ch), c.cells);
        EXPECT_EQ(TextWidth("[a" + ch + "]"), 3 + c.cells);

        // Typed after a letter; a character of no width joins the letter
        // and shows as the letter alone.
        EditorScreen s;
        s.term.type("[a").type(ch).type("]");
        s.run();
        EXPECT_EQ(s.ed.cursorLocation().x, 3 + c.cells);
        const std::string shown = "[a" + (c.cells > 0 ? ch : "") + "]";
        EXPECT_EQ(s.row(0), shown + std::string(static_cast<std::size_t>(35 - c.cells), ' '));

        EmulatedTerminal real(caps, s.term.size());
        Screen frame = FrameOf(s.term);
        frame.present(real);
        EXPECT_EQ(real.lastFrame().find("\xEF\xBF\xBD"), std::string::npos) << "sent as itself";
        if (c.cells == 0 || EmulatorCells(c.ch) == c.cells) {
            for (int y = 0; y < s.term.size().height; ++y) EXPECT_EQ(real.screen().rowText(y), s.term.rowText(y));
            EXPECT_EQ(real.screen().cursorX(), s.term.cursorX());
            EXPECT_EQ(real.screen().cursorY(), s.term.cursorY());
        } else {
            EXPECT_EQ(real.screen().cell(3, 2).text, ch);
        }
    }
}
