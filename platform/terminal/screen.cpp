#include "screen.h"

Screen::Screen(TerminalSize size) { resize(size); }

void Screen::resize(TerminalSize size) {
    size_ = {size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1};
    cells_.assign(static_cast<std::size_t>(size_.width * size_.height), Cell{});
    sent_.clear();
}

void Screen::present(Terminal& terminal) {
    if (terminal.needsFullRedraw() || sent_.size() != cells_.size()) {
        sent_.assign(cells_.size(), Cell{U'\uFFFF', 0xFF});
    }
    const std::span<const Cell> all(cells_);
    for (int y = 0; y < size_.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y * size_.width);
        int x = 0;
        while (x < size_.width) {
            if (cells_[row + x] == sent_[row + x]) { ++x; continue; }
            int end = x + 1;
            // Runs go on over unchanged gaps of a few cells: one longer
            // write costs less than a new cursor position.
            int same = 0;
            while (end < size_.width && same < 4) {
                same = (cells_[row + end] == sent_[row + end]) ? same + 1 : 0;
                ++end;
            }
            end -= same;
            // A wide character's tail never starts a run, and a run never
            // ends between a wide character and its tail.
            while (x > 0 && cells_[row + x].ch == Cell::kWideTail) --x;
            if (end < size_.width && cells_[row + end].ch == Cell::kWideTail) ++end;
            terminal.writeCells(x, y, all.subspan(row + x, static_cast<std::size_t>(end - x)));
            for (int i = x; i < end; ++i) sent_[row + i] = cells_[row + i];
            x = end;
        }
    }
    terminal.setCursor(cursorX_, cursorY_, cursorVisible_, cursorBlock_);
    terminal.flush();
}
