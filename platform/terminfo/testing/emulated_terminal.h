// The real back end's output for a terminal of the terminfo database, sent
// at each flush to a terminal emulator in memory: tests present frames to it
// and read back what that terminal would show and what it was sent.
#pragma once

#include <string>

#include "emulated_screen.h"
#include "terminal.h"
#include "terminal_output.h"

// The capabilities of a terminfo entry; empty when there is none.
TerminalCapabilities CapabilitiesOf(const char* type);

class EmulatedTerminal : public Terminal {
public:
    EmulatedTerminal(const TerminalCapabilities& caps, TerminalSize size);

    const TerminalCapabilities& caps() const { return caps_; }
    const EmulatedScreen& screen() const { return screen_; }
    ColorDepth depth() const { return output_.colorDepth(); }
    const std::string& lastFrame() const { return last_; }

    TerminalSize size() const override { return size_; }
    void writeCells(int x, int y, std::span<const Cell> cells) override { output_.writeCells(x, y, cells); }
    void setCursor(int x, int y, bool visible, bool block) override;
    void flush() override;
    ScrollAbility scrollAbility() const override { return output_.scrollAbility(); }
    void scroll(const TerminalRect& rect, int by) override { output_.scroll(rect, by); }
    bool needsFullRedraw() override;
    bool readEvent(InputEvent&, int) override { return false; }
    uint64_t nowMs() override { return 0; }
    void suspend() override {}
    void resume() override {}

private:
    TerminalCapabilities caps_;
    TerminalOutput output_;
    EmulatedScreen screen_;
    TerminalSize size_;
    std::string last_;
    int cursorX_ = 0, cursorY_ = 0;
    bool cursorVisible_ = false;
    bool full_ = true;
};
