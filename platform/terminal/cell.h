// One character cell of the screen: a Unicode character and a PC text
// attribute (background * 16 + foreground, each of the 16 PC colours).
#pragma once

#include <cstdint>

using Attr = uint8_t;

constexpr Attr MakeAttr(int background, int foreground) {
    return static_cast<Attr>(((background & 0x0F) << 4) | (foreground & 0x0F));
}
constexpr int Foreground(Attr a) { return a & 0x0F; }
constexpr int Background(Attr a) { return (a >> 4) & 0x0F; }

struct Cell {
    // The character shown; kWideTail marks the right half of a character
    // two cells wide, whose left half stands in the cell before.
    char32_t ch = U' ';
    Attr attr = 0x07;

    static constexpr char32_t kWideTail = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};
