// Process-wide care for the one terminal the program has taken. A fatal
// signal gives the terminal back before the process dies: the terminal's
// saved modes are set again and the bytes that undo ours (mouse, paste,
// cursor, alternate screen) are written, then the signal goes on to the
// handler that was there before (the default, or a sanitizer's). SIGTSTP
// does the same before the process stops. SIGHUP and SIGTERM ask the
// program to end: the first is only noted, for the program's loop to end
// it in order; a second one before that is fatal. SIGWINCH, the
// continuing after a stop and a request to end make wakeFd() readable, so
// the input wait sees them. Signals found ignored stay ignored. Everything
// a handler does is async-signal-safe.
#pragma once

#include <termios.h>
#include <string_view>

namespace terminal_guard {

// fd is the terminal, normal its modes as they were before we took it.
bool Install(int fd, const termios& normal);
void Uninstall();

// The bytes written to give the terminal back (at most 1 KiB).
void SetRestoreSequence(std::string_view bytes);

// False while the terminal is in its normal state (handed to a shell):
// then a signal has nothing to restore.
void SetActive(bool active);

// Gives the terminal back now, as a signal would (for exit paths that run
// no destructors).
void RestoreNow();

int WakeFd();

struct Notices {
    bool resized = false;
    bool continued = false;  // after a stop (SIGTSTP, then SIGCONT)
    int endSignal = 0;       // SIGHUP or SIGTERM, once one came
};
// What happened since the last call; empties the wake pipe.
Notices TakeNotices();

}  // namespace terminal_guard
