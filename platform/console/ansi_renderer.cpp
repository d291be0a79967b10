#include "ansi_renderer.h"

#include <algorithm>
#include <cstdio>

#include "text.h"

namespace console {
namespace {

// PC colour number to ANSI colour number (the two orders differ in the
// positions of blue/red and cyan/brown).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendCursorMove(std::string& out, int row, int column) {
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d;%dH", row + 1, column + 1);
    out += text;
}

// What the terminal is sent for a cell: the character if it takes exactly one
// column, otherwise a question mark, so that no control character reaches the
// terminal and the grid stays aligned.
void AppendGlyph(std::string& out, char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) {
        out.push_back(static_cast<char>(ch));
    } else if (IsPrintable(ch) && CharWidth(ch) == 1) {
        AppendUtf8(out, ch);
    } else {
        out.push_back('?');
    }
}

}  // namespace

std::string SgrFor(Attribute attr) {
    if (attr.IsTerminalDefault()) return "\x1b[0m";
    int fg = attr.Foreground();
    int fg_code = fg < 8 ? 30 + kAnsiColour[fg] : 90 + kAnsiColour[fg - 8];
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[0;%d;%dm", fg_code, 40 + kAnsiColour[attr.Background()]);
    return text;
}

int ViewOffset(int extent, int total, int window_first, int window_last, int cursor) {
    if (extent >= total) return 0;
    int low = std::max(0, cursor - extent + 1);
    int high = std::min(cursor, total - extent);
    if (window_last - window_first + 1 <= extent) return std::max(low, window_last - extent + 1);
    return std::clamp(window_first, low, high);
}

std::string AnsiRenderer::Render(const TextScreen& screen, TerminalSize size) {
    size.columns = std::max(size.columns, 1);
    size.rows = std::max(size.rows, 1);
    if (size != size_) {
        size_ = size;
        full_redraw_ = true;
    }
    view_col_ = ViewOffset(size.columns, TextScreen::kColumns, 0, TextScreen::kColumns - 1, screen.CursorColumn() - 1);
    view_row_ = ViewOffset(size.rows, TextScreen::kRows, screen.WindowTop() - 1, screen.WindowBottom() - 1,
                           screen.CursorRow() - 1);

    int shown_cols = std::min(size.columns, TextScreen::kColumns);
    int shown_rows = std::min(size.rows, TextScreen::kRows);
    std::string out = "\x1b[?25l";
    // The terminal's cursor after the last character sent; -1 when unknown
    // (it does not advance past the last column while autowrap is off).
    int at_row = -1, at_col = -1;
    std::string sgr;
    if (full_redraw_) {
        out += "\x1b[?7l\x1b[0m\x1b[H\x1b[2J";
        sgr = SgrFor(Attribute::TerminalDefault());
        shown_.assign(static_cast<std::size_t>(shown_cols * shown_rows), Cell{U'\0', Attribute::TerminalDefault()});
        full_redraw_ = false;
    }
    for (int row = 0; row < shown_rows; ++row) {
        for (int col = 0; col < shown_cols; ++col) {
            const Cell& cell = screen.At(view_col_ + col + 1, view_row_ + row + 1);
            Cell& shown = shown_[static_cast<std::size_t>(row * shown_cols + col)];
            if (cell == shown) continue;
            if (at_row != row || at_col != col) AppendCursorMove(out, row, col);
            std::string cell_sgr = SgrFor(cell.attr);
            if (cell_sgr != sgr) {
                out += cell_sgr;
                sgr = cell_sgr;
            }
            AppendGlyph(out, cell.ch);
            shown = cell;
            at_row = row;
            at_col = col + 1 < size.columns ? col + 1 : -1;
        }
    }
    AppendCursorMove(out, screen.CursorRow() - 1 - view_row_, screen.CursorColumn() - 1 - view_col_);
    out += "\x1b[?25h";
    return out;
}

}  // namespace console
