#pragma once

#include <array>
#include <string>
#include <string_view>

#include "attribute.h"

namespace console {

struct Cell {
    char32_t ch = U' ';
    Attribute attr = Attribute::TerminalDefault();
    friend bool operator==(const Cell&, const Cell&) = default;
};

// An 80 x 25 text screen with an output window, kept in memory. Text is
// written at the cursor in the current colours; it wraps at the window's right
// edge to the next row, and the window scrolls up by one row when the cursor
// has to leave its last row. Positions given to and taken from the screen are
// 1-based, columns and rows of the whole screen unless a name says "window".
class TextScreen {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;

    explicit TextScreen(Attribute initial = Attribute::TerminalDefault());

    // Makes the rectangle (left, top)-(right, bottom), both corners inside,
    // the output window and puts the cursor at its top left. A rectangle that
    // does not fit the screen is ignored.
    void SetWindow(int left, int top, int right, int bottom);
    void SetAttribute(Attribute attr) { attr_ = attr; }
    Attribute CurrentAttribute() const { return attr_; }

    // Fills the window with spaces in the current colours; cursor to its top left.
    void Clear();
    // Writes UTF-8 text. Carriage return goes to the window's first column, line
    // feed to the next row, backspace one column left within the row; every
    // other character is put into a cell.
    void Write(std::string_view utf8);
    void Put(char32_t ch);
    void NewLine() {
        Put(U'\r');
        Put(U'\n');
    }
    // Moves the cursor to window position (x, y); ignored outside the window.
    void GotoWindowXY(int x, int y);
    // One cell back, to the end of the previous window row from its first
    // column; false (and no move) at the window's top left.
    bool CursorBack();
    // Blanks the cell under the cursor without moving it.
    void EraseAtCursor();

    int CursorColumn() const { return cursorCol_ + 1; }
    int CursorRow() const { return cursorRow_ + 1; }
    int WindowTop() const { return top_ + 1; }
    int WindowRight() const { return right_ + 1; }
    int WindowBottom() const { return bottom_ + 1; }

    const Cell& At(int column, int row) const { return cells_[row - 1][column - 1]; }
    // The characters of one row as UTF-8, trailing spaces included.
    std::string RowText(int row) const;

    friend bool operator==(const TextScreen&, const TextScreen&) = default;

private:
    void LineFeed();
    void ScrollWindowUp();

    std::array<std::array<Cell, kColumns>, kRows> cells_{};
    Attribute attr_;
    int left_ = 0, top_ = 0, right_ = kColumns - 1, bottom_ = kRows - 1;
    int cursorCol_ = 0, cursorRow_ = 0;
};

}  // namespace console
