/*
 * Keeps the cells of the screen and moves a cursor through them inside the current window. Write
 * decodes its text and hands each character to Put, which stores it or moves the cursor; a wrap or
 * line feed on the window's last row ends in ScrollWindowUp. Edges and cursor are held 0-based,
 * and every move leaves the cursor inside the window, which keeps the unchecked cell accesses at
 * the cursor in range.
 */
#include "text_screen.h"

#include "text.h"

namespace console {

TextScreen::TextScreen(Attribute initial) : attr_(initial) {
    for (auto& row : cells_) row.fill(Cell{U' ', initial});
}

void TextScreen::SetWindow(int left, int top, int right, int bottom) {
    // All edges are checked before any is stored, so a refused rectangle leaves window and cursor
    // as they were.
    if (left < 1 || top < 1 || right > kColumns || bottom > kRows || left > right || top > bottom) return;
    left_ = left - 1;
    top_ = top - 1;
    right_ = right - 1;
    bottom_ = bottom - 1;
    cursorCol_ = left_;
    cursorRow_ = top_;
}

void TextScreen::Clear() {
    for (int row = top_; row <= bottom_; ++row)
        for (int col = left_; col <= right_; ++col) cells_[row][col] = Cell{U' ', attr_};
    cursorCol_ = left_;
    cursorRow_ = top_;
}

void TextScreen::Write(std::string_view utf8) {
    for (char32_t ch : DecodeUtf8Text(utf8)) Put(ch);
}

void TextScreen::Put(char32_t ch) {
    switch (ch) {
        case U'\r': cursorCol_ = left_; return;
        case U'\n': LineFeed(); return;
        case U'\b':
            if (cursorCol_ > left_) --cursorCol_;
            return;
        case U'\a': return;
        default:
            cells_[cursorRow_][cursorCol_] = Cell{ch, attr_};
            // The wrap comes as soon as the last column is filled, not at the next character, so
            // text that exactly fills the last row scrolls at once.
            if (++cursorCol_ > right_) {
                cursorCol_ = left_;
                LineFeed();
            }
    }
}

void TextScreen::GotoWindowXY(int x, int y) {
    int col = left_ + x - 1;
    int row = top_ + y - 1;
    if (x < 1 || y < 1 || col > right_ || row > bottom_) return;
    cursorCol_ = col;
    cursorRow_ = row;
}

bool TextScreen::CursorBack() {
    if (cursorCol_ > left_) {
        --cursorCol_;
        return true;
    }
    if (cursorRow_ > top_) {
        --cursorRow_;
        cursorCol_ = right_;
        return true;
    }
    return false;
}

void TextScreen::EraseAtCursor() { cells_[cursorRow_][cursorCol_] = Cell{U' ', attr_}; }

std::string TextScreen::RowText(int row) const {
    std::string text;
    for (const Cell& cell : cells_[row - 1]) AppendUtf8(text, cell.ch);
    return text;
}

void TextScreen::LineFeed() {
    if (cursorRow_ < bottom_)
        ++cursorRow_;
    else
        ScrollWindowUp();
}

void TextScreen::ScrollWindowUp() {
    // Copying from the top down reads each row before it is overwritten; a one-row window copies
    // nothing and is only blanked.
    for (int row = top_; row < bottom_; ++row)
        for (int col = left_; col <= right_; ++col) cells_[row][col] = cells_[row + 1][col];
    for (int col = left_; col <= right_; ++col) cells_[bottom_][col] = Cell{U' ', attr_};
}

}  // namespace console
