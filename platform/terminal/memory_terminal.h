// A terminal in memory for tests: set its size, push keys, text, mouse
// actions, pastes and resizes, and read back every cell's text and colour
// and the cursor. A step queued with then() runs when the program reads
// the input at its place in the queue, with everything before it handled
// and drawn, so a test can look at a modal dialog and go on typing into
// it; what a step queues comes next, before the input queued after it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal.h"

class MemoryTerminal : public Terminal {
public:
    explicit MemoryTerminal(TerminalSize size = {80, 25});

    // Input.
    MemoryTerminal& key(KeyCode code, uint16_t modifiers = 0);
    MemoryTerminal& type(std::string_view utf8);  // one key event per character
    MemoryTerminal& paste(std::string_view utf8);
    MemoryTerminal& mouse(MouseAction action, int x, int y, uint8_t buttons = mbLeftButton, uint16_t modifiers = 0);
    MemoryTerminal& click(int x, int y);  // down and up with the left button
    MemoryTerminal& doubleClick(int x, int y);
    MemoryTerminal& resize(TerminalSize size);
    MemoryTerminal& advance(uint64_t ms);  // moves the clock on
    MemoryTerminal& then(std::function<void()> step);
    // What a real terminal does when it hangs up or the program is told to
    // end: it is given back, and no input is read again.
    void end();

    // Output, as last flushed.
    std::string rowText(int y) const;  // UTF-8, wide characters once
    std::string text(int x, int y, int width) const;
    char32_t charAt(int x, int y) const;
    Attr attrAt(int x, int y) const;
    int cursorX() const { return cursorX_; }
    int cursorY() const { return cursorY_; }
    bool cursorVisible() const { return cursorVisible_; }
    std::string dump() const;  // every row, for failure messages

    // Counters for benchmarks and tests of output economy.
    uint64_t cellsWritten() const { return cellsWritten_; }
    // How it scrolls (by default any rectangle), and the scrolls it did.
    void setScrollAbility(ScrollAbility ability) { scrollAbility_ = ability; }
    const std::vector<std::pair<TerminalRect, int>>& scrolls() const { return scrolls_; }
    int suspensions() const { return suspensions_; }
    bool suspended() const { return suspended_; }

    // Terminal.
    TerminalSize size() const override { return size_; }
    void writeCells(int x, int y, std::span<const Cell> cells) override;
    void setCursor(int x, int y, bool visible, bool block) override;
    void flush() override;
    ScrollAbility scrollAbility() const override { return scrollAbility_; }
    void scroll(const TerminalRect& rect, int lines) override;
    bool needsFullRedraw() override;
    bool readEvent(InputEvent& event, int timeoutMs) override;
    uint64_t nowMs() override { return clock_; }
    bool inputExhausted() override { return ended_ || queue_.empty(); }
    bool endRequested() override { return ended_; }
    void suspend() override;
    void resume() override;

private:
    // One entry of the input: an event, a step of the clock, or a step of
    // the test.
    struct Queued {
        InputEvent event;
        uint64_t advanceBy = 0;
        bool isClockStep = false;
        std::function<void()> step;
    };
    void enqueue(Queued q);
    void enqueueEvent(InputEvent e);

    TerminalSize size_;
    std::vector<Cell> pending_;  // written, not yet flushed
    std::vector<Cell> shown_;    // as of the last flush
    std::deque<Queued> queue_;
    // While a step runs, what it queues goes in here, ahead of the rest.
    std::size_t insertAt_ = 0;
    bool inStep_ = false;
    uint64_t clock_ = 1000;
    uint64_t cellsWritten_ = 0;
    ScrollAbility scrollAbility_{true, true};
    std::vector<std::pair<TerminalRect, int>> scrolls_;
    int cursorX_ = 0, cursorY_ = 0;
    bool cursorVisible_ = false;
    bool fullRedraw_ = true;
    bool suspended_ = false;
    int suspensions_ = 0;
    bool ended_ = false;
};
