// The bytes that make a terminal show cells, place its cursor and scroll a
// rectangle, from the capabilities of its terminfo entry. It keeps track of
// what the terminal has now (where the cursor stands, its colours and video
// attributes, its scroll region), so that it sends nothing that would not
// change anything: a cursor motion only where the next cell is not where
// the cursor stands, and then the shortest one the terminal has; a colour
// or an attribute only where it differs from the one last sent, in one
// sequence where it takes several. The runs of cells written are drawn when
// the cursor is placed, the screen scrolled or the bytes taken, in the
// order that is cheapest: the cells of one colour together, whatever rows
// they stand in.
//
// The PC colours of a cell's attribute show as color_mapping.h maps them
// onto the colours the terminal has; cells can show in the terminal's own
// colours instead. A character the terminal may show at another width than
// the cell's, or not at all, is sent as U+FFFD, so that every cell stays
// where it is.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "cell.h"
#include "color_mapping.h"
#include "terminal.h"
#include "terminfo_capabilities.h"

// The colours cells are written in.
enum class CellColours : uint8_t {
    OfAttribute,      // the PC colours of each cell's attribute
    TerminalsOwnPen,  // the terminal's own, attributes aside (plain video)
};

// Where giving the terminal back leaves its cursor.
enum class CursorAfterLeaving : uint8_t {
    WhereItStands,  // for an output whose scroll region was never other than the whole screen
    OnLastLine,     // the whole screen made the scroll region again first
};

class TerminalOutput {
public:
    TerminalOutput() = default;
    TerminalOutput(TerminalCapabilities capabilities, TerminalSize size);

    ColorDepth colorDepth() const { return depth_; }
    ScrollAbility scrollAbility() const;

    // What the terminal shows and its state are not known: at the start,
    // after it was given back for a while, after a resize.
    void reset(TerminalSize size);
    // Clears the screen to the terminal's own colours, with the whole
    // screen as the scroll region; false (and nothing sent) where the
    // terminal cannot clear.
    bool clear();

    void writeCells(int x, int y, std::span<const Cell> cells, CellColours colours = CellColours::OfAttribute);
    void scroll(const TerminalRect& rect, int lines);
    void moveCursor(int x, int y);
    // What puts back what the terminal's user expects, from whatever state
    // this output left it in: plain attributes and colours, auto margins on,
    // the cursor shown.
    std::string leaveSequence(CursorAfterLeaving cursor) const;
    // Sends it; the pen is unknown afterwards.
    void leave(CursorAfterLeaving cursor);

    // The bytes made since the last take.
    std::string take();

private:
    struct Pen {
        int fg = -1;  // a terminal colour number, -1 the terminal's own
        int bg = -1;
        bool bold = false, dim = false, reverse = false;
        friend bool operator==(const Pen&, const Pen&) = default;
    };
    // Cells written, not yet drawn.
    struct Run {
        int x, y;
        std::vector<Cell> cells;
        CellColours colours;
    };
    const Pen& penOf(const Cell& cell, CellColours colours) const;
    const std::string& penChange(const Pen* now, const Pen& want) const;
    void usePen(const Pen& pen);
    const std::string& colourSequence(bool foreground, int colour) const;
    // Capabilities with their parameters filled in, each made once: making
    // them is the most of what choosing the cheapest motion costs.
    // (Cuf1s and Cub1s: cuf1 and cub1 the first parameter's number of times.)
    enum class Param : uint8_t {
        Cup,
        Hpa,
        Vpa,
        Cuf,
        Cub,
        Cud,
        Cuu,
        Cuf1s,
        Cub1s,
        Ech,
        Setaf,
        Setab,
        Setf,
        Setb,
        Count
    };
    const std::string& param(Param which, int first, int second = 0) const;
    // Whether a vertical motion from the cursor's row to row y is stopped
    // by no margin of the scroll region.
    bool reachesRow(int y) const;
    // A motion of the cursor: one capability, or two one after the other.
    struct Motion {
        const std::string* first = nullptr;
        const std::string* then = nullptr;
        std::size_t size() const { return (first ? first->size() : 0) + (then ? then->size() : 0); }
    };
    const std::string* alongRow(int x) const;
    const std::string* upOrDown(int y) const;
    const std::string* alongColumn(int y) const;
    Motion motionTo(int x, int y) const;
    void moveTo(int x, int y);
    std::size_t startCost(const Run& run) const;
    void drawRuns();
    void drawRun(int x, int y, std::span<const Cell> cells, CellColours colours);
    void reachedRightEdge();
    // Writes blanks cells[i..] in the pen's colours by erasing, when that
    // is shorter; returns how many.
    std::size_t eraseBlanks(int x, int y, std::span<const Cell> cells, std::size_t i, CellColours colours);
    bool scrollsRegions() const;
    void setRegion(int top, int bottom);
    void writeLeftOutCell(const TerminalRect& scrolled, int lines);
    void repeat(const std::string& one, const std::string& parametrised, int n);
    void forgetCursor() {
        cursorX_ = cursorY_ = -1;
        wrapPending_ = false;
    }

    TerminalCapabilities caps_;
    TerminalSize size_;
    ColorDepth depth_ = ColorDepth::Mono;
    Pen styles_[256];
    std::string out_;
    std::vector<Run> runs_;
    // By capability, first parameter and second.
    mutable std::vector<std::vector<std::optional<std::string>>> params_[static_cast<std::size_t>(Param::Count)];
    mutable std::unordered_map<uint64_t, std::string> penChanges_;
    bool penKnown_ = false;
    Pen pen_;
    int cursorX_ = -1, cursorY_ = -1;         // -1: not known
    bool wrapPending_ = false;                // in the last column, waiting to wrap
    int regionTop_ = -1, regionBottom_ = -1;  // -1: not known
    // The screen's last cell, when writing it would have scrolled the screen.
    bool leftOut_ = false;
    Cell lastCellLeftOut_;
    CellColours lastCellColours_ = CellColours::OfAttribute;
};
