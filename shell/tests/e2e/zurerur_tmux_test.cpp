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
        // tmux sets TERM in the pane itself, so the command sets the one wanted.
        const std::string command = std::string("cd '") + tmux.dir() + "' && TERM=" + term() + " exec '" +
                                    ZURERUR_PATH + "' '" + RHYME_DATA_DIR + "'";
        ASSERT_TRUE(tmux.start(command, 80, 25, {"TERM=" + term()}));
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
        for (int column = 0; column < 64 && at < row.size(); ++column)
            for (++at; at < row.size() && (static_cast<unsigned char>(row[at]) & 0xC0) == 0x80;) ++at;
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
    EXPECT_TRUE(tmux.waitFor([&] { return tmux.format("#{pane_dead}") == "1" || tmux.text().find("Untitled") == std::string::npos; }))
        << tmux.text();
}

}  // namespace
