// Zurerur on a pseudo-terminal that says it is an xterm, its output played
// on a terminal emulator: a typed character sends the characters it moved
// and the indicator, and a line down past the bottom has the terminal
// scroll the window's text between margins.
#include <gtest/gtest.h>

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
        std::ofstream file(dir / "verse.rhy");
        for (const std::string& line : verse) file << line << '\n';
        file.close();
        program = std::make_unique<PtyProgram>(std::vector<std::string>{ZURERUR_PATH, RHYME_DATA_DIR}, dir.str(),
                                               "xterm-256color");
        ASSERT_TRUE(program->started());
        screen.write(program->settle().bytes);
        for (const char* input : {"\r", "\033f", "o", "verse.rhy\r"}) send(input);
        ASSERT_EQ(screen.text(1, 2, static_cast<int>(verse[0].size())), verse[0]) << screen.rowText(2);
    }
    PtyReply send(const std::string& input) {
        PtyReply reply = program->send(input);
        screen.write(reply.bytes);
        return reply;
    }
    std::string keys(char key, int times) {
        std::string input;
        for (int i = 0; i < times; ++i) input += program->key(key);
        return input;
    }
    // The text the window shows in its row (0 the first).
    std::string shown(int row) { return screen.text(1, 2 + row, 40); }

    const std::vector<std::string> verse = Verse();
    ScratchDir dir;
    EmulatedScreen screen{80, 25};
    std::unique_ptr<PtyProgram> program;
};

TEST_F(ZurerurOnPty, ATypedCharacterSendsTheCharactersItMovedAndTheIndicator) {
    send(keys('B', 4) + keys('C', 6));
    send("x");  // the first change also marks the text modified
    const PtyReply reply = send("y");
    const std::string line = verse[4].substr(0, 6) + "xy" + verse[4].substr(6);
    EXPECT_EQ(shown(4), (line + std::string(40, ' ')).substr(0, 40));
    EXPECT_NE(screen.rowText(14).find(" 5:9 "), std::string::npos) << screen.rowText(14);
    // The text's colour, a motion to the indicator, its colour, a motion back.
    EXPECT_EQ(Sequences(reply.bytes), 4u);
    EXPECT_NE(reply.bytes.find("y" + verse[4].substr(6)), std::string::npos);
    EXPECT_LE(reply.bytes.size(), verse[4].size() + 30);
}

TEST_F(ZurerurOnPty, ALineDownPastTheBottomScrollsTheTextBetweenMargins) {
    send(keys('B', 11));
    for (int line = 12; line < 15; ++line) {
        const PtyReply reply = send(keys('B', 1));
        EXPECT_NE(reply.bytes.find("\x1b[?69h"), std::string::npos) << "left and right margins";
        // The scroll, the line that came in, the indicator, the scroll bar's
        // thumb: a small part of what the window's 12 rows of 59 cells take.
        EXPECT_LT(reply.bytes.size(), 12u * 59u / 4u) << reply.bytes;
        for (int row = 0; row < 12; ++row) {
            ASSERT_EQ(shown(row), (verse[line - 11 + row] + std::string(40, ' ')).substr(0, 40)) << "row " << row;
        }
    }
    EXPECT_EQ(screen.text(60, 5, 20), "▒░░│               │") << "beside the window, as it was";
}

}  // namespace
