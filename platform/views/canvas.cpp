/*
 * Translates a view's local coordinates by the origin, tests them against the clip and writes the
 * cells that pass into the shared screen frame. Text and fills go through put, which alone places
 * characters and keeps both halves of wide ones consistent. Nothing reaches the terminal from
 * here.
 */
#include "canvas.h"

#include <cassert>

#include "text.h"

Canvas::Canvas(Screen& screen, TPoint origin, TRect clip) : screen_(&screen), origin_(origin), clip_(clip) {
    // Cutting the clip to the screen here means a visible cell is also a valid screen cell, which
    // clipped() asserts.
    clip_.intersect(TRect(0, 0, screen.width(), screen.height()));
}

Cell& Canvas::clipped(int sx, int sy) {
    assert(visible(sx, sy) && clip_.a.x >= 0 && clip_.a.y >= 0 && clip_.b.x <= screen_->width() &&
           clip_.b.y <= screen_->height());
    return screen_->at(sx, sy);
}

Canvas Canvas::sub(const TRect& bounds) const {
    TRect clip = bounds;
    clip.move(origin_.x, origin_.y);
    clip.intersect(clip_);
    // The origin is not clipped, so a partly hidden child keeps its own numbering: bounds starting
    // at x = -2 under origin 5 give origin 3.
    return Canvas(*screen_, origin_ + bounds.a, clip);
}

// Writing over half of a wide character blanks its other half, so the
// screen never holds a head without its tail or a tail without its head.
void Canvas::breakWide(int sx, int sy) {
    Cell& cell = screen_->at(sx, sy);
    // Uses the screen directly because the other half may lie just outside the clip.
    if (cell.ch == Cell::kWideTail && sx > 0) screen_->at(sx - 1, sy).ch = U' ';
    if (sx + 1 < screen_->width() && screen_->at(sx + 1, sy).ch == Cell::kWideTail) screen_->at(sx + 1, sy).ch = U' ';
}

void Canvas::put(int x, int y, char32_t ch, Attr attr) {
    const int sx = origin_.x + x;
    const int sy = origin_.y + y;
    const int width = CharWidth(ch);
    if (width == 0) return;
    // With only column 9 visible of a pair at 9 and 10, the first blank lands and the second is
    // dropped.
    if (width == 2 && !(visible(sx, sy) && visible(sx + 1, sy))) {
        put(x, y, U' ', attr);
        put(x + 1, y, U' ', attr);
        return;
    }
    if (!visible(sx, sy)) return;
    breakWide(sx, sy);
    clipped(sx, sy) = Cell{ch, attr};
    if (width == 2) {
        // Frees the tail of an old wide character starting here; the call above already blanked
        // any tail in this cell, so the new head survives.
        breakWide(sx + 1, sy);
        clipped(sx + 1, sy) = Cell{Cell::kWideTail, attr};
    }
}

int Canvas::text(int x, int y, std::string_view s, Attr attr, int maxWidth) {
    int used = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const DecodedChar d = DecodeChar(s, pos);
        char32_t ch = d.ch;
        if (!d.utf8 && d.len == 1) ch = Cp437Glyph(static_cast<unsigned char>(s[pos]));
        const int w = CharWidth(ch);
        if (used + w > maxWidth) break;
        put(x + used, y, ch, attr);
        used += w;
        pos += d.len;
    }
    // Clipped characters count too.
    return used;
}

int Canvas::hotText(int x, int y, std::string_view s, Attr normal, Attr hot, int maxWidth) {
    int used = 0;
    bool isHot = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The end acts as a last marker: "~F~ile" yields "", "F", "ile".
        if (i == s.size() || s[i] == '~') {
            used += text(x + used, y, s.substr(start, i - start), isHot ? hot : normal, maxWidth - used);
            isHot = !isHot;
            start = i + 1;
        }
    }
    return used;
}

void Canvas::fill(int x, int y, int width, int height, char32_t ch, Attr attr) {
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) put(col, row, ch, attr);
}

void Canvas::recolor(int x, int y, Attr attr) {
    const int sx = origin_.x + x;
    const int sy = origin_.y + y;
    if (visible(sx, sy)) clipped(sx, sy).attr = attr;
}

int HotTextWidth(std::string_view s) {
    std::string plain;
    for (char c : s)
        if (c != '~') plain += c;
    return TextWidth(plain);
}

void Canvas::moved(const TRect& r, int lines) {
    TRect shown = r;
    shown.move(origin_.x, origin_.y);
    shown.intersect(clip_);
    if (shown.empty()) return;
    screen_->moved({shown.a.x, shown.a.y, shown.b.x, shown.b.y}, lines);
}
