// How TerminalOutput moves the terminal's cursor: the shortest of the
// motions the terminal has that take it where it is to go.
#include "terminal_output.h"

// A margin of the scroll region stops a motion down at the bottom margin
// from a row above it, and one up at the top margin from a row below it.
bool TerminalOutput::reachesRow(int y) const {
    if (regionTop_ < 0) return false;
    if (y > cursorY_) return y < regionBottom_ || cursorY_ >= regionBottom_;
    return y >= regionTop_ || cursorY_ < regionTop_;
}

namespace {

const std::string kNoMotion;

// Keeps the shorter of best and motion; an empty motion is none at all.
void Consider(const std::string*& best, const std::string& motion) {
    if (!motion.empty() && (!best || motion.size() < best->size())) best = &motion;
}

}  // namespace

// The shortest motion along the cursor's row to column x, null where there
// is none. Where the cursor waits to wrap, only one that sets the column.
const std::string* TerminalOutput::alongRow(int x) const {
    if (x == cursorX_ && !wrapPending_) return &kNoMotion;
    const std::string* best = nullptr;
    if (!caps_.hpa.empty()) Consider(best, param(Param::Hpa, x));
    if (x == 0) Consider(best, caps_.cr);
    if (wrapPending_) return best;
    const int by = x - cursorX_;
    if (by > 0 && !caps_.cuf.empty()) Consider(best, param(Param::Cuf, by));
    if (by < 0 && !caps_.cub.empty()) Consider(best, param(Param::Cub, -by));
    if (by > 0 && by <= 4) Consider(best, param(Param::Cuf1s, by));
    if (by < 0 && by >= -4) Consider(best, param(Param::Cub1s, -by));
    return best;
}

// A motion up or down the cursor's column to row y (cuu, cud), which every
// terminal takes as a motion in that column even where the cursor waits to
// wrap; null where a margin would stop it.
const std::string* TerminalOutput::upOrDown(int y) const {
    if (!reachesRow(y)) return nullptr;
    const int by = y - cursorY_;
    const std::string& motion = by > 0 ? param(Param::Cud, by) : param(Param::Cuu, -by);
    return motion.empty() ? nullptr : &motion;
}

// The shortest motion along the cursor's column to row y, null where there
// is none; for a cursor that does not wait to wrap.
const std::string* TerminalOutput::alongColumn(int y) const {
    if (y == cursorY_) return &kNoMotion;
    const std::string* best = upOrDown(y);
    if (!caps_.vpa.empty()) Consider(best, param(Param::Vpa, y));
    if (y == cursorY_ - 1 && reachesRow(y)) Consider(best, caps_.cuu1);
    return best;
}

// The shortest of the absolute motion and those along the cursor's row and
// column from where it stands (when that is known). Where the cursor waits
// to wrap, a motion that sets its column, or one up or down, sets it going
// again: some terminals keep it waiting through others (vpa, and ri as
// cuu1).
TerminalOutput::Motion TerminalOutput::motionTo(int x, int y) const {
    if (x == cursorX_ && y == cursorY_ && !wrapPending_) return {};
    Motion best{&param(Param::Cup, y, x), nullptr};
    if (cursorY_ < 0) return best;
    const std::string* row = alongRow(x);
    const std::string* column = wrapPending_ && !row ? nullptr : alongColumn(y);
    if (row && column && row->size() + column->size() < best.size()) best = {row, column};
    if (wrapPending_ && x == cursorX_ && y != cursorY_) {
        if (const std::string* motion = upOrDown(y); motion && motion->size() < best.size()) best = {motion, nullptr};
    }
    return best;
}

void TerminalOutput::moveTo(int x, int y) {
    const Motion motion = motionTo(x, y);
    if (motion.first) out_ += *motion.first;
    if (motion.then) out_ += *motion.then;
    cursorX_ = x;
    cursorY_ = y;
    wrapPending_ = false;
}

void TerminalOutput::moveCursor(int x, int y) {
    drawRuns();
    moveTo(x, y);
}
