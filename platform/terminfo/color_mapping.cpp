#include "color_mapping.h"

namespace {

int ColorCount(ColorDepth depth) {
    switch (depth) {
        case ColorDepth::Sixteen: return 16;
        case ColorDepth::Eight: return 8;
        case ColorDepth::Mono: return 0;
    }
    return 0;
}

int PairOf(int fg, int bg, ColorDepth depth) { return (bg * ColorCount(depth) + fg) ^ 7; }

// Light grey and the bright colours but dark grey: what reads as light.
bool IsLight(int pcColor) { return pcColor == 7 || pcColor >= 9; }

// The PC colours that black text does not read on.
bool IsDark(int pcColor) { return pcColor == 0 || pcColor == 1 || pcColor == 4 || pcColor == 5; }

}  // namespace

ColorDepth ChooseColorDepth(int colors, int pairs) {
    if (colors >= 16 && pairs >= 256) return ColorDepth::Sixteen;
    if (colors >= 8 && pairs >= 64) return ColorDepth::Eight;
    return ColorDepth::Mono;
}

int AnsiColor(int pc) {
    pc &= 0x0F;
    return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2);
}

TerminalStyle StyleFor(Attr attr, ColorDepth depth) {
    const int fg = Foreground(attr), bg = Background(attr);
    TerminalStyle s;
    switch (depth) {
        case ColorDepth::Sixteen: s.pair = PairOf(AnsiColor(fg), AnsiColor(bg), depth); break;
        case ColorDepth::Eight: {
            s.bold = fg >= 8;
            int shownFg = fg & 7;
            const int shownBg = bg & 7;
            // Colours that differ must not become one: light grey on white
            // would vanish as grey on grey.
            if (shownFg == shownBg && !s.bold && fg != bg) shownFg = IsDark(shownBg) ? 7 : 0;
            s.pair = PairOf(AnsiColor(shownFg), AnsiColor(shownBg), depth);
            break;
        }
        case ColorDepth::Mono:
            if (IsLight(bg)) {
                s.reverse = true;
                s.bold = IsLight(fg);
            } else {
                s.bold = fg >= 9;
                s.dim = fg == 8;
            }
            break;
    }
    return s;
}

int PairCount(ColorDepth depth) {
    const int n = ColorCount(depth);
    return n * n;
}

PairColors ColorsOfPair(int pair, ColorDepth depth) {
    const int n = ColorCount(depth);
    if (n == 0) return {7, 0};
    const int index = pair ^ 7;
    return {index % n, index / n};
}
