#include "terminal_renderer.h"

#include <algorithm>

namespace console {
namespace {

// A cell whose content on the terminal is not known.
constexpr Cell kUnknown{U'\0', Attribute::TerminalDefault()};

// Runs of changed cells go on over unchanged gaps shorter than this: one
// longer write costs less than a new cursor position.
constexpr int kGapInRun = 4;

CellColours ColoursOf(Attribute attr) {
    return attr.IsTerminalDefault() ? CellColours::TerminalsOwnPen : CellColours::OfAttribute;
}

}  // namespace

int ViewOffset(int extent, int total, int windowFirst, int windowLast, int cursor) {
    if (extent >= total) return 0;
    int low = std::max(0, cursor - extent + 1);
    int high = std::min(cursor, total - extent);
    if (windowLast - windowFirst + 1 <= extent) return std::max(low, windowLast - extent + 1);
    return std::clamp(windowFirst, low, high);
}

TerminalRenderer::TerminalRenderer(TerminalCapabilities terminal)
    : hideCursor_(terminal.civis), showCursor_(terminal.cnorm) {
    output_ = TerminalOutput(std::move(terminal), size_);
}

const Cell& TerminalRenderer::CellAt(const TextScreen& screen, int row, int column) const {
    return screen.At(viewCol_ + column + 1, viewRow_ + row + 1);
}

Cell& TerminalRenderer::ShownAt(int row, int column) {
    return shown_[static_cast<std::size_t>(row * shownColumns_ + column)];
}

// The terminal cleared, or, where it cannot clear, nothing known of it.
void TerminalRenderer::Redraw() {
    output_.reset(size_);
    const bool cleared = output_.clear();
    shown_.assign(static_cast<std::size_t>(shownColumns_ * shownRows_),
                  cleared ? Cell{U' ', Attribute::TerminalDefault()} : kUnknown);
    fullRedraw_ = false;
}

// Sends the row's changed cells in runs of one kind of colours; returns how
// many runs.
int TerminalRenderer::SendChangedCells(const TextScreen& screen, int row) {
    int runs = 0;
    std::vector<::Cell> run;
    for (int column = 0; column < shownColumns_;) {
        if (CellAt(screen, row, column) == ShownAt(row, column)) {
            ++column;
            continue;
        }
        const CellColours colours = ColoursOf(CellAt(screen, row, column).attr);
        int end = column + 1;
        for (int same = 0; end < shownColumns_ && same < kGapInRun; ++end) {
            const Cell& cell = CellAt(screen, row, end);
            if (ColoursOf(cell.attr) != colours) break;
            same = cell == ShownAt(row, end) ? same + 1 : 0;
        }
        while (CellAt(screen, row, end - 1) == ShownAt(row, end - 1)) --end;
        run.clear();
        for (int c = column; c < end; ++c) {
            const Cell& cell = CellAt(screen, row, c);
            run.push_back(::Cell{cell.ch, cell.attr.Byte()});
            ShownAt(row, c) = cell;
        }
        output_.writeCells(column, row, run, colours);
        ++runs;
        column = end;
    }
    return runs;
}

std::string TerminalRenderer::Render(const TextScreen& screen, ::TerminalSize size) {
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    if (size != size_) {
        size_ = size;
        fullRedraw_ = true;
    }
    viewCol_ = ViewOffset(size.width, TextScreen::kColumns, 0, TextScreen::kColumns - 1, screen.CursorColumn() - 1);
    viewRow_ = ViewOffset(size.height, TextScreen::kRows, screen.WindowTop() - 1, screen.WindowBottom() - 1,
                          screen.CursorRow() - 1);
    shownColumns_ = std::min(size.width, TextScreen::kColumns);
    shownRows_ = std::min(size.height, TextScreen::kRows);

    const bool full = fullRedraw_;
    if (full) Redraw();
    int runs = 0;
    for (int row = 0; row < shownRows_; ++row) runs += SendChangedCells(screen, row);
    // The cursor is hidden while it moves about the screen to draw, so that
    // it does not run over it; drawing at one place needs no such.
    const bool hide = full || runs > 1;
    std::string frame = hide ? hideCursor_ + output_.take() : output_.take();
    output_.moveCursor(screen.CursorColumn() - 1 - viewCol_, screen.CursorRow() - 1 - viewRow_);
    frame += output_.take();
    if (hide) frame += showCursor_;
    return frame;
}

}  // namespace console
