#pragma once

#include <string>
#include <vector>

#include "terminal_output.h"
#include "text_screen.h"

namespace console {

// Where a view of `extent` cells shows a line of `total` cells: the smallest
// offset that shows the cursor and the whole current window where it fits;
// otherwise the window from its start, or as little further as the cursor needs.
int ViewOffset(int extent, int total, int windowFirst, int windowLast, int cursor);

// Draws a TextScreen on a terminal through TerminalOutput, sending only the
// cells that changed since the last frame. A terminal of at least 80 x 25
// shows the screen at its top left. A smaller terminal shows the part of the
// screen around the cursor: as near the top as the cursor and the output
// window allow, and from the left edge as far as the cursor allows.
class TerminalRenderer {
public:
    explicit TerminalRenderer(TerminalCapabilities terminal = {});

    std::string Render(const TextScreen& screen, ::TerminalSize size);
    // The next frame redraws the whole terminal (after a resize or a stop).
    void Invalidate() { fullRedraw_ = true; }
    // What gives the terminal back as the user had it: plain colours and
    // attributes, the cursor shown, auto margins on.
    std::string RestoreSequence() const { return output_.leaveSequence(CursorAfterLeaving::WhereItStands); }

    int ViewColumn() const { return viewCol_; }
    int ViewRow() const { return viewRow_; }

private:
    void Redraw();
    int SendChangedCells(const TextScreen& screen, int row);
    const Cell& CellAt(const TextScreen& screen, int row, int column) const;
    Cell& ShownAt(int row, int column);

    TerminalOutput output_;
    std::string hideCursor_, showCursor_;
    std::vector<Cell> shown_;
    ::TerminalSize size_{0, 0};
    bool fullRedraw_ = true;
    int viewCol_ = 0;
    int viewRow_ = 0;
    int shownColumns_ = 0;
    int shownRows_ = 0;
};

}  // namespace console
