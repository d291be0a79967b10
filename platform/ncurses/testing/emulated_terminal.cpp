/*
 * Plays terminal output to a screen kept in memory: setCursor() only stores the cursor, and
 * flush() adds the move to it, takes the bytes gathered in output_, keeps them in last_ and writes
 * them to screen_.
 */
#include "emulated_terminal.h"

#include <utility>

#include <term.h>  // last: it defines many short macro names
#include "curses_include.h"

TerminalCapabilities CapabilitiesOf(const char* type) {
    int status = 0;
    if (setupterm(type, -1, &status) != OK) return {};
    TerminalCapabilities caps = TerminfoCapabilities();
    del_curterm(cur_term);
    return caps;
}

EmulatedTerminal::EmulatedTerminal(const TerminalCapabilities& caps, TerminalSize size)
    : caps_(caps), output_(caps, size), screen_(size.width, size.height), size_(size) {}

void EmulatedTerminal::setCursor(int x, int y, bool visible, bool) {
    cursorX_ = x;
    cursorY_ = y;
    cursorVisible_ = visible;
}

void EmulatedTerminal::flush() {
    if (cursorVisible_) output_.moveCursor(cursorX_, cursorY_);
    last_ = output_.take();
    screen_.write(last_);
}

// Asking clears the request, so a second call answers false until full_ is set again.
bool EmulatedTerminal::needsFullRedraw() { return std::exchange(full_, false); }
