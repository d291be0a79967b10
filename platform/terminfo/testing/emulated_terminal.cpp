/*
 * Collects a frame's output, then plays the same bytes on the emulated screen and keeps them for
 * the test to read.
 */
#include "emulated_terminal.h"

#include <utility>

TerminalCapabilities CapabilitiesOf(const char* type) {
    return CapabilitiesOfType(type).value_or(TerminalCapabilities{});
}

EmulatedTerminal::EmulatedTerminal(const TerminalCapabilities& caps, TerminalSize size)
    : caps_(caps), output_(caps, size), screen_(size.width, size.height), size_(size) {}

void EmulatedTerminal::setCursor(int x, int y, bool visible, bool) {
    cursorX_ = x;
    cursorY_ = y;
    cursorVisible_ = visible;
}

// The cursor is placed before the bytes are taken, so that its motion belongs to this frame.
void EmulatedTerminal::flush() {
    if (cursorVisible_) output_.moveCursor(cursorX_, cursorY_);
    last_ = output_.take();
    screen_.write(last_);
}

// True on the first call only.
bool EmulatedTerminal::needsFullRedraw() { return std::exchange(full_, false); }
