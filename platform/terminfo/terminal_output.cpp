#include "terminal_output.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "text.h"

namespace {

// What the terminal is sent for a cell, and how many cells it takes:
// characters it cannot show as the screen has them become blanks or
// U+FFFD, so that every cell stays where the screen has it.
struct CellText {
    char32_t ch = U' ';
    char32_t mark = 0;  // a combining mark, on a blank of its own
    int cells = 1;
};

CellText TextOf(const Cell& cell, bool wideHead) {
    const char32_t ch = IsPrintable(cell.ch) ? cell.ch : U'\uFFFD';
    const int width = CharWidth(ch);
    const int wanted = wideHead ? 2 : 1;
    if (width == wanted) return {ch, 0, wanted};
    if (width == 1) return {ch, 0, 1};  // its tail cell gets a blank
    if (width == 0) return {U' ', ch, 1};
    return {U'\uFFFD', 0, 1};
}

// Where a frame writes more runs than this, they go in the order they came:
// finding a cheaper one costs more time than it saves bytes.
constexpr std::size_t kMostRunsOrdered = 32;

}  // namespace

TerminalOutput::TerminalOutput(TerminalCapabilities capabilities, TerminalSize size) : caps_(std::move(capabilities)) {
    const bool ansiColours = !caps_.setaf.empty() && !caps_.setab.empty();
    const bool pcColours = !caps_.setf.empty() && !caps_.setb.empty();
    if (ansiColours || pcColours) depth_ = ChooseColorDepth(caps_.colors, caps_.pairs);
    for (int a = 0; a < 256; ++a) {
        const TerminalStyle s = StyleFor(static_cast<Attr>(a), depth_);
        Pen& pen = styles_[a];
        if (depth_ != ColorDepth::Mono) {
            const PairColors colors = ColorsOfPair(s.pair, depth_);
            pen.fg = colors.foreground;
            pen.bg = colors.background;
        }
        pen.bold = s.bold;
        pen.dim = s.dim;
        pen.reverse = s.reverse;
    }
    reset(size);
}

bool TerminalOutput::scrollsRegions() const {
    return !caps_.csr.empty() && !(caps_.indn.empty() && caps_.ind.empty()) && !(caps_.rin.empty() && caps_.ri.empty());
}

ScrollAbility TerminalOutput::scrollAbility() const {
    const bool region = scrollsRegions();
    const bool lines = !(caps_.il.empty() && caps_.il1.empty()) && !(caps_.dl.empty() && caps_.dl1.empty());
    const bool margins = !caps_.smglr.empty() || (!caps_.smglp.empty() && !caps_.smgrp.empty());
    return {region || lines, region && margins && !caps_.mgc.empty()};
}

void TerminalOutput::reset(TerminalSize size) {
    size_ = size;
    runs_.clear();
    penKnown_ = false;
    forgetCursor();
    regionTop_ = regionBottom_ = -1;
    leftOut_ = false;
}

bool TerminalOutput::clear() {
    if (caps_.clear.empty()) return false;
    drawRuns();
    if (!caps_.csr.empty()) setRegion(0, size_.height);
    // A terminal that clears in the pen's colours (bce) clears in its own
    // with a pen of its own.
    usePen(Pen{});
    out_ += caps_.clear;
    cursorX_ = cursorY_ = 0;
    leftOut_ = false;
    return true;
}

std::string TerminalOutput::take() {
    drawRuns();
    std::string bytes;
    bytes.swap(out_);
    return bytes;
}

const std::string& TerminalOutput::param(Param which, int first, int second) const {
    auto& made = params_[static_cast<std::size_t>(which)];
    const auto row = static_cast<std::size_t>(std::max(first, 0));
    const auto column = static_cast<std::size_t>(std::max(second, 0));
    if (made.size() <= row) made.resize(row + 1);
    if (made[row].size() <= column) made[row].resize(column + 1);
    std::optional<std::string>& known = made[row][column];
    if (known) return *known;
    const auto steps = [&](const std::string& step) {
        std::string all;
        for (int i = 0; i < first; ++i) all += step;
        return all;
    };
    switch (which) {
        case Param::Cup: known = TerminfoParam(caps_.cup, first, second); break;
        case Param::Hpa: known = TerminfoParam(caps_.hpa, first); break;
        case Param::Vpa: known = TerminfoParam(caps_.vpa, first); break;
        case Param::Cuf: known = TerminfoParam(caps_.cuf, first); break;
        case Param::Cub: known = TerminfoParam(caps_.cub, first); break;
        case Param::Cud: known = TerminfoParam(caps_.cud, first); break;
        case Param::Cuu: known = TerminfoParam(caps_.cuu, first); break;
        case Param::Cuf1s: known = steps(caps_.cuf1); break;
        case Param::Cub1s: known = steps(caps_.cub1); break;
        case Param::Ech: known = TerminfoParam(caps_.ech, first); break;
        case Param::Setaf: known = TerminfoParam(caps_.setaf, first); break;
        case Param::Setab: known = TerminfoParam(caps_.setab, first); break;
        case Param::Setf: known = TerminfoParam(caps_.setf, first); break;
        case Param::Setb: known = TerminfoParam(caps_.setb, first); break;
        case Param::Count: known = std::string(); break;
    }
    return *known;
}

// Erasing fills with the pen's background where the terminal erases so
// (bce), and with the terminal's own background otherwise; never reversed.
std::size_t TerminalOutput::eraseBlanks(int x, int y, std::span<const Cell> cells, std::size_t i, CellColours colours) {
    const Cell& first = cells[i];
    const Pen& pen = penOf(first, colours);
    if (first.ch != U' ' || pen.reverse || (pen.bg >= 0 && !caps_.backColorErase)) return 0;
    std::size_t n = 1;
    while (i + n < cells.size() && cells[i + n] == first) ++n;
    const bool toRowEnd = x + static_cast<int>(i + n) >= size_.width;
    const bool last = i + n == cells.size();
    std::string erase;
    if (toRowEnd && !caps_.el.empty())
        erase = caps_.el;
    else if (!caps_.ech.empty())
        erase = param(Param::Ech, static_cast<int>(n));
    if (erase.empty()) return 0;
    // Unless the run ends with the blanks, the cursor moves past them.
    const std::size_t cost = erase.size() + (last ? 0 : 4);
    if (cost >= n) return 0;
    moveTo(x + static_cast<int>(i), y);
    usePen(pen);
    out_ += erase;
    return n;
}

void TerminalOutput::writeCells(int x, int y, std::span<const Cell> cells, CellColours colours) {
    if (y < 0 || y >= size_.height || cells.empty()) return;
    runs_.push_back({x, y, std::vector<Cell>(cells.begin(), cells.end()), colours});
}

// What starting to draw a run costs: the motion to its first cell and the
// change to its pen.
std::size_t TerminalOutput::startCost(const Run& run) const {
    const std::size_t first = run.x < 0 ? static_cast<std::size_t>(-run.x) : 0;
    if (first >= run.cells.size()) return 0;
    return motionTo(run.x + static_cast<int>(first), run.y).size() +
           penChange(penKnown_ ? &pen_ : nullptr, penOf(run.cells[first], run.colours)).size();
}

// Draws the runs written since the last were drawn, each time the one that
// is cheapest to start from where the last ended: the runs of one frame
// that share colours go together, whatever rows they stand in.
void TerminalOutput::drawRuns() {
    if (runs_.size() > kMostRunsOrdered) {
        for (const Run& run : runs_) drawRun(run.x, run.y, run.cells, run.colours);
        runs_.clear();
    }
    while (!runs_.empty()) {
        std::size_t cheapest = 0, cost = startCost(runs_[0]);
        for (std::size_t i = 1; i < runs_.size() && cost > 0; ++i) {
            if (const std::size_t c = startCost(runs_[i]); c < cost) {
                cheapest = i;
                cost = c;
            }
        }
        const Run run = std::move(runs_[cheapest]);
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(cheapest));
        drawRun(run.x, run.y, run.cells, run.colours);
    }
}

void TerminalOutput::drawRun(int x, int y, std::span<const Cell> cells, CellColours colours) {
    bool previousWide = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cx = x + static_cast<int>(i);
        if (cx >= size_.width) break;
        const Cell& cell = cells[i];
        if (cx < 0) {
            previousWide = false;
            continue;
        }
        if (cell.ch == Cell::kWideTail && previousWide) {
            previousWide = false;
            continue;  // the wide character before covers this cell
        }
        if (const std::size_t erased = eraseBlanks(x, y, cells, i, colours); erased > 0) {
            i += erased - 1;
            previousWide = false;
            continue;
        }
        const bool wideHead = i + 1 < cells.size() && cells[i + 1].ch == Cell::kWideTail;
        const CellText text = cell.ch == Cell::kWideTail ? CellText{} : TextOf(cell, wideHead);
        const bool lastCell = cx + text.cells >= size_.width && y == size_.height - 1;
        const bool wouldScroll = lastCell && caps_.autoMargins && !caps_.eatNewlineGlitch;
        if (wouldScroll && (caps_.rmam.empty() || caps_.smam.empty())) {
            lastCellLeftOut_ = cell;  // written where a scroll moves it
            lastCellColours_ = colours;
            leftOut_ = true;
            break;
        }
        moveTo(cx, y);
        usePen(penOf(cell, colours));
        if (wouldScroll) out_ += caps_.rmam;
        AppendUtf8(out_, text.ch);
        if (text.mark != 0) AppendUtf8(out_, text.mark);
        if (wouldScroll) out_ += caps_.smam;
        cursorX_ += text.cells;
        if (cursorX_ >= size_.width) reachedRightEdge();
        previousWide = text.cells == 2;
    }
}

// A terminal that wraps only with the next character (xenl), or never,
// keeps the cursor in the last column, waiting; one without that has
// wrapped it already, or scrolled.
void TerminalOutput::reachedRightEdge() {
    if (caps_.autoMargins && !caps_.eatNewlineGlitch) {
        forgetCursor();
        return;
    }
    cursorX_ = size_.width - 1;
    wrapPending_ = true;
}

void TerminalOutput::setRegion(int top, int bottom) {
    if (regionTop_ == top && regionBottom_ == bottom) return;
    out_ += TerminfoParam(caps_.csr, top, bottom - 1);
    regionTop_ = top;
    regionBottom_ = bottom;
    forgetCursor();  // setting the region homes the cursor
}

// The parametrised form leaves the cursor where it was; the other (a line
// feed that may return the carriage as well) only where it stands in the
// first column, where it is taken when it is shorter.
void TerminalOutput::repeat(const std::string& one, const std::string& parametrised, int n) {
    std::string ones;
    for (int i = 0; i < n; ++i) ones += one;
    const std::string many = TerminfoParam(parametrised, n);
    if (!many.empty() && !(cursorX_ == 0 && !ones.empty() && ones.size() < many.size())) {
        out_ += many;
        return;
    }
    out_ += ones;
    if (cursorX_ != 0) forgetCursor();
}

void TerminalOutput::scroll(const TerminalRect& r, int lines) {
    drawRuns();
    const int n = std::abs(lines);
    const ScrollAbility can = scrollAbility();
    const bool fullWidth = r.left == 0 && r.right == size_.width;
    if (n == 0 || n >= r.height() || (fullWidth ? !can.fullWidth : !can.anyWidth)) return;
    if (scrollsRegions()) {
        if (!fullWidth) {
            out_ += caps_.smglr.empty() ? TerminfoParam(caps_.smglp, r.left) + TerminfoParam(caps_.smgrp, r.right - 1)
                                        : TerminfoParam(caps_.smglr, r.left, r.right - 1);
            forgetCursor();
        }
        setRegion(r.top, r.bottom);
        // Scrolling forward at the region's bottom line, back at its top.
        if (lines < 0) {
            moveTo(r.left, r.bottom - 1);
            repeat(caps_.ind, caps_.indn, n);
        } else {
            moveTo(r.left, r.top);
            repeat(caps_.ri, caps_.rin, n);
        }
        if (!fullWidth) out_ += caps_.mgc;
        writeLeftOutCell(r, lines);
        return;
    }
    // Lines deleted on one side of the rows and inserted on the other.
    const int gone = lines < 0 ? r.top : r.bottom - n;
    const int made = lines < 0 ? r.bottom - n : r.top;
    // Where the cursor stands after that differs from terminal to terminal.
    moveTo(0, gone);
    repeat(caps_.dl1, caps_.dl, n);
    forgetCursor();
    moveTo(0, made);
    repeat(caps_.il1, caps_.il, n);
    forgetCursor();
    writeLeftOutCell(r, lines);
}

// The last cell of the screen that could not be written, once a scroll
// has moved its place up to where it can be.
void TerminalOutput::writeLeftOutCell(const TerminalRect& r, int lines) {
    if (!leftOut_ || r.right != size_.width || r.bottom != size_.height) return;
    leftOut_ = false;
    if (lines > 0) return;  // it went off the screen
    const Cell cell = lastCellLeftOut_;
    drawRun(size_.width - 1, size_.height - 1 + lines, std::span<const Cell>(&cell, 1), lastCellColours_);
}

std::string TerminalOutput::leaveSequence(CursorAfterLeaving cursor) const {
    const bool lastLine = cursor == CursorAfterLeaving::OnLastLine;
    std::string bytes;
    if (lastLine && !caps_.csr.empty()) bytes += TerminfoParam(caps_.csr, 0, size_.height - 1);
    bytes += caps_.sgr0 + caps_.op + caps_.smam + caps_.cnorm;
    if (lastLine) bytes += TerminfoParam(caps_.cup, size_.height - 1, 0);
    return bytes;
}

void TerminalOutput::leave(CursorAfterLeaving cursor) {
    drawRuns();
    out_ += leaveSequence(cursor);
    penKnown_ = false;
    if (cursor == CursorAfterLeaving::OnLastLine) {
        regionTop_ = 0;
        regionBottom_ = size_.height;
        cursorX_ = 0;
        cursorY_ = size_.height - 1;
    }
}
