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

// The parameters of "ESC [ params m" at bytes[at], or nullopt for none.
std::optional<std::string_view> SgrAt(std::string_view bytes, std::size_t at) {
    if (bytes.substr(at, 2) != "\x1b[") return std::nullopt;
    std::size_t end = at + 2;
    while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
    if (end == bytes.size() || bytes[end] != 'm') return std::nullopt;
    return bytes.substr(at + 2, end - at - 2);
}

// A change of attributes and colours made of several SGR sequences as one,
// with the same effect in fewer bytes ("ESC [ m ESC [ 3 4 m" is
// "ESC [ 0 ; 3 4 m"). A character set selected back, as some sgr0 do
// besides, goes first; anything else leaves the change as it is.
std::string MergedSgr(const std::string& change) {
    std::string others, params;
    int sequences = 0;
    for (std::size_t at = 0; at < change.size();) {
        if (const std::optional<std::string_view> p = SgrAt(change, at)) {
            if (sequences++ > 0) params += ';';
            params += p->empty() ? "0" : *p;
            at += p->size() + 3;
        } else if (change[at] == '\x1b' && at + 2 < change.size() && change[at + 1] == '(') {
            others.append(change, at, 3);
            at += 3;
        } else if (change[at] == '\x0f') {
            others += change[at++];
        } else {
            return change;
        }
    }
    return sequences < 2 ? change : others + "\x1b[" + params + "m";
}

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

const TerminalOutput::Pen& TerminalOutput::penOf(const Cell& cell, CellColours colours) const {
    static constexpr Pen kOwn{};
    return colours == CellColours::TerminalsOwnPen ? kOwn : styles_[cell.attr];
}

// setf and setb number the colours in the PC order, which swaps red and
// blue of the ANSI order back.
std::string TerminalOutput::colourSequence(const std::string& ansi, const std::string& pc, int colour) const {
    return ansi.empty() ? TerminfoParam(pc, AnsiColor(colour)) : TerminfoParam(ansi, colour);
}

std::string TerminalOutput::penChange(const Pen& want) const {
    if (penKnown_ && pen_ == want) return {};
    // Only the reset takes an attribute away, or a colour back to the
    // terminal's own.
    const bool reset = !penKnown_ || (pen_.bold && !want.bold) || (pen_.dim && !want.dim) ||
                       (pen_.reverse && !want.reverse) || (pen_.fg >= 0 && want.fg < 0) ||
                       (pen_.bg >= 0 && want.bg < 0);
    const Pen from = reset ? Pen{} : pen_;
    std::string change = reset ? caps_.sgr0 : std::string();
    if (want.bold && !from.bold) change += caps_.bold;
    if (want.dim && !from.dim) change += caps_.dim;
    if (want.reverse && !from.reverse) change += caps_.rev;
    if (want.fg != from.fg) change += colourSequence(caps_.setaf, caps_.setf, want.fg);
    if (want.bg != from.bg) change += colourSequence(caps_.setab, caps_.setb, want.bg);
    return MergedSgr(change);
}

void TerminalOutput::usePen(const Pen& want) {
    out_ += penChange(want);
    pen_ = want;
    penKnown_ = true;
}

// A margin of the scroll region stops a motion down at the bottom margin
// from a row above it, and one up at the top margin from a row below it.
bool TerminalOutput::reachesRow(int y) const {
    if (regionTop_ < 0) return false;
    if (y > cursorY_) return y < regionBottom_ || cursorY_ >= regionBottom_;
    return y >= regionTop_ || cursorY_ < regionTop_;
}

// The shortest motion along the cursor's row to column x, nothing where
// there is none. Where the cursor waits to wrap, only an absolute one.
std::optional<std::string> TerminalOutput::alongRow(int x) const {
    if (x == cursorX_ && !wrapPending_) return std::string();
    std::optional<std::string> best;
    const auto consider = [&](std::string motion) {
        if (!motion.empty() && (!best || motion.size() < best->size())) best = std::move(motion);
    };
    if (!caps_.hpa.empty()) consider(TerminfoParam(caps_.hpa, x));
    if (x == 0) consider(caps_.cr);
    if (wrapPending_) return best;
    const int by = x - cursorX_;
    if (by > 0 && !caps_.cuf.empty()) consider(TerminfoParam(caps_.cuf, by));
    if (by < 0 && !caps_.cub.empty()) consider(TerminfoParam(caps_.cub, -by));
    const std::string& step = by > 0 ? caps_.cuf1 : caps_.cub1;
    if (std::abs(by) <= 4 && !step.empty()) {
        std::string steps;
        for (int i = 0; i < std::abs(by); ++i) steps += step;
        consider(steps);
    }
    return best;
}

// The shortest motion along the cursor's column to row y, nothing where
// there is none.
std::optional<std::string> TerminalOutput::alongColumn(int y) const {
    if (y == cursorY_) return std::string();
    std::optional<std::string> best;
    if (!caps_.vpa.empty()) best = TerminfoParam(caps_.vpa, y);
    if (reachesRow(y)) {
        const int by = y - cursorY_;
        std::string motion = by > 0 ? TerminfoParam(caps_.cud, by) : TerminfoParam(caps_.cuu, -by);
        if (by == -1 && !caps_.cuu1.empty() && (motion.empty() || caps_.cuu1.size() < motion.size()))
            motion = caps_.cuu1;
        if (!motion.empty() && (!best || motion.size() < best->size())) best = std::move(motion);
    }
    return best;
}

// The shortest of the absolute motion and those along the cursor's row and
// column from where it stands (when that is known).
std::string TerminalOutput::motionTo(int x, int y) const {
    if (x == cursorX_ && y == cursorY_ && !wrapPending_) return {};
    std::string best = TerminfoParam(caps_.cup, y, x);
    if (cursorY_ < 0) return best;
    const std::optional<std::string> row = alongRow(x);
    const std::optional<std::string> column = alongColumn(y);
    if (row && column && row->size() + column->size() < best.size()) best = *row + *column;
    return best;
}

void TerminalOutput::moveTo(int x, int y) {
    out_ += motionTo(x, y);
    cursorX_ = x;
    cursorY_ = y;
    wrapPending_ = false;
}

void TerminalOutput::moveCursor(int x, int y) {
    drawRuns();
    moveTo(x, y);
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
        erase = TerminfoParam(caps_.ech, static_cast<int>(n));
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
           penChange(penOf(run.cells[first], run.colours)).size();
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
