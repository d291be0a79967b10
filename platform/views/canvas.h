// Where a view draws: a window onto the screen frame with the view's own
// origin and a clip rectangle, so a view draws in its local coordinates and
// can never write outside the part of it that is visible.
#pragma once

#include <string_view>

#include "geometry.h"
#include "screen.h"

class Canvas {
public:
    // origin and clip in screen coordinates.
    Canvas(Screen& screen, TPoint origin, TRect clip);

    // The canvas of a part of this one, given in local coordinates.
    Canvas sub(const TRect& bounds) const;

    // Writes one character; a wide character takes this cell and the next,
    // and is replaced by a blank where it does not fit.
    void put(int x, int y, char32_t ch, Attr attr);

    // Writes text (UTF-8; other bytes and control characters as their code
    // page 437 glyphs) in at most maxWidth cells; returns the cells used.
    int text(int x, int y, std::string_view text, Attr attr, int maxWidth = 1 << 20);

    // Like text, but each "~" switches between the normal and the hot
    // colour and is not shown: "~F~ile" shows F in the hot colour.
    int hotText(int x, int y, std::string_view text, Attr normal, Attr hot, int maxWidth = 1 << 20);

    void fill(int x, int y, int width, int height, char32_t ch, Attr attr);
    void fill(const TRect& r, char32_t ch, Attr attr) { fill(r.a.x, r.a.y, r.width(), r.height(), ch, attr); }

    // Changes a cell's colour and keeps its character (shadows).
    void recolor(int x, int y, Attr attr);

    // Says that what the part r showed in the last frame now stands lines
    // rows lower (higher when negative), so that the terminal can scroll it.
    void moved(const TRect& r, int lines);

private:
    bool visible(int sx, int sy) const { return clip_.contains({sx, sy}); }
    // A cell of the clip, which lies on the screen.
    Cell& clipped(int sx, int sy);
    void breakWide(int sx, int sy);

    Screen* screen_;
    TPoint origin_;
    TRect clip_;
};

// Cells a text with "~" markers takes on screen.
int HotTextWidth(std::string_view text);
