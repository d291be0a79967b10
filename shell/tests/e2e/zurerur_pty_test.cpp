// Zurerur on a pseudo-terminal that says it is an xterm, its output played
// on a terminal emulator: a typed character sends the characters it moved
// and the indicator, and a line down past the bottom has the terminal
// scroll the window's text between margins. And on one that says it is a
// vt100, what a fatal signal leaves on the terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "emulated_screen.h"
#include "pty_program.h"
#include "scratch_dir.h"

namespace {

// Lines of words that differ from line to line.
std::vector<std::string> Verse() {
    static const char* const words[] = {"moon",  "light",  "over",  "silver",  "water", "softly", "falls",
                                        "night", "shadow", "rhyme", "morning", "song",  "drifts"};
    std::vector<std::string> lines;
    unsigned seed = 99;
    for (int n = 0; n < 60; ++n) {
        std::string line;
        while (line.size() < 30) {
            seed = seed * 1103515245u + 12345u;
            line += std::string(line.empty() ? "" : " ") + words[(seed >> 16) % 13];
        }
        lines.push_back(line);
    }
    return lines;
}

std::size_t Sequences(const std::string& bytes) {
    std::size_t n = 0;
    for (char c : bytes) n += c == '\x1b';
    return n;
}

class ZurerurOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream file(dir_ / "verse.rhy");
        for (const std::string& line : verse_) file << line << '\n';
        file.close();
        program_ = std::make_unique<PtyProgram>(std::vector<std::string>{ZURERUR_PATH, RHYME_DATA_DIR}, dir_.str(),
                                                "xterm-256color");
        ASSERT_TRUE(program_->started());
        screen_.write(program_->settle().bytes);
        for (const char* input : {"\r", "\033f", "o", "verse.rhy\r"}) Send(input);
        ASSERT_EQ(screen_.text(1, 2, static_cast<int>(verse_[0].size())), verse_[0]) << screen_.rowText(2);
    }
    PtyReply Send(const std::string& input) {
        PtyReply reply = program_->send(input);
        screen_.write(reply.bytes);
        return reply;
    }
    std::string Keys(char key, int times) {
        std::string input;
        for (int i = 0; i < times; ++i) input += program_->key(key);
        return input;
    }
    // The text the window shows in its row (0 the first).
    std::string Shown(int row) { return screen_.text(1, 2 + row, 40); }

    const std::vector<std::string> verse_ = Verse();
    ScratchDir dir_;
    EmulatedScreen screen_{80, 25};
    std::unique_ptr<PtyProgram> program_;
};

TEST_F(ZurerurOnPty, ATypedCharacterSendsTheCharactersItMovedAndTheIndicator) {
    Send(Keys('B', 4) + Keys('C', 6));
    Send("x");  // the first change also marks the text modified
    const PtyReply reply = Send("y");
    const std::string line = verse_[4].substr(0, 6) + "xy" + verse_[4].substr(6);
    EXPECT_EQ(Shown(4), (line + std::string(40, ' ')).substr(0, 40));
    EXPECT_NE(screen_.rowText(14).find(" 5:9 "), std::string::npos) << screen_.rowText(14);
    // The text's colour, a motion to the indicator, its colour, a motion back.
    EXPECT_EQ(Sequences(reply.bytes), 4u);
    EXPECT_NE(reply.bytes.find("y" + verse_[4].substr(6)), std::string::npos);
    EXPECT_LE(reply.bytes.size(), verse_[4].size() + 30);
}

TEST_F(ZurerurOnPty, ALineDownPastTheBottomScrollsTheTextBetweenMargins) {
    Send(Keys('B', 11));
    for (int line = 12; line < 15; ++line) {
        const PtyReply reply = Send(Keys('B', 1));
        EXPECT_NE(reply.bytes.find("\x1b[?69h"), std::string::npos) << "left and right margins";
        // The scroll, the line that came in, the indicator, the scroll bar's
        // thumb: a small part of what the window's 12 rows of 59 cells take.
        EXPECT_LT(reply.bytes.size(), 12u * 59u / 4u) << reply.bytes;
        for (int row = 0; row < 12; ++row) {
            ASSERT_EQ(Shown(row), (verse_[line - 11 + row] + std::string(40, ' ')).substr(0, 40)) << "row " << row;
        }
    }
    EXPECT_EQ(screen_.text(60, 5, 20), "▒░░│               │") << "beside the window, as it was";
}

TEST(ZurerurOnAnOldTerminal, AFatalSignalGivesTheTerminalBackWithoutPaddingMarks) {
    // vt100's entry asks for padding after cup and sgr0 ("$<5>"), which no
    // terminal of today wants written out.
    ScratchDir dir;
    PtyProgram program({ZURERUR_PATH, RHYME_DATA_DIR}, dir.str(), "vt100");
    ASSERT_TRUE(program.started());
    program.settle();
    program.sendSignal(SIGABRT);  // fatal: the guard writes the restore sequence itself
    const std::string given = program.send("", 300).bytes;
    EXPECT_NE(given.find("\x1b[1;25r"), std::string::npos) << "the whole screen as the scroll region";
    EXPECT_EQ(given.find("$<"), std::string::npos) << given;
}

}  // namespace
