#pragma once

#include <string>
#include <vector>

#include "text_screen.h"

namespace console {

struct TerminalSize {
    int columns;
    int rows;
    friend bool operator==(TerminalSize, TerminalSize) = default;
};

// The escape sequence that gives an attribute's colours: the PC colours map to
// the terminal's 16 standard colours (bright foregrounds as 90-97), the
// terminal default to a plain reset.
std::string SgrFor(Attribute attr);

// Where a view of `extent` cells shows a line of `total` cells: the smallest
// offset that shows the cursor and the whole current window where it fits;
// otherwise the window from its start, or as little further as the cursor needs.
int ViewOffset(int extent, int total, int window_first, int window_last, int cursor);

// Draws a TextScreen on an xterm-compatible terminal, sending only the cells
// that changed since the last frame. A terminal of at least 80 x 25 shows the
// screen at its top left. A smaller terminal shows the part of the screen
// around the cursor: as near the top as the cursor and the output window
// allow, and from the left edge as far as the cursor allows.
class AnsiRenderer {
public:
    std::string Render(const TextScreen& screen, TerminalSize size);
    // The next frame redraws the whole terminal (after a resize or a stop).
    void Invalidate() { full_redraw_ = true; }

    int ViewColumn() const { return view_col_; }
    int ViewRow() const { return view_row_; }

private:
    std::vector<Cell> shown_;
    TerminalSize size_{0, 0};
    bool full_redraw_ = true;
    int view_col_ = 0;
    int view_row_ = 0;
};

}  // namespace console
