/*
 * Drives a TInputLine directly with key events and compares its text, cursor and selection with
 * expected strings. Line builds a focused input line, keys() turns a short script into events, and
 * shown() prints the state as one string, so a table row can hold a whole scenario. The later
 * tests look at the bytes, the record, pasted text and drawn cells. No event loop runs: events go
 * straight to handleEvent, so each takes effect at once.
 */
#include <gtest/gtest.h>

#include "input_line.h"
#include "screen.h"
#include "text.h"

namespace {

// A focused line of the given width and limit, holding text selected as
// setData leaves it.
struct Line {
    explicit Line(std::string_view text, int width = 12, std::size_t maxLen = 20)
        : line(TRect(0, 0, width, 1), maxLen) {
        line.setState(sfSelected | sfFocused, true);
        line.setText(text);
    }

    // Keys as a script: plain characters type, {X} names a key.
    Line& keys(std::string_view script) {
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (script[i] != '{') {
                // A character may take several bytes: for é len is 2, so the event gets key code 0
                // and carries both bytes as text. Adding len - 1 to i lets the loop's own step
                // land on the next character.
                const std::size_t len = DecodeChar(script, i).len;
                TEvent e = TEvent::keyEvent(static_cast<KeyCode>(len == 1 ? static_cast<unsigned char>(script[i]) : 0));
                e.keyDown.text = std::string(script.substr(i, len));
                line.handleEvent(e);
                i += len - 1;
                continue;
            }
            // Each { needs a } after it, so a brace can't be typed by a script.
            const std::size_t end = script.find('}', i);
            send(std::string(script.substr(i + 1, end - i - 1)));
            i = end;
        }
        return *this;
    }

    void send(const std::string& name) {
        struct Named {
            const char* name;
            KeyCode code;
            uint16_t mods;
        };
        static const Named table[] = {
            {"L", kbLeft, 0},      {"R", kbRight, 0},          {"SL", kbLeft, kbShift},      {"SR", kbRight, kbShift},
            {"CL", kbCtrlLeft, 0}, {"CR", kbCtrlRight, 0},     {"SCL", kbCtrlLeft, kbShift}, {"Home", kbHome, 0},
            {"End", kbEnd, 0},     {"SHome", kbHome, kbShift}, {"SEnd", kbEnd, kbShift},     {"BS", kbBack, 0},
            {"Del", kbDel, 0},     {"Ins", kbIns, 0},          {"^Y", kbCtrlY, 0},
        };
        for (const Named& n : table) {
            if (name == n.name) {
                TEvent e = TEvent::keyEvent(n.code, n.mods);
                line.handleEvent(e);
                return;
            }
        }
        // An unknown name fails the test but doesn't stop it; no event is sent.
        ADD_FAILURE() << "no key " << name;
    }

    // The text with the cursor as "|" and the selection in brackets.
    std::string shown() const {
        std::string out;
        // Goes one step past the last byte so that a cursor or bracket at the end is printed too.
        // A bracket comes before a cursor at the same offset: selection 4 to 7 with the cursor at
        // 4 in "one two" gives "one [|two]".
        for (std::size_t i = 0; i <= line.data.size(); ++i) {
            if (line.selStart < line.selEnd && i == line.selStart) out += '[';
            if (line.selStart < line.selEnd && i == line.selEnd) out += ']';
            if (i == line.curPos) out += '|';
            if (i < line.data.size()) out += line.data[i];
        }
        return out;
    }

    TInputLine line;
};

}  // namespace

TEST(InputLine, EditingKeys) {
    struct Case {
        const char* initial;
        const char* keys;
        const char* expect;
    };
    // Each row starts with all the text selected and the cursor at its end. In the Ins row the
    // cursor goes from 3 to 1, X and Y replace n and e, and Z finds nothing left to replace.
    const Case cases[] = {
        {"rhyme", "time", "time|"},       // typing replaces text set by setData
        {"rhyme", "{Home}t", "t|rhyme"},  // a movement keeps the text
        {"rhyme", "{L}{BS}", "rhy|e"},
        {"rhyme", "{Home}{Del}{R}{Del}", "h|me"},
        {"one two  three", "{CL}{CL}", "one |two  three"},
        {"one two  three", "{Home}{CR}{CR}", "one two  |three"},
        {"one two", "{Home}{SR}{SR}x", "x|e two"},  // Shift selects, typing replaces
        {"one two", "{End}{SCL}", "one [|two]"},
        {"one two", "{End}{SHome}{SR}", "o[|ne two]"},  // the anchor stays where it was
        {"one two", "{SCL}", "[one ]|two"},             // extends the selection setData made
        {"one two", "{Home}{SEnd}{BS}", "|"},
        {"one", "{End}{Ins}{L}{L}XYZ", "oXYZ|"},  // overwrite, then appending
        {"one", "{Home}{Ins}{Ins}ab", "ab|one"},
        {"one", "{^Y}", "|"},
        {"día", "{End}{L}{BS}", "d|a"},  // UTF-8 characters move and delete as one
        {"día", "{Home}{R}{R}{SL}", "d[|í]a"},
        {"ab", "{End}é", "abé|"},
    };
    for (const Case& c : cases) {
        // A new Line for each case keeps the overwrite mode and selection of one from reaching the
        // next.
        Line l(c.initial);
        l.keys(c.keys);
        EXPECT_EQ(l.shown(), c.expect) << c.initial << " + " << c.keys;
    }
}

TEST(InputLine, MaximumLengthCountsBytes) {
    Line l("", 12, 5);
    l.keys("abcdefg");
    EXPECT_EQ(l.line.data, "abcde");
    Line u("abc", 12, 5);
    // The text has 3 bytes and each é needs 2: the first fills the limit of 5, the second would
    // make 7.
    u.keys("{End}éé");
    EXPECT_EQ(u.line.data, "abcé") << "a character that does not fit whole is refused";
    // A record is a length byte followed by room for the longest text, 1 + 5 = 6 bytes here, so
    // both buffers have that size.
    unsigned char record[6] = {3, 'x', 'y', 'z', 0, 0};
    u.line.setData(record);
    unsigned char back[6] = {};
    u.line.getData(back);
    EXPECT_EQ(back[0], 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back + 1), 3), "xyz");
    EXPECT_EQ(u.line.dataSize(), 6u);
}

TEST(InputLine, PasteGoesInOnePieceAsOneLine) {
    Line l("old");
    TEvent paste = TEvent::keyEvent(kbNoKey, kbPaste);
    paste.keyDown.text = "new\tline\r\nnext\n";
    l.line.handleEvent(paste);
    EXPECT_EQ(l.shown(), "new line next|") << "replaces the selection; breaks become blanks, the last goes";
    Line small("", 12, 6);
    // Handling marks the event as done, so its type is restored before it is sent again. Unlike a
    // typed character, a paste that is too long is cut to fit.
    paste.what = evKeyDown;
    small.line.handleEvent(paste);
    EXPECT_EQ(small.line.data, "new li");
}

TEST(InputLine, LongTextScrollsWithArrowsAtTheEnds) {
    Screen screen({20, 3});
    Line l("abcdefghijklmnop", 8);
    auto draw = [&] {
        Canvas canvas(screen, {0, 0}, TRect(0, 0, 8, 1));
        l.line.draw(canvas);
        std::string row;
        for (int x = 0; x < 8; ++x) row += EncodeUtf8(screen.at(x, 0).ch);
        return row;
    };
    EXPECT_EQ(draw(), "◄lmnop  ") << "the cursor at the end stays in view";
    l.keys("{Home}");
    EXPECT_EQ(draw(), " abcdef►");
    // Offset 6 lies just past the f in the last text column, so the text scrolls by one and the g
    // under the cursor lands in column 6.
    l.keys("{R}{R}{R}{R}{R}{R}");
    EXPECT_EQ(draw(), "◄bcdefg►");
    EXPECT_EQ(l.line.cursor.x, 6);
}
