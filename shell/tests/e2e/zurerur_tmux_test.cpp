// Zurerur on the real rhyme data in a real terminal (tmux), as a user sees
// it: the title screen, the windows at start-up, a rhyme request, a word
// that is not found, and leaving with Alt-X.
#include <gtest/gtest.h>

#include "tmux_session.h"

namespace {

class ZurerurInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
        const std::string command = std::string("cd '") + tmux.dir() + "' && exec '" + ZURERUR_PATH + "' '" +
                                    RHYME_DATA_DIR + "'";
        ASSERT_TRUE(tmux.start(command, 80, 25, {"TERM=tmux-256color", "COMSPEC=/bin/sh"}));
        ASSERT_TRUE(tmux.waitForText("Tavin Zurerur Dictionary   1.0")) << tmux.text();
    }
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
            return lines.size() > static_cast<std::size_t>(row) && lines[row].find(std::string(number) + "═[↑]═╗") != std::string::npos;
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

TEST_F(ZurerurInTmux, AltXEndsTheProgramAndGivesTheTerminalBack) {
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Untitled"));
    tmux.sendKeys({"M-x"});
    EXPECT_TRUE(tmux.waitFor([&] { return tmux.format("#{pane_dead}") == "1" || tmux.text().find("Untitled") == std::string::npos; }))
        << tmux.text();
}

}  // namespace
