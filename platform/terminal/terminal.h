// The one small interface between the framework and a terminal. Two back
// ends implement it: a real terminal (ncurses) and an in-memory terminal
// that tests drive and read back.
#pragma once

#include <cstdint>
#include <span>

#include "cell.h"
#include "input_event.h"

struct TerminalSize {
    int width = 80;
    int height = 25;
    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// Cells in columns left .. right - 1 of rows top .. bottom - 1.
struct TerminalRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const TerminalRect&, const TerminalRect&) = default;
};

// What the terminal's own scrolling can move: rows across its whole width
// (a scroll region, or inserting and deleting lines), and rows between
// left and right margins.
struct ScrollAbility {
    bool fullWidth = false;
    bool anyWidth = false;
};

class Terminal {
public:
    virtual ~Terminal() = default;

    virtual TerminalSize size() const = 0;

    // Output. The screen sends only cells that changed, as runs of cells in
    // one row; flush makes them visible together with the cursor.
    virtual void writeCells(int x, int y, std::span<const Cell> cells) = 0;
    virtual void setCursor(int x, int y, bool visible, bool block) = 0;
    virtual void flush() = 0;
    // Moves what the terminal shows in rect by lines rows, down when
    // positive, up when negative, as its own scrolling does: cells moved
    // out of rect are gone, the rows that come in are blank. Only for
    // rectangles that scrollAbility allows.
    virtual ScrollAbility scrollAbility() const = 0;
    virtual void scroll(const TerminalRect& rect, int lines) = 0;
    // The terminal's content is unknown (after a resize or a shell): the
    // next frame is sent whole.
    virtual bool needsFullRedraw() = 0;

    // Input: waits up to timeoutMs (negative: without limit) for the next
    // event. Returns false when none came in time.
    virtual bool readEvent(InputEvent& event, int timeoutMs) = 0;

    // Milliseconds on a steady clock, for double clicks and auto-repeat.
    virtual uint64_t nowMs() = 0;

    // True when no input will ever come again: a real terminal that hung
    // up, an in-memory terminal whose script has run out.
    virtual bool inputExhausted() { return false; }

    // True once the program must end at once without asking anything: the
    // terminal hung up, or the program was told to end (SIGHUP, SIGTERM or
    // another signal that asks a program to end).
    // The terminal has been given back then, and no input comes again.
    virtual bool endRequested() { return false; }

    // Gives the terminal back in its normal state (for a shell) and takes
    // it again afterwards.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};
