// Zurerur on the real rhyme data in a real terminal (tmux), as a user sees
// it: the title screen, the windows at start-up, a rhyme request, a word
// that is not found, near rhymes, the meter, clicks before and after the
// shell, and leaving with Alt-X; and what the user meets at the edges: a
// file-size limit, a printer that lingers, a hang-up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_bytes.h"
#include "text.h"
#include "tmux_session.h"

namespace {

// Holds one terminal session per test, a pane of 80 columns by 25 rows. SetUp leaves the program
// on its title screen, so a test begins by sending Enter and waiting for a window. Keys and screen
// are not in step: a test sends, then waits for text that proves the keys were handled, and only
// then reads rows.
class ZurerurInTmux : public ::testing::Test {
protected:
    // A skip or a failed assertion in here keeps the test body from running. The command uses
    // exec, so the program replaces the pane's shell and its end is the end of the pane's process,
    // which the Alt-X test relies on.
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        // tmux sets TERM in the pane itself, so the command sets the one wanted.
        const std::string command = std::string("cd '") + tmux_.dir() + "' && TERM=" + Term() + " exec '" +
                                    ZURERUR_PATH + "' '" + RHYME_DATA_DIR + "'";
        ASSERT_TRUE(tmux_.start(command, 80, 25, {"TERM=" + Term(), "COMSPEC=/bin/sh"}));
        ASSERT_TRUE(tmux_.waitForText("Tavin Zurerur Dictionary   1.0")) << tmux_.text();
    }
    // SetUp calls this, not the constructor, so an override in a derived fixture is already in
    // force when the command is put together.
    virtual std::string Term() const { return "tmux-256color"; }
    // Takes a new picture of the screen with each call, so two calls may see different states. A
    // row counts only when a newline ends it; text after the last newline is dropped. Row 0 is the
    // menu bar and row 24 the status line.
    std::vector<std::string> Rows() {
        std::vector<std::string> lines;
        std::string text = tmux_.text();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    // The word that starts in column x of row y; the row may hold
    // box-drawing characters before it, so columns are counted in
    // characters, not bytes.
    std::string WordAt(int x, int y) {
        // A row that is not there gives an empty word. So does a column past the end of the row,
        // where the offset stops at the row's size, and a column that holds a space. A box-drawing
        // character moves the offset by its three UTF-8 bytes but counts as one column. Without a
        // space after the word, the rest of the row is taken.
        const std::vector<std::string> lines = Rows();
        if (static_cast<std::size_t>(y) >= lines.size()) return {};
        const std::string& row = lines[static_cast<std::size_t>(y)];
        std::size_t at = 0;
        for (int column = 0; column < x && at < row.size(); ++column) at += DecodeChar(row, at).len;
        return row.substr(at, row.find(' ', at) - at);
    }
    // The word on a row of the Rhyme window, whose text starts in column 64.
    std::string RhymeOnRow(int y) { return WordAt(64, y); }
    // The word in the Rhyme Box's input line.
    std::string InRhymeBox() { return WordAt(36, 16); }
    TmuxSession tmux_;
};

// Reads fixed rows of the 25, so the start-up layout is part of what is tested: the menu in row 0,
// the top frames of the two untitled windows in rows 1 and 17, the status line in row 24.
TEST_F(ZurerurInTmux, StartsWithTheTitleThenTheDesktopWithItsWindows) {
    const std::string title = tmux_.text();
    EXPECT_NE(title.find("DOS version"), std::string::npos);
    EXPECT_NE(title.find("Continue"), std::string::npos);
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Rhyme ────┐")) << tmux_.text();
    const std::vector<std::string> lines = Rows();
    ASSERT_GE(lines.size(), 25u);
    // rfind with position 0 can match at the start of the row and nowhere else, so comparing with
    // 0 means "begins with".
    EXPECT_EQ(lines[0].rfind("    File      Edit      Search      Rhyme      Windows", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("Untitled"), std::string::npos);
    // The double line with the arrow marks the active window, so this also says that window 3, the
    // upper one, has the focus at the start.
    EXPECT_NE(lines[1].find("3═[↑]═╗"), std::string::npos) << lines[1];
    EXPECT_NE(lines[17].find("Untitled"), std::string::npos) << lines[17];
    EXPECT_EQ(lines[24].rfind("  F1 Help  F4 Rhyme   F6 Previous window   F7 Next window   F10 Menu", 0), 0u)
        << lines[24];
}

TEST_F(ZurerurInTmux, F4ShowsTheRhymesOfARealWordAndExplainsOneNotFound) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    tmux_.sendKeys({"F4"});
    ASSERT_TRUE(tmux_.waitForText("Enter word to rhyme")) << tmux_.text();
    // The word and the key name go in one call here. Calls that pass true carry nothing but text
    // to type, and key names such as Enter go in calls without it.
    tmux_.sendKeys({"moon", "Enter"}, false);
    ASSERT_TRUE(tmux_.waitForText("Rhyme [↑]")) << tmux_.text();
    EXPECT_NE(tmux_.text().find(" 1:1 "), std::string::npos) << tmux_.text();
    // The list is longer than the window: find a word further down in it.
    tmux_.sendKeys({"M-a", "f"});
    ASSERT_TRUE(tmux_.waitForText("Text to find")) << tmux_.text();
    tmux_.sendKeys({"spoon", "Enter"});
    ASSERT_TRUE(tmux_.waitForText("spoon")) << tmux_.text();

    tmux_.sendKeys({"F4"});
    ASSERT_TRUE(tmux_.waitForText("Enter word to rhyme"));
    tmux_.sendKeys({"xqzv", "Enter"});
    ASSERT_TRUE(tmux_.waitForText("Rhyme word not found.")) << tmux_.text();
    EXPECT_NE(tmux_.text().find(" xqzv "), std::string::npos) << "titled with the word";
    tmux_.sendKeys({"M-h"});
    ASSERT_TRUE(tmux_.waitForText("sequestrate")) << tmux_.text();
    tmux_.sendKeys({"Escape"});
    // The key is handled some time after it is sent, so text that must vanish is waited for too; a
    // single look could still find the former screen.
    ASSERT_TRUE(tmux_.waitFor([&] { return tmux_.text().find("sequestrate") == std::string::npos; }));
}

TEST_F(ZurerurInTmux, UpUpInTheRhymeBoxOffersTheEndWordOfTheFirstLineOfTheStanza) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    const std::vector<std::string> stanza = {"The evening sky was grey,", "the wind began to blow;",
                                             "I walked the lonely way", "across the fields of snow."};
    for (const std::string& line : stanza) {
        tmux_.sendKeys({line}, true);
        tmux_.sendKeys({"Enter"});
    }
    ASSERT_TRUE(tmux_.waitForText(stanza.back())) << tmux_.text();
    tmux_.sendKeys({"Up", "Up", "End"});  // the end of the third line
    ASSERT_TRUE(tmux_.waitForText(" 3:24 ")) << tmux_.text();
    tmux_.sendKeys({"S-F4"});
    ASSERT_TRUE(tmux_.waitForText("Enter word to rhyme")) << tmux_.text();
    ASSERT_TRUE(tmux_.waitFor([&] { return InRhymeBox() == "way"; })) << tmux_.text();
    tmux_.sendKeys({"Up"});
    ASSERT_TRUE(tmux_.waitFor([&] { return InRhymeBox() == "blow"; })) << tmux_.text();
    tmux_.sendKeys({"Up"});
    ASSERT_TRUE(tmux_.waitFor([&] { return InRhymeBox() == "grey"; })) << tmux_.text();
    tmux_.sendKeys({"Enter"});
    // The list of grey, the one that rhymes with way as well.
    auto listed = [&](const char* word) {
        // Looks through the text rows of the Rhyme window. The screen is read again for every row,
        // so this belongs inside a wait that can repeat it while the list is still being drawn.
        for (int y = 2; y < 23; ++y)
            if (RhymeOnRow(y) == word) return true;
        return false;
    };
    ASSERT_TRUE(tmux_.waitFor([&] { return listed("day") && listed("say"); })) << tmux_.text();
    // "snow" rhymes with "blow", the word the box offered one step earlier, so its absence shows
    // that the last offer was the one used. It is checked after "day" and "say" have appeared,
    // since a list not yet drawn would lack it as well.
    EXPECT_FALSE(listed("snow")) << tmux_.text();
}

TEST_F(ZurerurInTmux, F5ListsNearRhymesAfterTheOwnListOfAWordTheIndexLacks) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    tmux_.sendKeys({"orange"}, true);
    tmux_.sendKeys({"F5"});
    ASSERT_TRUE(tmux_.waitFor([&] { return InRhymeBox() == "orange"; })) << tmux_.text();
    tmux_.sendKeys({"Enter"});
    // The first line of the list stands in screen row 2, below the menu bar and the window's
    // frame. Waiting for it first makes the single looks at the rows below meaningful.
    ASSERT_TRUE(tmux_.waitFor([&] { return RhymeOnRow(2) == "foreign"; })) << tmux_.text();
    EXPECT_EQ(RhymeOnRow(3), "storage");
    EXPECT_EQ(RhymeOnRow(5), "porridge");
    EXPECT_NE(tmux_.text().find(" 1:1 "), std::string::npos) << tmux_.text();

    // Ctrl-F4 in the Rhyme window: the box offers the word asked for last.
    // The index lacks "zucchini": the list that holds it comes first, then
    // an empty line, then the near rhymes.
    tmux_.sendKeys({"C-F4"});
    ASSERT_TRUE(tmux_.waitFor([&] { return InRhymeBox() == "orange"; })) << tmux_.text();
    // The offered word must give way to the typed one; were it kept, the request would be for both
    // words run together and "bikini" would not head the list.
    tmux_.sendKeys({"zucchini"}, true);
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitFor([&] { return RhymeOnRow(2) == "bikini"; })) << tmux_.text();
    tmux_.sendKeys({"C-PgDn"});  // the end of the text
    // 32 words and an empty line, 100 near rhymes and an empty line.
    ASSERT_TRUE(tmux_.waitForText(" 135:1 ")) << tmux_.text();
    tmux_.sendKeys({"C-PgUp"});
    for (int i = 0; i < 34; ++i) tmux_.sendKeys({"Down"});
    ASSERT_TRUE(tmux_.waitForText(" 35:1 ")) << tmux_.text();
    int emptyRow = 0;
    // The screen row of the empty line depends on how far the window scrolled, so it is searched
    // for. The search leaves out the first and last text rows, so that the rows above and below a
    // match can be read, and 0 can stand for "not found".
    for (int y = 3; y < 22 && !emptyRow; ++y)
        if (RhymeOnRow(y).empty()) emptyRow = y;
    ASSERT_NE(emptyRow, 0) << tmux_.text();
    EXPECT_EQ(RhymeOnRow(emptyRow - 1), "Yemeni") << tmux_.text();
    EXPECT_EQ(RhymeOnRow(emptyRow + 1), "guinea") << tmux_.text();
}

// The sonnet's lines have ten syllables each and end in the rhymes trees/breeze, gold/old,
// goes/knows, sand/hand, long/song, hill/still and may/gray. Every new rhyme gets the next letter,
// which makes ABABCDCDEFEFGG.
TEST_F(ZurerurInTmux, F2ShowsTheMeterOfASonnetAndAgainAfterAnEdit) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    const std::vector<std::string> sonnet = {"The morning light comes slowly through the trees,",
                                             "And wakes the quiet river with its gold;",
                                             "The grasses bend beneath a gentle breeze,",
                                             "The fields are green, the hills are dark and old.",
                                             "I walk along the water as it goes,",
                                             "And count the stones that glitter in the sand;",
                                             "A heron waits, and all the meadow knows",
                                             "The patience of a long and steady hand.",
                                             "The day will turn, the shadows will be long,",
                                             "The wind will carry rain across the hill;",
                                             "But now the air is bright with birds and song,",
                                             "And all the world is waiting, warm and still.",
                                             "So let me stand and listen while I may,",
                                             "Before the light has faded into gray."};
    for (const std::string& line : sonnet) {
        tmux_.sendBytes(line);  // as bytes: tmux takes a semicolon at the end for its own
        tmux_.sendKeys({"Enter"});
    }
    tmux_.sendKeys({"C-PgUp"});
    ASSERT_TRUE(tmux_.waitForText(" 1:1 ")) << tmux_.text();
    tmux_.sendKeys({"F2"});
    ASSERT_TRUE(tmux_.waitForText(" Meter ")) << tmux_.text();
    const std::string scheme = "ABABCDCDEFEFGG";
    auto row = [&](std::size_t line) {
        const std::vector<std::string> rows = Rows();
        return rows.size() > line + 2 ? rows[line + 2] : std::string();
    };
    ASSERT_TRUE(tmux_.waitFor([&] { return row(0).rfind("║ 10  A   ", 0) == 0; })) << tmux_.text();
    for (std::size_t i = 0; i < sonnet.size(); ++i) {
        EXPECT_EQ(row(i).rfind(std::string("║ 10  ") + scheme[i] + "   ", 0), 0u) << row(i);
        EXPECT_NE(row(i).find("  " + sonnet[i]), std::string::npos) << row(i);
    }
    EXPECT_NE(tmux_.text().find(" 1:1 "), std::string::npos) << "on the row of the cursor's line";

    // Back in the text, the first line gets two syllables more and another
    // end word, and F2 shows the meter as the text now stands.
    tmux_.sendKeys({"F6"});
    // The meter's title must be gone before more keys are sent: it tells that F6 has reached the
    // text window, where End and the typed word belong.
    ASSERT_TRUE(tmux_.waitFor([&] { return tmux_.text().find(" Meter ") == std::string::npos; })) << tmux_.text();
    tmux_.sendKeys({"End"});
    tmux_.sendKeys({" again"}, true);
    tmux_.sendKeys({"F2"});
    // " again" adds two syllables to ten, hence 12. The first line keeps A, being the first, and
    // "gold" keeps B; "breeze" has lost its partner "trees" and takes the next free letter, C.
    ASSERT_TRUE(tmux_.waitFor([&] { return row(0).rfind("║ 12  A   ", 0) == 0; })) << tmux_.text();
    EXPECT_NE(row(0).find("trees, again"), std::string::npos) << row(0);
    EXPECT_EQ(row(2).rfind("║ 10  C   ", 0), 0u) << "breeze rhymes with no line above now: " << row(2);
}

// A left click as an xterm sends it (SGR coordinates, counted from 1).
std::string Click(int x, int y) {
    // x and y are counted from 0, as the rows and columns of the screen are elsewhere in the
    // tests. The final M is the press and the final m the release, both of button 0: Click(5, 0)
    // presses and releases at 6;1.
    const std::string at = std::to_string(x + 1) + ";" + std::to_string(y + 1);
    return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
}

TEST_F(ZurerurInTmux, ClicksSelectWindowsBeforeAndAfterTheShell) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    // Waits until the top frame in the given row carries this window number with the double line
    // of an active window. The upper window, 3, has its frame in row 1 and the lower one, 2, in
    // row 17.
    auto active = [&](int row, const char* number) {
        return tmux_.waitFor([&] {
            const std::vector<std::string> lines = Rows();
            return lines.size() > static_cast<std::size_t>(row) &&
                   lines[row].find(std::string(number) + "═[↑]═╗") != std::string::npos;
        });
    };
    tmux_.sendBytes(Click(10, 19));
    ASSERT_TRUE(active(17, "2")) << tmux_.text();
    // File, DOS shell, by mouse; the shell ends at once.
    tmux_.sendBytes(Click(5, 0));
    ASSERT_TRUE(tmux_.waitForText("DOS shell")) << tmux_.text();
    tmux_.sendBytes(Click(7, 10));
    ASSERT_TRUE(tmux_.waitForText("Type EXIT to return")) << tmux_.text();
    tmux_.sendKeys({"exit"}, true);
    tmux_.sendKeys({"Enter"});
    // The clicks below must wait for the desktop to be back; bytes sent earlier would be read by
    // the shell. They also need the program to have turned mouse reporting on again after the
    // shell ended.
    ASSERT_TRUE(tmux_.waitForText("Rhyme ────┐")) << tmux_.text();
    tmux_.sendBytes(Click(10, 3));
    EXPECT_TRUE(active(1, "3")) << tmux_.text();
    tmux_.sendBytes(Click(10, 19));
    EXPECT_TRUE(active(17, "2")) << tmux_.text();
}

// The same keys in the terminals users run it in.
class ZurerurKeysInTmux : public ZurerurInTmux, public ::testing::WithParamInterface<const char*> {
protected:
    // Puts the parameter into both places where SetUp uses the terminal type, the command line and
    // the session's environment.
    std::string Term() const override { return GetParam(); }
};

TEST_P(ZurerurKeysInTmux, ShiftF4RhymesTheWordWrittenAndAltEnterTakesTheRhyme) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    tmux_.sendKeys({"I went out on a date"}, true);
    ASSERT_TRUE(tmux_.waitForText("I went out on a date"));
    tmux_.sendKeys({"S-F4"});
    ASSERT_TRUE(tmux_.waitForText("Enter word to rhyme")) << tmux_.text();
    EXPECT_NE(tmux_.text().find("   date "), std::string::npos) << "the box offers the word\n" << tmux_.text();
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Rhyme [↑]")) << tmux_.text();
    tmux_.sendKeys({"Down"});
    ASSERT_TRUE(tmux_.waitForText(" 2:1 ")) << tmux_.text();
    const std::string second = RhymeOnRow(3);
    ASSERT_FALSE(second.empty()) << tmux_.text();
    // The line was typed without a space at its end, so the text waited for also shows that a
    // space is put between "date" and the rhyme.
    tmux_.sendKeys({"M-Enter"});
    ASSERT_TRUE(tmux_.waitForText("I went out on a date " + second + " ")) << tmux_.text();

    // With the mouse: a double-click on a rhyme in the list, then Alt-Enter.
    const std::string fifth = RhymeOnRow(6);
    ASSERT_FALSE(fifth.empty()) << tmux_.text();
    // Column 66 and row 7, counted from 1, are column 65 and row 6 counted from 0: the second
    // character of the fifth rhyme, whose word starts in column 64.
    const std::string press = "\x1b[<0;66;7M", release = "\x1b[<0;66;7m";
    tmux_.sendBytes(press + release);
    ASSERT_TRUE(tmux_.waitForText("Rhyme [↑]")) << "the click brings the list forward\n" << tmux_.text();
    // Both clicks go out in one piece, so that they follow closely enough to count as a
    // double-click. The single click before them was waited for, as it had to bring the list
    // forward first.
    tmux_.sendBytes(press + release + press + release);
    tmux_.sendKeys({"M-Enter"});
    ASSERT_TRUE(tmux_.waitForText("I went out on a date " + second + " " + fifth + " ")) << tmux_.text();
}

INSTANTIATE_TEST_SUITE_P(Terminals, ZurerurKeysInTmux, ::testing::Values("tmux-256color", "xterm-256color"),
                         [](const auto& p) {
                             // GoogleTest takes only letters, digits and underscores in the name
                             // of a parameter, so tmux-256color becomes tmux_256color.
                             std::string name = p.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST_F(ZurerurInTmux, AltXEndsTheProgramAndGivesTheTerminalBack) {
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Untitled"));
    tmux_.sendKeys({"M-x"});
    EXPECT_TRUE(tmux_.waitFor([&] {
        // The program is the pane's own process, so tmux may keep the dead pane or the screen may
        // simply lose the window's title; either one counts as the end. Nothing was typed, so no
        // question about saving stands in between.
        return tmux_.format("#{pane_dead}") == "1" || tmux_.text().find("Untitled") == std::string::npos;
    })) << tmux_.text();
}

// Zurerur started by a shell that tells how it ended, with the shell's
// settings (limits, environment) the test asks for.
class ZurerurAtTheEdges : public ::testing::Test {
protected:
    // The text in before is put straight in front of the program's path, so it must end in a
    // separator such as ";" or "&&", or be a command that runs another. There is no exec here: the
    // shell stays as the parent, prints the exit status, and sleeps so that the pane stays open to
    // be read.
    void Launch(const std::string& before, const std::vector<std::string>& environment = {}) {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        const std::string command = "cd '" + tmux_.dir() + "'; " + before + " '" + ZURERUR_PATH + "' '" +
                                    RHYME_DATA_DIR + "' 2>errors; echo \"ended with $?\"; sleep 60";
        std::vector<std::string> env = environment;
        env.push_back("TERM=tmux-256color");
        ASSERT_TRUE(tmux_.start(command, 80, 25, env));
        ASSERT_TRUE(tmux_.waitForText("Tavin Zurerur Dictionary   1.0")) << tmux_.text();
        tmux_.sendKeys({"Enter"});
        ASSERT_TRUE(tmux_.waitForText("Untitled")) << tmux_.text();
    }
    // Alt-F2 with a name typed into the dialog.
    void Open(const std::string& name) {
        tmux_.sendKeys({"M-F2"});
        ASSERT_TRUE(tmux_.waitForText("Open file")) << tmux_.text();
        tmux_.sendKeys({name}, true);
        tmux_.sendKeys({"Enter"});
        // The bare name is on the screen as soon as it is typed into the dialog, so the wait is
        // for the full path, which shows that the file's window is there.
        ASSERT_TRUE(tmux_.waitForText(tmux_.dir() + "/" + name)) << tmux_.text();
    }
    // The program's process: the child of the pane's shell.
    std::string ProgramPid() {
        // pgrep prints one process number per line and the first is taken. Without a child the
        // result is empty, which callers must rule out before they pass it to kill.
        std::string out;
        RunProgram({"pgrep", "-P", tmux_.format("#{pane_pid}")}, &out);
        return out.substr(0, out.find('\n'));
    }
    std::string File(const std::string& name) { return ReadFileBytes(tmux_.dir() + "/" + name); }
    TmuxSession tmux_;
};

TEST_F(ZurerurAtTheEdges, ASaveOverTheFileSizeLimitIsAWriteErrorAndTheFileStays) {
    std::string big;
    for (int i = 0; big.size() < 50000; ++i) big += "line " + std::to_string(i) + " of a long text\r\n";
    // The limit is counted in blocks of 512 or 1024 bytes, depending on the shell, so it is 10240
    // or 20480 bytes, well below the 50000 of the text. It binds the pane's shell and its
    // children, not the test, which can still write the file in full.
    Launch("ulimit -f 20;");
    std::ofstream(tmux_.dir() + "/big.rhy", std::ios::binary) << big;
    Open("big.rhy");
    tmux_.sendKeys({"new "}, true);
    tmux_.sendKeys({"F9"});
    ASSERT_TRUE(tmux_.waitForText("Error writing file")) << tmux_.text();
    EXPECT_EQ(File("big.rhy"), big) << "the former file is intact";
    tmux_.sendKeys({"Enter", "M-x"});
    ASSERT_TRUE(tmux_.waitForText("has been modified")) << tmux_.text();
    tmux_.sendKeys({"n"});
    // Writing past the limit raises SIGXFSZ, which ends a process by default; status 0 shows that
    // the program outlived it and left by Alt-X.
    EXPECT_TRUE(tmux_.waitForText("ended with 0")) << "the program ran on: " << tmux_.text();
}

TEST_F(ZurerurAtTheEdges, APrintCommandThatLingersDoesNotHoldTheProgram) {
    Launch("", {"RHYME_PRINTER=|sleep 20"});
    tmux_.sendKeys({"to print"}, true);
    tmux_.sendKeys({"M-f", "p"});
    tmux_.sendKeys({" and on"}, true);
    // The print command runs for 20 seconds. The text has to appear within 5 and the program has
    // to end within 8, so neither wait could succeed if the program sat out the job.
    EXPECT_TRUE(tmux_.waitForText("to print and on", std::chrono::milliseconds(5000))) << tmux_.text();
    tmux_.sendKeys({"M-x"});
    ASSERT_TRUE(tmux_.waitForText("Save untitled file?")) << tmux_.text();
    tmux_.sendKeys({"n"});
    EXPECT_TRUE(tmux_.waitForText("ended with 0", std::chrono::milliseconds(8000)))
        << "the job is waited for a short time only: " << tmux_.text();
}

TEST_F(ZurerurAtTheEdges, AFolderRemovedFromOutsideStaysWhereNamesAreTakenNotTheRoot) {
    Launch("mkdir gone && cd gone &&");
    // The program is already running in this folder, so from here on its working directory has no
    // path that leads to it.
    std::filesystem::remove_all(tmux_.dir() + "/gone");
    tmux_.sendKeys({"verse"}, true);
    tmux_.sendKeys({"M-f", "a"});
    ASSERT_TRUE(tmux_.waitForText("Save file as")) << tmux_.text();
    EXPECT_NE(tmux_.text().find("/gone/*.Rhy"), std::string::npos) << "the folder, not the root\n" << tmux_.text();
    tmux_.sendKeys({"rel"}, true);
    tmux_.sendKeys({"Enter"});
    ASSERT_TRUE(tmux_.waitForText("Cannot open directory")) << tmux_.text();
    EXPECT_NE(tmux_.text().find("such file or directory."), std::string::npos) << tmux_.text();
}

TEST_F(ZurerurAtTheEdges, StartedInAFolderTheSystemCannotTellANameTypedIsReportedNotTakenFromTheRoot) {
    // A path longer than PATH_MAX below a folder that cannot be read.
    const std::string level(201, 'd');
    // Each level adds 202 bytes with its slash, so 22 levels make 4444, more than the 4096 of
    // PATH_MAX on Linux. Mode 300 allows entering the outer folder but not listing it, so the path
    // cannot be found by walking upwards either. The mode is set last, after the levels are made.
    std::string before = "mkdir locked && cd locked && for i in $(seq 22); do mkdir " + level + " && cd " + level +
                         " || exit; done && chmod 300 '" + tmux_.dir() + "/locked' && ";
    // Root reads any folder; without these it is bound as others are.
    if (::geteuid() == 0) before += "setpriv --bounding-set -dac_override,-dac_read_search,-fowner";
    Launch(before);
    tmux_.sendKeys({"M-F2"});
    ASSERT_TRUE(tmux_.waitForText("Open file")) << tmux_.text();
    tmux_.sendKeys({"deep.Rhy"}, true);
    tmux_.sendKeys({"Enter"});
    // The name is reported just as it was typed, with no folder in front; a slash before it would
    // mean it had been looked for in the root.
    ASSERT_TRUE(tmux_.waitForText("Error reading file deep.Rhy.")) << tmux_.text();
    tmux_.sendKeys({"Enter"});
    EXPECT_TRUE(tmux_.waitFor([&] { return tmux_.text().find("deep.Rhy") == std::string::npos; })) << tmux_.text();
    // Gives back the right to list the folder, which removing its contents needs.
    std::filesystem::permissions(tmux_.dir() + "/locked", std::filesystem::perms::owner_all);
}

class ZurerurToldToEnd : public ZurerurAtTheEdges, public ::testing::WithParamInterface<int> {};

TEST_P(ZurerurToldToEnd, KeepsEveryModifiedTextInAnEmergencyFile) {
    const int signal = GetParam();
    Launch("ulimit -c 0;");  // SIGQUIT would leave a core
    std::ofstream(tmux_.dir() + "/poem.rhy") << "old\n";
    // The first choice of emergency name is taken beforehand, so the text of poem.rhy has to go to
    // poem.rhy.save.1 and this file has to stay as it is.
    std::ofstream(tmux_.dir() + "/poem.rhy.save") << "taken";
    tmux_.sendKeys({"untitled words"}, true);
    Open("poem.rhy");
    tmux_.sendKeys({"new "}, true);
    // Both texts must have reached the program before the signal; keys still on their way would be
    // missing from the emergency files.
    ASSERT_TRUE(tmux_.waitForText("new old")) << tmux_.text();
    const std::string pid = ProgramPid();
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(RunProgram({"kill", "-" + std::to_string(signal), pid}, nullptr), 0);
    // A shell reports a child ended by a signal as 128 plus its number, so SIGTERM, 15, gives 143.
    // The emergency files are read after this, when the program can no longer be writing them.
    ASSERT_TRUE(tmux_.waitForText("ended with " + std::to_string(128 + signal))) << tmux_.text();
    EXPECT_EQ(tmux_.format("#{alternate_on}#{mouse_any_flag}"), "00") << "the terminal is given back";
    EXPECT_EQ(File("zurerur.save"), "untitled words\n");
    EXPECT_EQ(File("poem.rhy.save.1"), "new old\n");
    EXPECT_EQ(File("poem.rhy.save"), "taken");
    EXPECT_EQ(File("poem.rhy"), "old\n");
    struct stat st {};
    ASSERT_EQ(::stat((tmux_.dir() + "/zurerur.save").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(File("errors"), "Zurerur: unsaved changes to " + tmux_.dir() + "/poem.rhy written to " + tmux_.dir() +
                                  "/poem.rhy.save.1\nZurerur: unsaved changes to the untitled text written to " +
                                  tmux_.dir() + "/zurerur.save\n");
}

// Every signal that asks a program to end, from a hang-up to a kill -INT
// or -QUIT sent from outside (Ctrl-C in the program is a key).
INSTANTIATE_TEST_SUITE_P(Signals, ZurerurToldToEnd,
                         ::testing::Values(SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU),
                         [](const auto& p) { return std::string(sigabbrev_np(p.param)); });

TEST_F(ZurerurAtTheEdges, AfterAStopAndAContinueFromOutsideItTakesTheTerminalAgainAndRedraws) {
    Launch("");
    tmux_.sendKeys({"a verse"}, true);
    ASSERT_TRUE(tmux_.waitForText("a verse")) << tmux_.text();
    const std::string pid = ProgramPid();
    ASSERT_FALSE(pid.empty());
    // SIGSTOP cannot be caught, so the program gets no chance to put the terminal in order before
    // it stops.
    ASSERT_EQ(RunProgram({"kill", "-STOP", pid}, nullptr), 0);
    // Meanwhile another program has the terminal: its own modes, its text.
    const std::string tty = tmux_.format("#{pane_tty}");
    ASSERT_EQ(RunProgram({"stty", "-F", tty, "sane"}, nullptr), 0);
    std::ofstream(tty) << "\x1b[2J\x1b[Hwritten meanwhile" << std::flush;
    ASSERT_TRUE(tmux_.waitForText("written meanwhile")) << tmux_.text();
    ASSERT_EQ(RunProgram({"kill", "-CONT", pid}, nullptr), 0);
    // Both halves are needed: the foreign text gone means the whole screen was drawn again, and
    // the verse back means the text survived the stop.
    ASSERT_TRUE(tmux_.waitFor([&] {
        const std::string text = tmux_.text();
        return text.find("written meanwhile") == std::string::npos && text.find("a verse") != std::string::npos;
    })) << tmux_.text();
    // The stty call left the terminal collecting whole lines. No Enter is sent here, so the words
    // can show up only if the program has set its own modes again.
    tmux_.sendKeys({" goes on"}, true);
    EXPECT_TRUE(tmux_.waitForText("a verse goes on")) << "each key arrives as it is typed\n" << tmux_.text();
}

}  // namespace
