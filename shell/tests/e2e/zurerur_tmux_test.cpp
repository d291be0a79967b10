// Zurerur on the real rhyme data in a real terminal (tmux), as a user sees
// it: the title screen, the windows at start-up, a rhyme request, a word
// that is not found, clicks before and after the shell, and leaving with
// Alt-X; and what the user meets at the edges: a file-size limit, a
// printer that lingers, a hang-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "text.h"
#include "tmux_session.h"

namespace {

class ZurerurInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        // tmux sets TERM in the pane itself, so the command sets the one wanted.
        const std::string command = std::string("cd '") + tmux.dir() + "' && TERM=" + term() + " exec '" +
                                    ZURERUR_PATH + "' '" + RHYME_DATA_DIR + "'";
        ASSERT_TRUE(tmux.start(command, 80, 25, {"TERM=" + term(), "COMSPEC=/bin/sh"}));
        ASSERT_TRUE(tmux.waitForText("Tavin Zurerur Dictionary   1.0")) << tmux.text();
    }
    virtual std::string term() const { return "tmux-256color"; }
    std::vector<std::string> rows() {
        std::vector<std::string> lines;
        std::string text = tmux.text();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    TmuxSession tmux;
};

TEST_F(ZurerurInTmux, StartsWithTheTitleThenTheDesktopWithItsWindows) {
    const std::string title = tmux.text();
    EXPECT_NE(title.find("DOS version"), std::string::npos);
    EXPECT_NE(title.find("Continue"), std::string::npos);
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Rhyme ────┐")) << tmux.text();
    const std::vector<std::string> lines = rows();
    ASSERT_GE(lines.size(), 25u);
    EXPECT_EQ(lines[0].rfind("    File      Edit      Search      Rhyme      Windows", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("Untitled"), std::string::npos);
    EXPECT_NE(lines[1].find("3═[↑]═╗"), std::string::npos) << lines[1];
    EXPECT_NE(lines[17].find("Untitled"), std::string::npos) << lines[17];
    EXPECT_EQ(lines[24].rfind("  F1 Help  F4 Rhyme   F6 Previous window   F7 Next window   F10 Menu", 0), 0u)
        << lines[24];
}

TEST_F(ZurerurInTmux, F4ShowsTheRhymesOfARealWordAndExplainsOneNotFound) {
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Untitled"));
    tmux.sendKeys({"F4"});
    ASSERT_TRUE(tmux.waitForText("Enter word to rhyme")) << tmux.text();
    tmux.sendKeys({"moon", "Enter"}, false);
    ASSERT_TRUE(tmux.waitForText("Rhyme [↑]")) << tmux.text();
    EXPECT_NE(tmux.text().find(" 1:1 "), std::string::npos) << tmux.text();
    // The list is longer than the window: find a word further down in it.
    tmux.sendKeys({"M-a", "f"});
    ASSERT_TRUE(tmux.waitForText("Text to find")) << tmux.text();
    tmux.sendKeys({"spoon", "Enter"});
    ASSERT_TRUE(tmux.waitForText("spoon")) << tmux.text();

    tmux.sendKeys({"F4"});
    ASSERT_TRUE(tmux.waitForText("Enter word to rhyme"));
    tmux.sendKeys({"xqzv", "Enter"});
    ASSERT_TRUE(tmux.waitForText("Rhyme word not found.")) << tmux.text();
    EXPECT_NE(tmux.text().find(" xqzv "), std::string::npos) << "titled with the word";
    tmux.sendKeys({"M-h"});
    ASSERT_TRUE(tmux.waitForText("sequestrate")) << tmux.text();
    tmux.sendKeys({"Escape"});
    ASSERT_TRUE(tmux.waitFor([&] { return tmux.text().find("sequestrate") == std::string::npos; }));
}

// A left click as an xterm sends it (SGR coordinates, counted from 1).
std::string Click(int x, int y) {
    const std::string at = std::to_string(x + 1) + ";" + std::to_string(y + 1);
    return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
}

TEST_F(ZurerurInTmux, ClicksSelectWindowsBeforeAndAfterTheShell) {
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Untitled"));
    auto active = [&](int row, const char* number) {
        return tmux.waitFor([&] {
            const std::vector<std::string> lines = rows();
            return lines.size() > static_cast<std::size_t>(row) &&
                   lines[row].find(std::string(number) + "═[↑]═╗") != std::string::npos;
        });
    };
    tmux.sendBytes(Click(10, 19));
    ASSERT_TRUE(active(17, "2")) << tmux.text();
    // File, DOS shell, by mouse; the shell ends at once.
    tmux.sendBytes(Click(5, 0));
    ASSERT_TRUE(tmux.waitForText("DOS shell")) << tmux.text();
    tmux.sendBytes(Click(7, 10));
    ASSERT_TRUE(tmux.waitForText("Type EXIT to return")) << tmux.text();
    tmux.sendKeys({"exit"}, true);
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Rhyme ────┐")) << tmux.text();
    tmux.sendBytes(Click(10, 3));
    EXPECT_TRUE(active(1, "3")) << tmux.text();
    tmux.sendBytes(Click(10, 19));
    EXPECT_TRUE(active(17, "2")) << tmux.text();
}

// The same keys in the terminals users run it in.
class ZurerurKeysInTmux : public ZurerurInTmux, public ::testing::WithParamInterface<const char*> {
protected:
    std::string term() const override { return GetParam(); }
    // The word on a row of the Rhyme window, whose text starts in column
    // 64; the row holds box-drawing characters before it, so columns are
    // counted in characters, not bytes.
    std::string rhymeOnRow(int y) {
        const std::vector<std::string> lines = rows();
        if (static_cast<std::size_t>(y) >= lines.size()) return {};
        const std::string& row = lines[static_cast<std::size_t>(y)];
        std::size_t at = 0;
        for (int column = 0; column < 64 && at < row.size(); ++column) at += DecodeChar(row, at).len;
        return row.substr(at, row.find(' ', at) - at);
    }
};

TEST_P(ZurerurKeysInTmux, ShiftF4RhymesTheWordWrittenAndAltEnterTakesTheRhyme) {
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Untitled"));
    tmux.sendKeys({"I went out on a date"}, true);
    ASSERT_TRUE(tmux.waitForText("I went out on a date"));
    tmux.sendKeys({"S-F4"});
    ASSERT_TRUE(tmux.waitForText("Enter word to rhyme")) << tmux.text();
    EXPECT_NE(tmux.text().find("   date "), std::string::npos) << "the box offers the word\n" << tmux.text();
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Rhyme [↑]")) << tmux.text();
    tmux.sendKeys({"Down"});
    ASSERT_TRUE(tmux.waitForText(" 2:1 ")) << tmux.text();
    const std::string second = rhymeOnRow(3);
    ASSERT_FALSE(second.empty()) << tmux.text();
    tmux.sendKeys({"M-Enter"});
    ASSERT_TRUE(tmux.waitForText("I went out on a date " + second + " ")) << tmux.text();

    // With the mouse: a double-click on a rhyme in the list, then Alt-Enter.
    const std::string fifth = rhymeOnRow(6);
    ASSERT_FALSE(fifth.empty()) << tmux.text();
    const std::string press = "\x1b[<0;66;7M", release = "\x1b[<0;66;7m";
    tmux.sendBytes(press + release);
    ASSERT_TRUE(tmux.waitForText("Rhyme [↑]")) << "the click brings the list forward\n" << tmux.text();
    tmux.sendBytes(press + release + press + release);
    tmux.sendKeys({"M-Enter"});
    ASSERT_TRUE(tmux.waitForText("I went out on a date " + second + " " + fifth + " ")) << tmux.text();
}

INSTANTIATE_TEST_SUITE_P(Terminals, ZurerurKeysInTmux, ::testing::Values("tmux-256color", "xterm-256color"),
                         [](const auto& p) {
                             std::string name = p.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST_F(ZurerurInTmux, AltXEndsTheProgramAndGivesTheTerminalBack) {
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Untitled"));
    tmux.sendKeys({"M-x"});
    EXPECT_TRUE(tmux.waitFor([&] {
        return tmux.format("#{pane_dead}") == "1" || tmux.text().find("Untitled") == std::string::npos;
    })) << tmux.text();
}

// Zurerur started by a shell that tells how it ended, with the shell's
// settings (limits, environment) the test asks for.
class ZurerurAtTheEdges : public ::testing::Test {
protected:
    void launch(const std::string& before, const std::vector<std::string>& environment = {}) {
        if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        const std::string command = "cd '" + tmux.dir() + "'; " + before + " '" + ZURERUR_PATH + "' '" +
                                    RHYME_DATA_DIR + "' 2>errors; echo \"ended with $?\"; sleep 60";
        std::vector<std::string> env = environment;
        env.push_back("TERM=tmux-256color");
        ASSERT_TRUE(tmux.start(command, 80, 25, env));
        ASSERT_TRUE(tmux.waitForText("Tavin Zurerur Dictionary   1.0")) << tmux.text();
        tmux.sendKeys({"Enter"});
        ASSERT_TRUE(tmux.waitForText("Untitled")) << tmux.text();
    }
    // Alt-F2 with a name typed into the dialog.
    void open(const std::string& name) {
        tmux.sendKeys({"M-F2"});
        ASSERT_TRUE(tmux.waitForText("Open file")) << tmux.text();
        tmux.sendKeys({name}, true);
        tmux.sendKeys({"Enter"});
        ASSERT_TRUE(tmux.waitForText(tmux.dir() + "/" + name)) << tmux.text();
    }
    // The program's process: the child of the pane's shell.
    std::string programPid() {
        std::string out;
        RunProgram({"pgrep", "-P", tmux.format("#{pane_pid}")}, &out);
        return out.substr(0, out.find('\n'));
    }
    std::string file(const std::string& name) {
        std::ifstream in(tmux.dir() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TmuxSession tmux;
};

TEST_F(ZurerurAtTheEdges, ASaveOverTheFileSizeLimitIsAWriteErrorAndTheFileStays) {
    std::string big;
    for (int i = 0; big.size() < 50000; ++i) big += "line " + std::to_string(i) + " of a long text\r\n";
    launch("ulimit -f 20;");
    std::ofstream(tmux.dir() + "/big.rhy", std::ios::binary) << big;
    open("big.rhy");
    tmux.sendKeys({"new "}, true);
    tmux.sendKeys({"F9"});
    ASSERT_TRUE(tmux.waitForText("Error writing file")) << tmux.text();
    EXPECT_EQ(file("big.rhy"), big) << "the former file is intact";
    tmux.sendKeys({"Enter", "M-x"});
    ASSERT_TRUE(tmux.waitForText("has been modified")) << tmux.text();
    tmux.sendKeys({"n"});
    EXPECT_TRUE(tmux.waitForText("ended with 0")) << "the program ran on: " << tmux.text();
}

TEST_F(ZurerurAtTheEdges, APrintCommandThatLingersDoesNotHoldTheProgram) {
    launch("", {"RHYME_PRINTER=|sleep 20"});
    tmux.sendKeys({"to print"}, true);
    tmux.sendKeys({"M-f", "p"});
    tmux.sendKeys({" and on"}, true);
    EXPECT_TRUE(tmux.waitForText("to print and on", std::chrono::milliseconds(5000))) << tmux.text();
    tmux.sendKeys({"M-x"});
    ASSERT_TRUE(tmux.waitForText("Save untitled file?")) << tmux.text();
    tmux.sendKeys({"n"});
    EXPECT_TRUE(tmux.waitForText("ended with 0", std::chrono::milliseconds(8000)))
        << "the job is waited for a short time only: " << tmux.text();
}

class ZurerurToldToEnd : public ZurerurAtTheEdges, public ::testing::WithParamInterface<int> {};

TEST_P(ZurerurToldToEnd, KeepsEveryModifiedTextInAnEmergencyFile) {
    const int signal = GetParam();
    launch("");
    std::ofstream(tmux.dir() + "/poem.rhy") << "old\n";
    std::ofstream(tmux.dir() + "/poem.rhy.save") << "taken";
    tmux.sendKeys({"untitled words"}, true);
    open("poem.rhy");
    tmux.sendKeys({"new "}, true);
    ASSERT_TRUE(tmux.waitForText("new old")) << tmux.text();
    const std::string pid = programPid();
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(RunProgram({"kill", "-" + std::to_string(signal), pid}, nullptr), 0);
    ASSERT_TRUE(tmux.waitForText("ended with " + std::to_string(128 + signal))) << tmux.text();
    EXPECT_EQ(tmux.format("#{alternate_on}#{mouse_any_flag}"), "00") << "the terminal is given back";
    EXPECT_EQ(file("zurerur.save"), "untitled words");
    EXPECT_EQ(file("poem.rhy.save.1"), "new old\n");
    EXPECT_EQ(file("poem.rhy.save"), "taken");
    EXPECT_EQ(file("poem.rhy"), "old\n");
    struct stat st {};
    ASSERT_EQ(::stat((tmux.dir() + "/zurerur.save").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(file("errors"), "Zurerur: unsaved changes to " + tmux.dir() + "/poem.rhy written to " + tmux.dir() +
                                  "/poem.rhy.save.1\nZurerur: unsaved changes to the untitled text written to " +
                                  tmux.dir() + "/zurerur.save\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, ZurerurToldToEnd, ::testing::Values(SIGHUP, SIGTERM),
                         [](const auto& p) { return std::string(p.param == SIGHUP ? "HangUp" : "Terminate"); });

}  // namespace
