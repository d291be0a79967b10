#pragma once

#include <string>
#include <vector>

#include "color_mapping.h"
#include "terminfo_capabilities.h"
#include "text_screen.h"

namespace console {

struct TerminalSize {
    int columns;
    int rows;
    friend bool operator==(TerminalSize, TerminalSize) = default;
};

// Where a view of `extent` cells shows a line of `total` cells: the smallest
// offset that shows the cursor and the whole current window where it fits;
// otherwise the window from its start, or as little further as the cursor needs.
int ViewOffset(int extent, int total, int windowFirst, int windowLast, int cursor);

// Draws a TextScreen on a terminal with the sequences of its terminfo entry,
// sending only the cells that changed since the last frame, and of cursor
// motions and colour changes only those that change something. A terminal of
// at least 80 x 25 shows the screen at its top left. A smaller terminal shows
// the part of the screen around the cursor: as near the top as the cursor and
// the output window allow, and from the left edge as far as the cursor allows.
//
// The PC colours show as they are on a terminal of 16 colours; with 8, bright
// foregrounds are bold and bright backgrounds their dim colour; without
// colours, light backgrounds are reverse video and bright foregrounds bold.
class TerminalRenderer {
public:
    explicit TerminalRenderer(TerminalCapabilities terminal = {});

    // Whether the terminal can show the screen at all: it places its cursor.
    bool CanShow() const { return !terminal_.cup.empty(); }

    std::string Render(const TextScreen& screen, TerminalSize size);
    // The next frame redraws the whole terminal (after a resize or a stop).
    void Invalidate() { fullRedraw_ = true; }
    // What gives the terminal back as the user had it: plain colours and
    // attributes, the cursor shown, auto margins on.
    std::string RestoreSequence() const;

    int ViewColumn() const { return viewCol_; }
    int ViewRow() const { return viewRow_; }

private:
    struct Pen {
        int fg = -1;  // a terminal colour number in the ANSI order, -1 the terminal's own
        int bg = -1;
        bool bold = false, dim = false, reverse = false;
        friend bool operator==(const Pen&, const Pen&) = default;
    };
    Pen PenFor(Attribute attr) const;
    void UsePen(const Pen& want);
    void MoveCursor(int row, int column);
    bool ErasesWithPen(const Pen& pen) const;
    // Erases from (row, column) to the end of the terminal's row, where the
    // cells up to there are one run of blanks that erasing writes shorter;
    // false when it does not.
    bool EraseRun(const TextScreen& screen, int row, int column);
    void WriteCell(const Cell& cell, int row, int column);
    const Cell& CellAt(const TextScreen& screen, int row, int column) const;
    Cell& ShownAt(int row, int column);

    TerminalCapabilities terminal_;
    ColorDepth depth_ = ColorDepth::Mono;
    std::vector<Cell> shown_;
    TerminalSize size_{0, 0};
    bool fullRedraw_ = true;
    int viewCol_ = 0;
    int viewRow_ = 0;
    int shownColumns_ = 0;

    // What the terminal has now, as far as it is known.
    std::string out_;
    int motions_ = 0;  // cursor motions in the frame so far
    bool penKnown_ = false;
    Pen pen_;
    int cursorRow_ = -1, cursorCol_ = -1;  // -1: not known
};

}  // namespace console
