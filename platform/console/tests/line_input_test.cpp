/*
 * Runs ReadLine on a console that keeps its screen in memory and takes its keys from a script,
 * then checks the returned line, the echoed rows and the cursor. Each carriage return in a script
 * ends one ReadLine, so one script can serve several calls. The end of the program arrives as a
 * ProgramExit exception, which lets a test look at the screen afterwards.
 */
#include <gtest/gtest.h>

#include "memory_console.h"

namespace console {
namespace {

// Rows count from 1 at the top of the screen, not of the window.
std::string Row(const Console& console, int row) { return console.Screen().RowText(row); }

// A console with a 20-column window on rows 2-4 and the cursor after a prompt.
struct PromptedConsole {
    explicit PromptedConsole(std::u32string keys) : console(std::move(keys)) {
        console.SetWindow(1, 2, 20, 4);
        console.Write("> ");
    }
    MemoryConsole console;
};

TEST(LineInputTest, EditingKeys) {
    struct Case {
        const char* name;
        std::u32string keys;
        std::string line;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x1bde"
    // would be a single escape. DecodeKey is what turns byte 0x7F into kBackspace; as a plain
    // character it is one more ignored control.
    const Case cases[] = {
        {"plain", U"C:\\Rhyme\r", "C:\\Rhyme"},
        {"backspace", U"abc\bd\r", "abd"},
        {"ctrl-s like backspace", U"abc\x13\x13x\r", "ax"},
        {"backspace on an empty line", U"\b\ba\r", "a"},
        {"esc clears",
         U"abc\x1b"
         U"de\r",
         "de"},
        {"ctrl-a clears",
         U"abc\x01"
         U"f\r",
         "f"},
        {"other controls ignored",
         U"a\x1a\x02\x7f"
         U"b\r",
         "ab"},
        {"keys without a character ignored", std::u32string(U"a") + kNoCharacter + U"b\r", "ab"},
        {"utf-8 characters", U"M\u00FCsik\r", "M\xC3\xBCsik"},
    };
    for (const Case& c : cases) {
        PromptedConsole p(c.keys);
        EXPECT_EQ(p.console.ReadLine(), c.line) << c.name;
    }
}

TEST(LineInputTest, EchoesAtTheCursorAndEndsAtTheStartOfTheNextRow) {
    PromptedConsole p(U"abc\bd\r");
    p.console.ReadLine();
    EXPECT_EQ(Row(p.console, 2).substr(0, 20), "> abd               ");
    EXPECT_EQ(p.console.Screen().CursorRow(), 3);
    EXPECT_EQ(p.console.Screen().CursorColumn(), 1);
}

TEST(LineInputTest, BackspaceErasesAcrossAWrappedRow) {
    // 18 characters fill row 2 after the prompt; the 19th wraps onto row 3.
    PromptedConsole p(U"abcdefghijklmnopqrs\b\b\r");
    // The first backspace takes the s from row 3, the second has to go back to column 20 of row 2
    // for the r; 17 characters remain.
    EXPECT_EQ(p.console.ReadLine(), "abcdefghijklmnopq");
    EXPECT_EQ(Row(p.console, 2).substr(0, 20), "> abcdefghijklmnopq ");
    EXPECT_EQ(Row(p.console, 3).substr(0, 20), std::string(20, ' '));
}

TEST(LineInputTest, EnterOnTheLastRowScrollsTheWindow) {
    MemoryConsole console(U"x\r");
    console.SetWindow(1, 2, 20, 4);
    // Fills all three rows of the window, so Enter on row 4 pushes "one" out at the top.
    console.Write("one\r\ntwo\r\n> ");
    console.ReadLine();
    EXPECT_EQ(Row(console, 2).substr(0, 5), "two  ");
    EXPECT_EQ(Row(console, 3).substr(0, 5), "> x  ");
    EXPECT_EQ(console.Screen().CursorRow(), 4);
}

TEST(LineInputTest, TakesAtMost126Characters) {
    // Four more than fit: they are dropped, and Enter still ends the line.
    std::u32string keys(130, U'a');
    keys += U"\r";
    MemoryConsole console(keys);
    EXPECT_EQ(console.ReadLine(), std::string(126, 'a'));
}

TEST(LineInputTest, CtrlDAndCtrlFBringBackThePreviousLine) {
    // Two Ctrl-D bring back "he", X takes the place of the first l, and Ctrl-F brings the
    // remaining "lo". The result is the previous line for the third call, where Ctrl-F brings it
    // back whole.
    PromptedConsole p(
        U"hello\r\x04\x04"
        U"X\x06\r\x06\r");
    EXPECT_EQ(p.console.ReadLine(), "hello");
    EXPECT_EQ(p.console.ReadLine(), "heXlo") << "Ctrl-D takes the character at the same place";
    EXPECT_EQ(p.console.ReadLine(), "heXlo");
    // The third line was typed on row 4, and its Enter scrolled it up to row 3.
    EXPECT_EQ(Row(p.console, 3).substr(0, 5), "heXlo");
}

TEST(LineInputTest, CtrlCWritesCaretCAndEndsWithStatus255) {
    PromptedConsole p(
        U"ab\x03"
        U"cd\r");
    try {
        p.console.ReadLine();
        FAIL() << "Ctrl-C must end the program";
    } catch (const MemoryConsole::ProgramExit& exit) {
        EXPECT_EQ(exit.status, 255);
    }
    // The blank after ^C shows that the keys behind Ctrl-C were not echoed.
    EXPECT_EQ(Row(p.console, 2).substr(0, 7), "> ab^C ");
    EXPECT_EQ(p.console.Screen().CursorRow(), 3);
    EXPECT_EQ(p.console.Screen().CursorColumn(), 1);
}

TEST(LineInputTest, BreakPendingDuringOutputEndsAtTheNextWrite) {
    MemoryConsole console(U"");
    // The condition comes true with the second write, which still completes; the third ends the
    // program before "three" appears.
    console.BreakWhen([](const TextScreen& s) { return s.RowText(1).find("two") != std::string::npos; });
    console.Write("one ");
    console.Write("two ");
    EXPECT_THROW(console.Write("three"), MemoryConsole::ProgramExit);
    EXPECT_EQ(console.Screen().RowText(1).substr(0, 12), "one two ^C  ");
}

}  // namespace
}  // namespace console
