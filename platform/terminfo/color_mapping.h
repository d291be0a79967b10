// How a PC text attribute (background * 16 + foreground) shows on a
// terminal: the colour pair and video attributes to draw with, for the
// colours the terminal has.
//
// The PC orders its colours black, blue, green, cyan, red, magenta, brown,
// light grey; terminals (ANSI) order them black, red, green, yellow, blue,
// magenta, cyan, white: the same eight with the red and blue bits swapped,
// and 8..15 the bright forms of both.
//
// Colour pairs are numbered so that every combination has one and pair 0
// is light grey on black: pair = (bg * N + fg) ^ 7 in terminal colour
// numbers, with N colours.
#pragma once

#include <cstdint>

#include "cell.h"

enum class ColorDepth : uint8_t {
    Mono,     // no colours: reverse, bold and dim only
    Eight,    // bright foregrounds as bold, bright backgrounds as the normal colour
    Sixteen,  // every PC colour exactly
};

ColorDepth ChooseColorDepth(int colors, int pairs);

// The terminal colour number (ANSI order) of a PC colour 0..15.
int AnsiColor(int pcColor);

struct TerminalStyle {
    int pair = 0;
    bool bold = false;
    bool dim = false;
    bool reverse = false;
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

TerminalStyle StyleFor(Attr attr, ColorDepth depth);

// Pairs 0 .. PairCount - 1 are used; each pair's terminal colours.
int PairCount(ColorDepth depth);
struct PairColors {
    int foreground;
    int background;
};
PairColors ColorsOfPair(int pair, ColorDepth depth);
