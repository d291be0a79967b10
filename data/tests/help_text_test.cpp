// Help.dat as the program shows it: a DOS text that fits the help window and
// tells the keys and commands as the program has them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "text.h"

namespace {

// Text after the last CR LF is dropped, and the byte count in the first test relies on that:
// "a\r\nb" gives the one line "a", which accounts for 3 bytes of 4.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(HelpText, IsACrLfTextThatFitsTheHelpWindowWithoutBrokenLines) {
    const std::string text = ReadFileBytes(HELP_DAT);
    // An empty text has no lines and no bytes, so it would pass the checks below.
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> lines = Lines(text);
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += line.size() + 2;
    EXPECT_EQ(bytes, text.size()) << "every line ends in CR LF";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(TextWidth(lines[i]), 78) << "line " << i + 1;
        // A lone CR or LF stays inside its line, where the byte count cannot notice it: "a\nb\r\n"
        // is one line of 3 characters and adds up to 5 bytes.
        EXPECT_EQ(lines[i].find_first_of("\r\n\t"), std::string::npos) << "line " << i + 1;
        // A sentence that goes on in the next line fills this one.
        const std::size_t next = i + 1 < lines.size() ? lines[i + 1].find_first_not_of(' ') : std::string::npos;
        // A blank next line, or none, leaves next at npos and ends the paragraph. The cast matters
        // because islower is undefined for the negative values a signed char gives to bytes above
        // 127.
        if (!lines[i].empty() && next != std::string::npos &&
            std::islower(static_cast<unsigned char>(lines[i + 1][next]))) {
            EXPECT_GE(lines[i].size(), 50u) << "line " << i + 1 << " breaks early: " << lines[i];
        }
    }
}

TEST(HelpText, TellsTheKeysAndTheReplaceAsTheProgramHasThem) {
    const std::string text = ReadFileBytes(HELP_DAT);
    struct Statement {
        const char* text;
        bool told;
    };
    // Matched byte for byte, runs of spaces and line breaks included, so wrapping the help text
    // anew can fail a statement. The entries marked false must be absent.
    const Statement statements[] = {
        {"F4 (or Rhyme, Rhyme word...)", true},
        {"Alt-F4 (Rhyme, Show rhyme window)", true},
        {"F6  Previous window        F7  Next window", true},
        {"F8  Zoom", true},
        {"Ctrl-F5  Size/move", true},
        {"Alt-F3  Close the window", true},
        {"File, Open... (Alt-F2)", true},
        {"F9 (File, Save)", true},
        {"Alt-X (File, Exit)", true},
        {"Edit, Undo (Ctrl-U)", true},
        {"Search, Search again (Ctrl-L)", true},
        {"Ctrl-Q and a letter:", true},
        {"Ctrl-K and a letter:", true},
        {"F2 shows the meter of your text in the Meter window", true},
        {"rhyme --scan FILE", true},
        {"Replace... replaces the next match, or every match when\r\n  \"Replace all\" is checked", true},
        {"each time unless you switch that off", false},
        {"Type EXIT", false},
    };
    for (const Statement& s : statements) EXPECT_EQ(text.find(s.text) != std::string::npos, s.told) << s.text;
}

}  // namespace
