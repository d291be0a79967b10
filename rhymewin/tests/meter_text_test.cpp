// The Meter window's text within the editor's limit: rows whole while they
// fit, else the longest quoted lines cut alike (never inside a UTF-8
// sequence), else the counts and marks alone, else as many as fit and a
// word on the rest.
#include "meter_text.h"

#include <gtest/gtest.h>

namespace {

using sounds::ScannedLine;

ScannedLine Line(std::string_view text, std::size_t syllables, const char* stresses, const char* rhyme) {
    ScannedLine line;
    line.text = text;
    line.blank = false;
    line.syllables = syllables;
    line.stresses = stresses;
    line.rhyme = rhyme;
    return line;
}

ScannedLine Blank() { return {}; }

std::string LeftOut(int lines) {
    return "(" + std::to_string(lines) + " more lines do not fit in the window; rhyme --scan shows them all)\n";
}

struct FitCase {
    const char* name;
    std::vector<ScannedLine> lines;
    std::size_t limit;
    std::string text;
};

const std::vector<ScannedLine> kPadded = {Line("a", 1, "/", "A"), Line("b", 1, "/", "B"),
                                          Line("c", 8, "x/x/x/x/", "C")};
// Twenty short lines and one long one, whose stresses widen every row.
const std::vector<ScannedLine> kMany = [] {
    std::vector<ScannedLine> lines(20, Line("a", 1, "/", "A"));
    lines.push_back(Line("c", 8, "x/x/x/x/", "C"));
    return lines;
}();

TEST(MeterText, KeepsEveryLineItsRowWithinTheLimit) {
    const FitCase cases[] = {
        {"whole rows, blank ones blank",
         {Line("the night", 2, "x/", "A"), Blank(), Line("the light", 2, "x/", "A")},
         47,
         "  2  A   x/  the night\n\n  2  A   x/  the light\n"},
        {"the long line cut, the short one whole",
         {Line("a long long line here", 2, "x/", "A"), Line("short", 2, "x/", "B")},
         45,
         "  2  A   x/  a long long \n  2  B   x/  short\n"},
        {"no cut inside a character", {Line("\xC3\xA9t\xC3\xA9", 2, "x/", "A")}, 15, "  2  A   x/  \n"},
        {"a whole character kept", {Line("\xC3\xA9t\xC3\xA9", 2, "x/", "A")}, 16, "  2  A   x/  \xC3\xA9\n"},
        {"counts and marks without their blanks", kPadded, 40, "  1  A   /\n  1  B   /\n  8  C   x/x/x/x/\n"},
        {"as many as fit, and a word on the rest", kMany, 11 + LeftOut(21).size(), "  1  A   /\n" + LeftOut(20)},
    };
    for (const FitCase& c : cases) {
        const std::string text = MeterText(c.lines, c.limit);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_LE(text.size(), c.limit) << c.name;
    }
}

}  // namespace
