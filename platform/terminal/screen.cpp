#include "screen.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A cell whose content on the terminal is not known: no frame has it.
constexpr Cell kUnknown{U'\uFFFF', 0xFF};

// What a scroll costs, counted in cells: the terminal's sequences for the
// region and the scroll, and the cursor placed anew afterwards.
constexpr int kScrollCost = 24;

}  // namespace

Screen::Screen(TerminalSize size) { resize(size); }

void Screen::resize(TerminalSize size) {
    size_ = {size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1};
    cells_.assign(static_cast<std::size_t>(size_.width * size_.height), Cell{});
    sent_.clear();
    moves_.clear();
}

void Screen::moved(TerminalRect rect, int lines) {
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, size_.width);
    rect.bottom = std::min(rect.bottom, size_.height);
    if (lines == 0 || rect.width() <= 0 || std::abs(lines) >= rect.height()) return;
    moves_.push_back({rect, lines});
}

// Scrolls the terminal when the cells that then stand right outnumber, by
// more than the scroll costs, the cells that stood right before. Without
// margins, the rows go across the whole width, the cells beside the
// rectangle with them.
void Screen::scrollWherePays(Terminal& terminal, Move move) {
    const ScrollAbility can = terminal.scrollAbility();
    TerminalRect& r = move.rect;
    if (!can.fullWidth && !can.anyWidth) return;
    if (!can.anyWidth) {
        r.left = 0;
        r.right = size_.width;
    }
    const int n = move.lines;
    // Rows first .. last - 1 receive the rows n above them; the others of
    // the rectangle come in blank.
    const int first = n > 0 ? r.top + n : r.top;
    const int last = n > 0 ? r.bottom : r.bottom + n;
    const auto incoming = [&](int y) { return y < first || y >= last; };
    int gain = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const Cell& want = at(x, y);
            if (!incoming(y)) gain += sent(x, y - n) == want;
            gain -= sent(x, y) == want;
        }
    }
    if (gain <= kScrollCost) return;

    terminal.scroll(r, n);
    // A wide character cut by an edge of the rectangle is sent again whole.
    std::vector<bool> cut(static_cast<std::size_t>(size_.height), false);
    const auto cutAtEdge = [&](int y) {
        return (r.left > 0 && sent(r.left, y).ch == Cell::kWideTail) ||
               (r.right < size_.width && sent(r.right, y).ch == Cell::kWideTail);
    };
    for (int y = r.top; y < r.bottom; ++y) cut[static_cast<std::size_t>(y)] = cutAtEdge(y);
    const std::size_t width = static_cast<std::size_t>(r.width());
    const auto row = [&](int y) { return sent_.begin() + y * size_.width + r.left; };
    if (n < 0) {
        for (int y = first; y < last; ++y) std::copy_n(row(y - n), width, row(y));
    } else {
        for (int y = last - 1; y >= first; --y) std::copy_n(row(y - n), width, row(y));
    }
    for (int y = r.top; y < r.bottom; ++y) {
        if (incoming(y)) std::fill_n(row(y), width, kUnknown);
        if (cut[static_cast<std::size_t>(y)] || cutAtEdge(y)) {
            for (int x : {r.left - 1, r.left, r.right - 1, r.right})
                if (x >= 0 && x < size_.width) sent(x, y) = kUnknown;
        }
    }
}

void Screen::present(Terminal& terminal) {
    if (terminal.needsFullRedraw() || sent_.size() != cells_.size()) {
        sent_.assign(cells_.size(), kUnknown);
    } else {
        for (const Move& move : moves_) scrollWherePays(terminal, move);
    }
    moves_.clear();
    const std::span<const Cell> all(cells_);
    for (int y = 0; y < size_.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y * size_.width);
        int x = 0;
        while (x < size_.width) {
            if (cells_[row + x] == sent_[row + x]) {
                ++x;
                continue;
            }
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
