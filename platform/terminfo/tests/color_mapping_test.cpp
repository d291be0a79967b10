/*
 * Checks how PC attributes turn into terminal colours and video attributes at each colour depth,
 * and how the depth is chosen. An attribute holds the foreground in its low four bits and the
 * background in the high four, so 0x1E is yellow on blue. Most checks go through a pair number and
 * back to the two colours it stands for, so they hold whatever order the pairs are numbered in;
 * only pair 0 is pinned, to attribute 0x07.
 */
#include <gtest/gtest.h>

#include <set>

#include "color_mapping.h"

namespace {

// The colours a style shows in terminal colour numbers, bold apart.
PairColors Shown(Attr attr, ColorDepth depth) { return ColorsOfPair(StyleFor(attr, depth).pair, depth); }

constexpr int kAnsiBlack = 0, kAnsiRed = 1, kAnsiGreen = 2, kAnsiYellow = 3, kAnsiBlue = 4, kAnsiMagenta = 5,
              kAnsiCyan = 6, kAnsiWhite = 7;

}  // namespace

// The two orders differ in which bit is red and which is blue: PC 1 (blue) becomes 4 and PC 3
// (cyan) becomes 6, while green and the brightness bit keep their places, so PC 12 becomes 9.
TEST(ColorMapping, PcColoursInTerminalOrder) {
    const int expected[16] = {
        kAnsiBlack,      kAnsiBlue, kAnsiGreen,    kAnsiCyan,      kAnsiRed,      kAnsiMagenta, kAnsiYellow,
        kAnsiWhite,      8,         8 + kAnsiBlue, 8 + kAnsiGreen, 8 + kAnsiCyan, 8 + kAnsiRed, 8 + kAnsiMagenta,
        8 + kAnsiYellow, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColor(pc), expected[pc]) << pc;
}

TEST(ColorMapping, SixteenColoursShowEveryAttributeExactly) {
    // A set drops duplicates, so its size of 256 at the end proves that no two attributes share a
    // pair.
    std::set<int> pairs;
    for (int a = 0; a < 256; ++a) {
        const auto attr = static_cast<Attr>(a);
        const TerminalStyle s = StyleFor(attr, ColorDepth::Sixteen);
        EXPECT_FALSE(s.bold || s.dim || s.reverse);
        // These two are ASSERTs because a pair out of range must not reach ColorsOfPair below.
        ASSERT_GE(s.pair, 0);
        ASSERT_LT(s.pair, PairCount(ColorDepth::Sixteen));
        pairs.insert(s.pair);
        const PairColors c = ColorsOfPair(s.pair, ColorDepth::Sixteen);
        EXPECT_EQ(c.foreground, AnsiColor(Foreground(attr))) << a;
        EXPECT_EQ(c.background, AnsiColor(Background(attr))) << a;
    }
    EXPECT_EQ(pairs.size(), 256u);
    EXPECT_EQ(StyleFor(0x07, ColorDepth::Sixteen).pair, 0) << "pair 0 is light grey on black";
}

TEST(ColorMapping, EightColoursDegradeBrightColours) {
    // A bright foreground keeps its hue and turns bold, and a bright background just loses its
    // brightness. That can make two different colours one: 0xE6 is PC 6 on PC 14, both ANSI 3, so
    // the foreground becomes black, and 0x91 would be blue on blue, so it becomes white. 0x77 had
    // one colour from the start and keeps it, and 0x08 is still told apart by bold.
    struct Case {
        Attr attr;
        int fg, bg;
        bool bold;
    } cases[] = {
        {0x1F, kAnsiWhite, kAnsiBlue, true},     // white on blue: bold light grey
        {0x1E, kAnsiYellow, kAnsiBlue, true},    // yellow: bold brown
        {0x70, kAnsiBlack, kAnsiWhite, false},   // black on light grey: as is
        {0x74, kAnsiRed, kAnsiWhite, false},     // red on light grey
        {0x78, kAnsiBlack, kAnsiWhite, true},    // dark grey: bold black
        {0x08, kAnsiBlack, kAnsiBlack, true},    // shadow: bold black on black
        {0x9F, kAnsiWhite, kAnsiBlue, true},     // light blue background: blue
        {0x2F, kAnsiWhite, kAnsiGreen, true},    // green button
        {0xF7, kAnsiBlack, kAnsiWhite, false},   // light grey on white must not vanish
        {0xE6, kAnsiBlack, kAnsiYellow, false},  // brown on yellow
        {0x91, kAnsiWhite, kAnsiBlue, false},    // blue on light blue
        {0x77, kAnsiWhite, kAnsiWhite, false},   // the same colour stays the same
    };
    for (const Case& c : cases) {
        const TerminalStyle s = StyleFor(c.attr, ColorDepth::Eight);
        const PairColors shown = Shown(c.attr, ColorDepth::Eight);
        EXPECT_EQ(shown.foreground, c.fg) << std::hex << int(c.attr);
        EXPECT_EQ(shown.background, c.bg) << std::hex << int(c.attr);
        EXPECT_EQ(s.bold, c.bold) << std::hex << int(c.attr);
        EXPECT_LT(s.pair, PairCount(ColorDepth::Eight));
    }
    EXPECT_EQ(StyleFor(0x07, ColorDepth::Eight).pair, 0);
}

// The hue is lost here: 0x1F on blue is only bold, while 0x7F on light grey is bold and reversed.
// Dark grey on black, 0x08, is dim.
TEST(ColorMapping, MonochromeUsesReverseForLightBackgrounds) {
    EXPECT_EQ(StyleFor(0x07, ColorDepth::Mono), TerminalStyle{});
    EXPECT_EQ(StyleFor(0x70, ColorDepth::Mono), (TerminalStyle{0, false, false, true}));
    EXPECT_EQ(StyleFor(0x7F, ColorDepth::Mono), (TerminalStyle{0, true, false, true}));
    EXPECT_EQ(StyleFor(0x1F, ColorDepth::Mono), (TerminalStyle{0, true, false, false}));
    EXPECT_EQ(StyleFor(0x08, ColorDepth::Mono), (TerminalStyle{0, false, true, false}));
}

// Both counts matter. Sixteen colours need 16 * 16 = 256 pairs to show every combination, so 16
// colours with 64 pairs fall back to eight, which need 8 * 8 = 64.
TEST(ColorMapping, DepthFollowsWhatTheTerminalHas) {
    EXPECT_EQ(ChooseColorDepth(256, 65536), ColorDepth::Sixteen);
    EXPECT_EQ(ChooseColorDepth(16, 256), ColorDepth::Sixteen);
    EXPECT_EQ(ChooseColorDepth(88, 7744), ColorDepth::Sixteen);
    EXPECT_EQ(ChooseColorDepth(8, 64), ColorDepth::Eight);
    EXPECT_EQ(ChooseColorDepth(16, 64), ColorDepth::Eight);
    EXPECT_EQ(ChooseColorDepth(0, 0), ColorDepth::Mono);
}
