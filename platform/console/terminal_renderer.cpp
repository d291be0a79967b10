#include "terminal_renderer.h"

#include <algorithm>

#include "text.h"

namespace console {
namespace {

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

int ViewOffset(int extent, int total, int windowFirst, int windowLast, int cursor) {
    if (extent >= total) return 0;
    int low = std::max(0, cursor - extent + 1);
    int high = std::min(cursor, total - extent);
    if (windowLast - windowFirst + 1 <= extent) return std::max(low, windowLast - extent + 1);
    return std::clamp(windowFirst, low, high);
}

TerminalRenderer::TerminalRenderer(TerminalCapabilities terminal) : terminal_(std::move(terminal)) {
    const bool ansiColours = !terminal_.setaf.empty() && !terminal_.setab.empty();
    const bool pcColours = !terminal_.setf.empty() && !terminal_.setb.empty();
    if (ansiColours || pcColours) depth_ = ChooseColorDepth(terminal_.colors, terminal_.pairs);
}

std::string TerminalRenderer::RestoreSequence() const {
    return terminal_.sgr0 + terminal_.op + terminal_.cnorm + terminal_.smam;
}

TerminalRenderer::Pen TerminalRenderer::PenFor(Attribute attr) const {
    if (attr.IsTerminalDefault()) return {};
    const TerminalStyle style = StyleFor(attr.Byte(), depth_);
    Pen pen;
    pen.bold = style.bold;
    pen.dim = style.dim;
    pen.reverse = style.reverse;
    if (depth_ != ColorDepth::Mono) {
        const PairColors colours = ColorsOfPair(style.pair, depth_);
        pen.fg = colours.foreground;
        pen.bg = colours.background;
    }
    return pen;
}

void TerminalRenderer::UsePen(const Pen& want) {
    if (penKnown_ && pen_ == want) return;
    const bool reset = !penKnown_ || (pen_.bold && !want.bold) || (pen_.dim && !want.dim) ||
                       (pen_.reverse && !want.reverse) || (pen_.fg >= 0 && want.fg < 0) ||
                       (pen_.bg >= 0 && want.bg < 0);
    if (reset) {
        out_ += terminal_.sgr0;
        pen_ = Pen{};
    }
    if (want.bold && !pen_.bold) out_ += terminal_.bold;
    if (want.dim && !pen_.dim) out_ += terminal_.dim;
    if (want.reverse && !pen_.reverse) out_ += terminal_.rev;
    // setf and setb number the colours in the PC order, which swaps red and
    // blue of the ANSI order back.
    if (want.fg != pen_.fg)
        out_ += terminal_.setaf.empty() ? TerminfoParam(terminal_.setf, AnsiColor(want.fg))
                                        : TerminfoParam(terminal_.setaf, want.fg);
    if (want.bg != pen_.bg)
        out_ += terminal_.setab.empty() ? TerminfoParam(terminal_.setb, AnsiColor(want.bg))
                                        : TerminfoParam(terminal_.setab, want.bg);
    pen_ = want;
    penKnown_ = true;
}

// The shortest of the motions the terminal has from where the cursor stands
// (when that is known), and the absolute one.
void TerminalRenderer::MoveCursor(int row, int column) {
    if (row == cursorRow_ && column == cursorCol_) return;
    std::string best = TerminfoParam(terminal_.cup, row, column);
    const auto consider = [&best](std::string motion) {
        if (!motion.empty() && motion.size() < best.size()) best = std::move(motion);
    };
    if (row == cursorRow_ && cursorCol_ >= 0) {
        const int by = column - cursorCol_;
        consider(by > 0 ? TerminfoParam(terminal_.cuf, by) : TerminfoParam(terminal_.cub, -by));
    }
    if (column == cursorCol_ && cursorRow_ >= 0) {
        const int by = row - cursorRow_;
        consider(by > 0 ? TerminfoParam(terminal_.cud, by) : TerminfoParam(terminal_.cuu, -by));
    }
    out_ += best;
    ++motions_;
    cursorRow_ = row;
    cursorCol_ = column;
}

const Cell& TerminalRenderer::CellAt(const TextScreen& screen, int row, int column) const {
    return screen.At(viewCol_ + column + 1, viewRow_ + row + 1);
}

Cell& TerminalRenderer::ShownAt(int row, int column) {
    return shown_[static_cast<std::size_t>(row * shownColumns_ + column)];
}

// Erasing fills with the pen's background where the terminal erases so
// (bce), and with the terminal's own background otherwise.
bool TerminalRenderer::ErasesWithPen(const Pen& pen) const {
    return !pen.reverse && (pen.bg < 0 || terminal_.backColorErase);
}

bool TerminalRenderer::EraseRun(const TextScreen& screen, int row, int column) {
    const Cell& first = CellAt(screen, row, column);
    if (terminal_.el.empty() || first.ch != U' ') return false;
    const Pen pen = PenFor(first.attr);
    if (!ErasesWithPen(pen)) return false;
    // Beyond the screen's 80 columns the terminal keeps its own colours.
    if (shownColumns_ < size_.columns && !first.attr.IsTerminalDefault()) return false;
    int lastChanged = column;
    for (int c = column; c < shownColumns_; ++c) {
        const Cell& cell = CellAt(screen, row, c);
        if (cell != first) return false;
        if (cell != ShownAt(row, c)) lastChanged = c;
    }
    if (terminal_.el.size() >= static_cast<std::size_t>(lastChanged - column + 1)) return false;
    MoveCursor(row, column);
    UsePen(pen);
    out_ += terminal_.el;
    for (int c = column; c < shownColumns_; ++c) ShownAt(row, c) = first;
    return true;
}

void TerminalRenderer::WriteCell(const Cell& cell, int row, int column) {
    ShownAt(row, column) = cell;
    // Where the cursor moves on from the last column and auto margins cannot
    // be switched off, the terminal's last cell stays as it is: writing it
    // would scroll the terminal.
    const bool lastCell = row == size_.rows - 1 && column == size_.columns - 1;
    if (lastCell && terminal_.autoMargins && !terminal_.eatNewlineGlitch && terminal_.rmam.empty()) return;
    MoveCursor(row, column);
    UsePen(PenFor(cell.attr));
    AppendGlyph(out_, cell.ch);
    // At the right edge the cursor stays, waits to wrap, or has wrapped.
    if (column + 1 < size_.columns)
        cursorCol_ = column + 1;
    else
        cursorRow_ = cursorCol_ = -1;
}

std::string TerminalRenderer::Render(const TextScreen& screen, TerminalSize size) {
    size.columns = std::max(size.columns, 1);
    size.rows = std::max(size.rows, 1);
    if (size != size_) {
        size_ = size;
        fullRedraw_ = true;
    }
    viewCol_ = ViewOffset(size.columns, TextScreen::kColumns, 0, TextScreen::kColumns - 1, screen.CursorColumn() - 1);
    viewRow_ = ViewOffset(size.rows, TextScreen::kRows, screen.WindowTop() - 1, screen.WindowBottom() - 1,
                          screen.CursorRow() - 1);
    shownColumns_ = std::min(size.columns, TextScreen::kColumns);
    const int shownRows = std::min(size.rows, TextScreen::kRows);

    out_.clear();
    motions_ = 0;
    const bool full = fullRedraw_;
    if (fullRedraw_) {
        penKnown_ = false;
        UsePen(Pen{});
        out_ += terminal_.rmam;
        // What a clear leaves, or nothing known that the screen could have.
        const char32_t blank = terminal_.clear.empty() ? U'\0' : U' ';
        shown_.assign(static_cast<std::size_t>(shownColumns_ * shownRows), Cell{blank, Attribute::TerminalDefault()});
        out_ += terminal_.clear;
        cursorRow_ = cursorCol_ = terminal_.clear.empty() ? -1 : 0;
        fullRedraw_ = false;
    }
    for (int row = 0; row < shownRows; ++row) {
        for (int column = 0; column < shownColumns_; ++column) {
            const Cell& cell = CellAt(screen, row, column);
            if (cell == ShownAt(row, column)) continue;
            if (EraseRun(screen, row, column)) break;
            WriteCell(cell, row, column);
        }
    }
    // The cursor is hidden while it moves about the screen to draw, so that
    // it does not run over it; drawing at one place needs no such.
    const bool hide = full || motions_ > 1;
    std::string frame = hide ? terminal_.civis + out_ : out_;
    out_.clear();
    MoveCursor(screen.CursorRow() - 1 - viewRow_, screen.CursorColumn() - 1 - viewCol_);
    frame += out_;
    if (hide) frame += terminal_.cnorm;
    return frame;
}

}  // namespace console
