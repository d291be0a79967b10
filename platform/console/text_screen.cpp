#include "text_screen.h"

namespace console {

TextScreen::TextScreen(Attribute initial) : attr_(initial) {
    for (auto& row : cells_) row.fill(Cell{U' ', initial});
}

void TextScreen::SetWindow(int left, int top, int right, int bottom) {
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
    for (char32_t ch : DecodeUtf8(utf8)) Put(ch);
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
    for (int row = top_; row < bottom_; ++row)
        for (int col = left_; col <= right_; ++col) cells_[row][col] = cells_[row + 1][col];
    for (int col = left_; col <= right_; ++col) cells_[bottom_][col] = Cell{U' ', attr_};
}

void AppendUtf8(std::string& out, char32_t ch) {
    auto byte = [&out](char32_t v) { out.push_back(static_cast<char>(static_cast<unsigned char>(v))); };
    if (ch < 0x80) {
        byte(ch);
    } else if (ch < 0x800) {
        byte(0xC0 | (ch >> 6));
        byte(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        byte(0xE0 | (ch >> 12));
        byte(0x80 | ((ch >> 6) & 0x3F));
        byte(0x80 | (ch & 0x3F));
    } else {
        byte(0xF0 | (ch >> 18));
        byte(0x80 | ((ch >> 12) & 0x3F));
        byte(0x80 | ((ch >> 6) & 0x3F));
        byte(0x80 | (ch & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t ch = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            ch = (ch << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (ch < kSmallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))) valid = false;
        if (valid) {
            out.push_back(ch);
            i += static_cast<std::size_t>(length);
        } else {
            out.push_back(U'\uFFFD');
            ++i;
        }
    }
    return out;
}

}  // namespace console
