// Points and rectangles in cells. A rectangle (a.x, a.y)-(b.x, b.y) has its
// right column and bottom row outside, so its width is b.x - a.x; views are
// placed in their owner's coordinates.
#pragma once

#include <algorithm>

// A position or a distance in cells; the same type serves for both, so p - q is the offset from q
// to p.
struct TPoint {
    int x = 0;
    int y = 0;

    TPoint& operator+=(const TPoint& p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    TPoint& operator-=(const TPoint& p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    friend TPoint operator+(TPoint p, const TPoint& q) { return p += q; }
    friend TPoint operator-(TPoint p, const TPoint& q) { return p -= q; }
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    TPoint a;
    TPoint b;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

    int width() const { return b.x - a.x; }
    int height() const { return b.y - a.y; }

    TRect& move(int dx, int dy) {
        a.x += dx;
        a.y += dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    TRect& grow(int dx, int dy) {
        a.x -= dx;
        a.y -= dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    TRect& intersect(const TRect& r) {
        a.x = std::max(a.x, r.a.x);
        a.y = std::max(a.y, r.a.y);
        b.x = std::min(b.x, r.b.x);
        b.y = std::min(b.y, r.b.y);
        return *this;
    }
    bool contains(const TPoint& p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    bool empty() const { return a.x >= b.x || a.y >= b.y; }

    friend bool operator==(const TRect&, const TRect&) = default;
};
