// The bytes that make a terminal show cells, place its cursor and scroll a
// rectangle, from the capabilities of its terminfo entry. It keeps track of
// what the terminal has now (where the cursor stands, its colours and video
// attributes, its scroll region), so that it sends nothing that would not
// change anything: a cursor motion only where the next cell is not where
// the cursor stands, and then the shortest one the terminal has; a colour
// or an attribute only where it differs from the one last sent.
#pragma once

#include <span>
#include <string>

#include "cell.h"
#include "color_mapping.h"
#include "terminal.h"
#include "terminfo_capabilities.h"

class TerminalOutput {
public:
    TerminalOutput() = default;
    TerminalOutput(TerminalCapabilities capabilities, TerminalSize size);

    ColorDepth colorDepth() const { return depth_; }
    ScrollAbility scrollAbility() const;

    // What the terminal shows and its state are not known: at the start,
    // after it was given back for a while, after a resize.
    void reset(TerminalSize size);

    void writeCells(int x, int y, std::span<const Cell> cells);
    void scroll(const TerminalRect& rect, int lines);
    void moveCursor(int x, int y);
    // Puts back what the terminal's user expects: the whole screen as the
    // scroll region, plain attributes and colours, the cursor on the last
    // line.
    void leave();

    // The bytes made since the last take.
    std::string take();

private:
    struct Pen {
        int fg = -1;  // a terminal colour number, -1 the terminal's own
        int bg = -1;
        bool bold = false, dim = false, reverse = false;
        friend bool operator==(const Pen&, const Pen&) = default;
    };
    void usePen(const Pen& pen);
    // Writes blanks cells[i..] in the pen's colours by erasing, when that
    // is shorter; returns how many.
    std::size_t eraseBlanks(int x, int y, std::span<const Cell> cells, std::size_t i);
    bool scrollsRegions() const;
    void setRegion(int top, int bottom);
    void writeLeftOutCell(const TerminalRect& scrolled, int lines);
    void repeat(const std::string& one, const std::string& parametrised, int n);
    void forgetCursor() { cursorX_ = cursorY_ = -1; }

    TerminalCapabilities caps_;
    TerminalSize size_;
    ColorDepth depth_ = ColorDepth::Mono;
    Pen styles_[256];
    std::string out_;
    bool penKnown_ = false;
    Pen pen_;
    int cursorX_ = -1, cursorY_ = -1;         // -1: not known
    int regionTop_ = -1, regionBottom_ = -1;  // -1: not known
    // The screen's last cell, when writing it would have scrolled the screen.
    bool leftOut_ = false;
    Cell lastCellLeftOut_;
};
