// The frame the framework draws into, and the comparison with the frame
// last sent, so that a terminal receives only the cells that changed.
#pragma once

#include <cassert>
#include <vector>

#include "cell.h"
#include "terminal.h"

class Screen {
public:
    explicit Screen(TerminalSize size = {});

    TerminalSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    // Resizes the frame; every cell becomes blank and is sent anew.
    void resize(TerminalSize size);

    Cell& at(int x, int y) { return cells_[index(x, y)]; }
    const Cell& at(int x, int y) const { return cells_[index(x, y)]; }

    void setCursor(int x, int y, bool visible, bool block) {
        cursorX_ = x;
        cursorY_ = y;
        cursorVisible_ = visible;
        cursorBlock_ = block;
    }

    // Says that what rect showed in the last frame sent stands lines rows
    // lower (higher when negative) in this one: a view that scrolled tells
    // it while it draws. Where that is so and the terminal can scroll the
    // rectangle (or the rows of it across the whole width), present moves
    // the terminal's content instead of sending it again.
    void moved(TerminalRect rect, int lines);

    // Sends the cells that differ from the last frame sent to terminal (all
    // of them when the terminal asks for a full redraw), then the cursor.
    void present(Terminal& terminal);

    // The next present sends every cell.
    void invalidate() { sent_.clear(); }

private:
    struct Move {
        TerminalRect rect;
        int lines;
    };
    std::size_t index(int x, int y) const {
        assert(x >= 0 && x < size_.width && y >= 0 && y < size_.height);
        return static_cast<std::size_t>(y * size_.width + x);
    }
    void scrollWherePays(Terminal& terminal, Move move);
    Cell& sent(int x, int y) { return sent_[index(x, y)]; }

    TerminalSize size_;
    std::vector<Cell> cells_;
    std::vector<Cell> sent_;
    std::vector<Move> moves_;  // told since the last present
    int cursorX_ = 0, cursorY_ = 0;
    bool cursorVisible_ = false, cursorBlock_ = false;
};
