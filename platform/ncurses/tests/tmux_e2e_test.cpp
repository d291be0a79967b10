// termdemo run under tmux: keys typed with send-keys arrive as the PC key
// codes, pastes whole, resizes with the new size; the colours show as they
// should for the terminal's depth; the terminal is given back in its
// normal state however the program ends, and around a shell.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "described_events.h"
#include "event_description.h"
#include "file_bytes.h"
#include "tmux_session.h"

#ifndef TERMDEMO_PATH
#error "TERMDEMO_PATH names the demo program"
#endif

namespace {

using namespace std::chrono_literals;

using described::A;
using described::C;
using described::Char;
using described::Key;
using described::S;

// Each test gets a fresh fixture, so its own tmux session and its own event count. Launch() or
// Start() must come first; the Expect functions then follow the numbered events that the demo
// prints.
class TermDemo : public ::testing::Test {
protected:
    // A skip in SetUp() keeps the test body from running, so no test needs to ask for tmux itself.
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    }

    // termdemo in a wrapper that keeps the terminal's modes before and
    // after it and then shows whatever is typed.
    void Launch(const std::string& term, std::vector<std::string> environment = {}) {
        // The closing cat keeps the pane alive after the demo has ended, so its modes and text can
        // still be read, and -v makes stray control bytes visible. The files before and after hold
        // stty -g output, one string that can be compared as a whole.
        const std::string& d = session_.dir();
        Start("stty -g > " + d + "/before; env TERM=" + term + " " TERMDEMO_PATH "; echo \"status $?\"; stty -g > " +
                  d + "/after; exec cat -v",
              std::move(environment));
    }

    // tmux sets TERM in the pane itself, so the command sets the one wanted.
    void Start(const std::string& command, std::vector<std::string> environment = {}) {
        environment.push_back("LANG=C.UTF-8");
        environment.push_back("SHELL=/bin/sh");
        ASSERT_TRUE(session_.start(command, 100, 30, environment));
        // Keys may be sent only once the demo has drawn its heading; before that the terminal
        // might not yet be in raw mode.
        ASSERT_TRUE(session_.waitForText("termdemo ")) << session_.text();
    }

    // After send, the next event shown must be expected.
    void ExpectEvent(const std::function<void()>& send, const std::string& expected, const std::string& what) {
        send();
        // The number is part of what is expected: it tells a repeated key from the line an earlier
        // one left on the screen, and an event too many shows as a wrong number.
        const std::string line = "#" + std::to_string(++count_) + " " + expected;
        const auto shown = [&] {
            // The whole line: what follows is its end or the blanks before the corner mark.
            const std::string screen = session_.text();
            // The text may first occur as the start of a longer line, so the search goes on after
            // a refused match. Expecting "Resize 90x2" would find "Resize 90x28", see the 8 behind
            // it and refuse.
            for (std::size_t at = screen.find(line); at != std::string::npos; at = screen.find(line, at + 1)) {
                const std::size_t after = at + line.size();
                if (after < screen.size() && (screen[after] == '\n' || screen[after] == ' ')) return true;
            }
            return false;
        };
        if (!session_.waitFor(shown, 5s)) {
            ADD_FAILURE() << what << ": expected " << line << "\n" << session_.text();
            // Go on counting from what arrived, so one fault fails one case.
            const std::string screen = session_.text();
            const std::regex number("#([0-9]+) ");
            // Takes the highest event number on the screen. When #4 was expected but a key made
            // two wrong events, #4 and #5, count_ becomes 5 and the next case rightly expects #6.
            for (std::sregex_iterator it(screen.begin(), screen.end(), number), end; it != end; ++it)
                count_ = std::max(count_, std::stoi((*it)[1]));
        }
    }

    void ExpectKey(const std::string& tmuxKey, const std::string& expected) {
        ExpectEvent([&] { session_.sendKeys({tmuxKey}); }, expected, tmuxKey);
    }

    // The process number as the demo shows it, so a signal goes to the demo and not to the shell
    // around it. Empty when the screen shows none; callers must check that before running kill.
    std::string pid() {
        std::smatch m;
        const std::string screen = session_.text();
        return std::regex_search(screen, m, std::regex("pid ([0-9]+)")) ? m[1].str() : "";
    }

    TmuxSession session_;
    // Number of the last event expected; the demo's first event is #1. A key sent without
    // ExpectEvent() has to be counted by hand.
    int count_ = 0;
};

TEST_F(TermDemo, KeysArriveAsPcKeyCodes) {
    Launch("tmux-256color");
    // A modifier does not always change the key code: S-Up keeps kbUp and only adds S, while C-Up
    // has a code of its own. C-S-F5 has the Ctrl code with both modifiers, and M-x and M-X give
    // the same event.
    const std::pair<const char*, std::string> keys[] = {
        {"F1", Key(kbF1)},
        {"F2", Key(kbF2)},
        {"F5", Key(kbF5)},
        {"F10", Key(kbF10)},
        {"F11", Key(kbF11)},
        {"F12", Key(kbF12)},
        {"S-F1", Key(kbShiftF1, S)},
        {"S-F10", Key(kbShiftF10, S)},
        {"C-F1", Key(kbCtrlF1, C)},
        {"C-F5", Key(kbCtrlF5, C)},
        {"M-F1", Key(kbAltF1, A)},
        {"M-F2", Key(kbAltF2, A)},
        {"M-F3", Key(kbAltF3, A)},
        {"M-F4", Key(kbAltF4, A)},
        {"C-S-F5", Key(kbCtrlF5, C | S)},
        {"Up", Key(kbUp)},
        {"Down", Key(kbDown)},
        {"Left", Key(kbLeft)},
        {"Right", Key(kbRight)},
        {"S-Up", Key(kbUp, S)},
        {"S-Left", Key(kbLeft, S)},
        {"S-Right", Key(kbRight, S)},
        {"C-Up", Key(kbCtrlUp, C)},
        {"C-Down", Key(kbCtrlDown, C)},
        {"C-Left", Key(kbCtrlLeft, C)},
        {"C-Right", Key(kbCtrlRight, C)},
        {"C-S-Left", Key(kbCtrlLeft, C | S)},
        {"M-Up", Key(kbUp, A)},
        {"Home", Key(kbHome)},
        {"End", Key(kbEnd)},
        {"S-Home", Key(kbHome, S)},
        {"S-End", Key(kbEnd, S)},
        {"C-Home", Key(kbCtrlHome, C)},
        {"C-End", Key(kbCtrlEnd, C)},
        {"PPage", Key(kbPgUp)},
        {"NPage", Key(kbPgDn)},
        {"S-PPage", Key(kbPgUp, S)},
        {"C-PPage", Key(kbCtrlPgUp, C)},
        {"C-NPage", Key(kbCtrlPgDn, C)},
        {"IC", Key(kbIns)},
        {"S-IC", Key(kbShiftIns, S)},
        {"C-IC", Key(kbCtrlIns, C)},
        {"DC", Key(kbDel)},
        {"S-DC", Key(kbShiftDel, S)},
        {"C-DC", Key(kbCtrlDel, C)},
        {"M-DC", Key(kbDel, A)},
        {"Tab", Key(kbTab)},
        {"BTab", Key(kbShiftTab, S)},
        {"Enter", Key(kbEnter)},
        {"KPEnter", Key(kbEnter)},
        {"BSpace", Key(kbBack)},
        {"M-BSpace", Key(kbBack, A)},
        {"M-Enter", Key(kbEnter, A)},
        {"Escape", Key(kbEsc)},
        {"M-x", Key(kbAltX, A)},
        {"M-X", Key(kbAltX, A)},
        {"M-f", Key(kbAltF, A)},
        {"M-1", Key(kbAlt1, A)},
        {"M-0", Key(kbAlt0, A)},
        {"M-Space", Key(kbAltSpace, A)},
        {"C-a", Key(kbCtrlA, C)},
        {"C-c", Key(kbCtrlC, C)},
        {"C-h", Key(kbCtrlH, C)},
        {"C-s", Key(kbCtrlS, C)},
        {"C-q", Key(kbCtrlQ, C)},
        {"C-z", Key(kbCtrlZ, C)},
        {"C-Space", Key(0x0300, C)},
        {"a", Char('a')},
        {"Z", Char('Z')},
        {"Space", Char(' ')},
    };
    // Each key is sent only after the event of the one before it has shown. Without that wait,
    // Escape and the key after it could be read together as an Alt key.
    for (const auto& [tmuxKey, expected] : keys) ExpectKey(tmuxKey, expected);
    // Characters beyond ASCII have no PC key code: the code is 0 and the UTF-8 bytes arrive whole,
    // as the text of a single event.
    ExpectEvent([&] { session_.sendKeys({"\xC3\xA9"}, true); }, "Key 0x0000 mods=0x0000 text=\"\xC3\xA9\"", "e acute");
    ExpectEvent([&] { session_.sendKeys({"\xE6\xBC\xA2"}, true); }, "Key 0x0000 mods=0x0000 text=\"\xE6\xBC\xA2\"",
                "a wide character");
}

TEST_F(TermDemo, EscWaitsAsLongAsTheVariableSays) {
    Launch("tmux-256color", {"ZURERUR_ESC_DELAY=1000"});
    // Esc and x as separate writes, well within the second.
    ExpectEvent(
        [&] {
            // Two calls, yet one event is expected: the long delay lets x join the Esc that is
            // still waiting. With a short delay the two could arrive as separate keys.
            session_.sendKeys({"Escape"});
            session_.sendKeys({"x"});
        },
        Key(kbAltX, A), "Esc, then x");
    // A lone Esc is still reported, after its second of waiting, which fits within the five
    // seconds ExpectEvent() allows.
    ExpectKey("Escape", Key(kbEsc));
}

TEST_F(TermDemo, PasteResizeAndMouse) {
    Launch("tmux-256color");
    // The three kinds of line end, LF, CR LF and CR, each become one line feed, the pair not two.
    // The event line shows it escaped, hence the doubled backslash.
    ExpectEvent([&] { session_.paste("one\ntwo\r\nthree\rfour", true, true); }, "Paste \"one\\ntwo\\nthree\\nfour\"",
                "bracketed paste, line feeds kept");
    // Unless told otherwise tmux sends a line feed in a paste as a carriage return; the event must
    // show a line feed all the same.
    ExpectEvent([&] { session_.paste("a\nb", true, false); }, "Paste \"a\\nb\"", "bracketed paste, as tmux sends it");
    ExpectEvent([&] { session_.paste("h\xC3\xA9llo \xE6\xBC\xA2", true, false); },
                "Paste \"h\xC3\xA9llo \xE6\xBC\xA2\"", "pasted UTF-8");

    ExpectEvent([&] { session_.resize(90, 28); }, "Resize 90x28", "resize");
    EXPECT_TRUE(session_.waitForText("termdemo 90x28")) << "size() answers the new size\n" << session_.text();
    // The cursor is waited for separately, since the heading can show before the cursor is back in
    // its place. tmux counts columns and rows from 0.
    EXPECT_TRUE(session_.waitFor([&] { return session_.format("#{cursor_x},#{cursor_y}") == "0,19"; }));

    // Two flags read as one string: reporting of all mouse motion, then SGR coordinates. Both must
    // be on for the sequences below to be what a terminal would send.
    EXPECT_EQ(session_.format("#{mouse_any_flag}#{mouse_sgr_flag}"), "11");
    const std::pair<std::string, std::string> mouse[] = {
        {"\x1b[<0;10;5M", "Mouse Down x=9 y=4 buttons=1 mods=0x0000"},
        {"\x1b[<32;12;6M", "Mouse Move x=11 y=5 buttons=1 mods=0x0000"},
        {"\x1b[<0;12;6m", "Mouse Up x=11 y=5 buttons=0 mods=0x0000"},
        {"\x1b[<65;3;4M", "Mouse WheelDown x=2 y=3 buttons=0 mods=0x0000"},
    };
    // SGR reports count from 1 and events from 0, so 10;5 becomes x=9 y=4. A final M is a press
    // and m a release; 32 added to the button marks motion, and 65 is the wheel turned down.
    for (const auto& [bytes, expected] : mouse) ExpectEvent([&] { session_.sendBytes(bytes); }, expected, expected);
}

// Terminal colour numbers of the PC colours.
constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The chart cell of attribute bg * 16 + fg.
const ScreenCell& ChartCell(const std::vector<std::vector<ScreenCell>>& rows, int bg, int fg) {
    // The chart starts at row 2 and column 6, with three columns for each foreground and the X in
    // the middle one. White on blue, bg 1 and fg 15, is at row 3, column 52. at() throws when the
    // screen is smaller than that, which fails the test.
    return rows.at(static_cast<std::size_t>(2 + bg)).at(static_cast<std::size_t>(6 + fg * 3 + 1));
}

TEST_F(TermDemo, SixteenColoursShowExactly) {
    Launch("tmux-256color");
    const auto rows = session_.cells();
    for (int bg = 0; bg < 16; ++bg)
        for (int fg = 0; fg < 16; ++fg) {
            const ScreenCell& cell = ChartCell(rows, bg, fg);
            EXPECT_EQ(cell.text, "X");
            // PC and terminal numbers have the red and blue bits swapped, while the bright bit
            // stays: PC blue 1 is 4, and light red 12 is 9.
            EXPECT_EQ(cell.fg, kAnsi[fg]) << bg << "," << fg;
            EXPECT_EQ(cell.bg, kAnsi[bg]) << bg << "," << fg;
            // With 16 colours a bright foreground has its own number; bold on top of it could
            // change the colour or the font.
            EXPECT_FALSE(cell.bold || cell.reverse) << bg << "," << fg;
        }
    const std::string screen = session_.text();
    EXPECT_NE(screen.find("Box \u250C\u2500\u252C\u2510\u2554\u2550\u2557 Blocks \u2591\u2592\u2593\u2588 Wide "
                          "\u6F22\u5B57 CP437 \u263A\u2665\u266B\u2302\u2591\u2588\u03B1\u221A"),
              std::string::npos)
        << screen;
    // The line has 29 columns before the first wide character, which fills 29 and 30, so the
    // second starts at 31.
    EXPECT_EQ(rows.at(18).at(29).text, "\u6F22") << "a wide character takes two cells";
    EXPECT_EQ(rows.at(18).at(31).text, "\u5B57");
    // Writing the bottom right cell can make a terminal scroll. Finding the mark there, with the
    // chart rows of the same snapshot in place, shows that it did not.
    EXPECT_EQ(rows.at(29).at(99).text, "\u25E2") << "the last cell of the screen";
    EXPECT_EQ(session_.format("#{cursor_x},#{cursor_y},#{cursor_flag}"), "0,19,1");
}

// With eight colours a bright foreground becomes its dark colour plus bold: yellow, 14, is shown
// as 6, terminal number 3, in bold. A bright background just loses its brightness.
TEST_F(TermDemo, EightColoursShowBrightAsBold) {
    Launch("xterm");
    EXPECT_TRUE(session_.waitForText("8 colours"));
    const auto rows = session_.cells();
    struct Case {
        int bg, fg;
        int shownFg, shownBg;
        bool bold;
    } cases[] = {
        {1, 15, 7, 4, true},   // white on blue
        {1, 14, 3, 4, true},   // yellow on blue
        {7, 0, 0, 7, false},   // black on light grey
        {7, 8, 0, 7, true},    // dark grey on light grey
        {9, 0, 0, 4, false},   // black on light blue: blue
        {15, 7, 0, 7, false},  // light grey on white stays readable
        {0, 7, 7, 0, false},
    };
    for (const Case& c : cases) {
        const ScreenCell& cell = ChartCell(rows, c.bg, c.fg);
        // Light grey on white would come out as 7 on 7 and vanish, so there the foreground must
        // turn black.
        EXPECT_EQ(cell.fg, c.shownFg) << c.bg << "," << c.fg;
        EXPECT_EQ(cell.bg, c.shownBg) << c.bg << "," << c.fg;
        EXPECT_EQ(cell.bold, c.bold) << c.bg << "," << c.fg;
    }
}

TEST_F(TermDemo, MonochromeShowsLightBackgroundsReversed) {
    Launch("xterm-mono");
    EXPECT_TRUE(session_.waitForText("monochrome"));
    const auto rows = session_.cells();
    // ChartCell() takes the background first: this is black on light grey, the next line light
    // grey on black. Brightness of the foreground is shown by bold here too.
    EXPECT_TRUE(ChartCell(rows, 7, 0).reverse);
    EXPECT_FALSE(ChartCell(rows, 0, 7).reverse);
    EXPECT_TRUE(ChartCell(rows, 1, 15).bold);
    EXPECT_FALSE(ChartCell(rows, 1, 7).bold);
}

struct Ending {
    const char* what;
    const char* signal;  // sent with kill, or null for Ctrl-X
    // Null suits a signal that a sanitizer may handle itself, as the status then depends on the
    // build.
    const char* status;  // what the wrapper shows, or null for any
};

// How a failure names the case.
void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.what << (ending.signal ? std::string(" (kill -") + ending.signal + ")" : std::string(" (Ctrl-X)"));
}

class TermDemoEnding : public TermDemo, public ::testing::WithParamInterface<Ending> {};

TEST_P(TermDemoEnding, GivesTheTerminalBack) {
    const Ending& ending = GetParam();
    Launch("tmux-256color");
    // Both modes must be seen on first, or finding them off at the end would prove nothing.
    ASSERT_EQ(session_.format("#{alternate_on}#{mouse_any_flag}"), "11");
    if (ending.signal == nullptr) {
        session_.sendKeys({"C-x"});
    } else {
        const std::string target = pid();
        ASSERT_FALSE(target.empty()) << session_.text();
        ASSERT_EQ(RunProgram({"kill", std::string("-") + ending.signal, target}, nullptr), 0);
    }
    ASSERT_TRUE(session_.waitForText(ending.status ? ending.status : "status ")) << session_.text();
    // The shell creates the file empty before stty fills it, so the wait is for content and not
    // for the file.
    ASSERT_TRUE(session_.waitFor([&] { return !ReadFileBytes(session_.dir() + "/after").empty(); }));
    EXPECT_EQ(ReadFileBytes(session_.dir() + "/after"), ReadFileBytes(session_.dir() + "/before")) << "terminal modes";
    // Alternate screen off, mouse off, cursor visible.
    EXPECT_EQ(session_.format("#{alternate_on}#{mouse_any_flag}#{cursor_flag}"), "001");

    // Bracketed paste is off: the shell after it gets the text alone.
    session_.paste("zz", true, false);
    session_.sendKeys({"Enter"});
    ASSERT_TRUE(session_.waitForText("zz")) << session_.text();
    EXPECT_EQ(session_.text().find("200~"), std::string::npos) << session_.text();
}

// The statuses are 128 plus the signal number, so TERM, 15, gives 143 and HUP, 1, gives 129. The
// first field also becomes the test's name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Endings, TermDemoEnding,
                         ::testing::Values(Ending{"CtrlX", nullptr, "status 0"}, Ending{"Term", "TERM", "status 143"},
                                           Ending{"Hangup", "HUP", "status 129"},
                                           Ending{"Interrupt", "INT", "status 130"},
                                           Ending{"Abort", "ABRT", "status 134"}, Ending{"Segfault", "SEGV", nullptr}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(TermDemo, ShellGetsTheTerminalInItsNormalState) {
    Launch("tmux-256color");
    session_.sendKeys({"C-o"});
    ASSERT_TRUE(session_.waitForText("Type exit to return to termdemo.")) << session_.text();
    EXPECT_TRUE(
        session_.waitFor([&] { return session_.format("#{alternate_on}#{mouse_any_flag}#{cursor_flag}") == "001"; }));
    // Typed into the shell, so stty sees the modes that the shell was given; exit then hands the
    // terminal back to the demo.
    session_.sendKeys({"stty -g > " + session_.dir() + "/during; exit"}, true);
    session_.sendKeys({"Enter"});
    ASSERT_TRUE(session_.waitForText("shell done")) << session_.text();
    EXPECT_EQ(ReadFileBytes(session_.dir() + "/during"), ReadFileBytes(session_.dir() + "/before"));
    EXPECT_EQ(session_.format("#{alternate_on}#{mouse_any_flag}"), "11");
    EXPECT_TRUE(session_.waitForText(" 0     X  X  X")) << "redrawn\n" << session_.text();
    // Sent without ExpectEvent(), so counted here. F3 must then be #2, which also shows that
    // nothing typed into the shell reached the demo as an event.
    count_ = 1;  // Ctrl-O
    ExpectKey("F3", Key(kbF3));
}

TEST_F(TermDemo, StopGivesTheTerminalBackUntilContinued) {
    // A job-control shell, as a user has: the demo stops, the shell runs
    // on, and fg continues the demo in the foreground.
    const std::string& d = session_.dir();
    // set -m turns on job control, so the stopped demo leaves the terminal to the shell, which
    // records the modes and only then runs fg. The status after fg is that of the demo.
    Start("set -m; stty -g > " + d + "/before; " TERMDEMO_PATH "; echo \"stopped $?\"; stty -g > " + d +
          "/after; fg; echo \"status $?\"; exec cat -v");
    const std::string target = pid();
    ASSERT_FALSE(target.empty());
    // The signal is sent with kill because Ctrl-Z reaches the demo as a key in raw mode.
    ASSERT_EQ(RunProgram({"kill", "-TSTP", target}, nullptr), 0);
    ASSERT_TRUE(session_.waitFor([&] { return !ReadFileBytes(d + "/after").empty(); })) << session_.text();
    EXPECT_EQ(ReadFileBytes(d + "/after"), ReadFileBytes(d + "/before")) << "terminal modes while stopped";
    // Nothing is sent: fg itself causes the event. The size is reported although it is still the
    // 100x30 of the start.
    ExpectEvent([] {}, "Resize 100x30", "continued by fg");
    EXPECT_EQ(session_.format("#{alternate_on}#{mouse_any_flag}"), "11");
    ExpectKey("F3", Key(kbF3));
    // An ordinary end after the stop: status 0 shows that the continued demo still leaves its loop
    // in order.
    session_.sendKeys({"C-x"});
    EXPECT_TRUE(session_.waitForText("status 0")) << session_.text();
}

}  // namespace
