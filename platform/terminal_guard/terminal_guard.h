// Process-wide care for the one terminal a program has taken, for the
// full-screen back end and the installer's console alike.
//
// Install saves the terminal's modes as they are (its normal state). While
// the program holds the terminal (SetActive), every way out gives it back:
// the modes are set again and the restore sequence is written (the bytes
// that undo the program's own: colours, cursor, margins, alternate screen,
// mouse, paste). A fatal signal does that, then goes on to the handler that
// was there before (the default, or a sanitizer's). SIGTSTP gives the
// terminal back before the process stops; SIGCONT, after a stop of either
// kind (SIGTSTP, or SIGSTOP sent from outside, which nothing can catch),
// sets the modes the program held again and notes the continuing, so that
// the program draws its screen anew. SIGWINCH is noted. The exit of the
// process gives the terminal back as a last resort. Signals found ignored
// stay ignored, and a program's own handlers stay. A noted signal makes
// WakeFd() readable, so an input wait sees it at once. Everything a handler
// does is async-signal-safe.
#pragma once

#include <string_view>

namespace terminal_guard {

enum class Handling {
    Fatal,   // the terminal is given back and the signal ends the process
    Notice,  // noted for the program to act on (Notices), which wakes its wait
};

// What the signals a user or the system sends to end a program do.
struct Policy {
    // SIGINT as the break key: Ctrl-C where the terminal's modes leave it the
    // interrupt key, noted (Notices::interrupted) again and again. Otherwise
    // it can only come from outside and is a request to end like SIGTERM.
    bool interruptIsBreak = false;
    // The requests to end: SIGHUP (the terminal went away), SIGTERM, SIGINT
    // unless it is the break key, SIGQUIT, and every other signal whose
    // default ends the process without telling of a fault of its own:
    // SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGIO, SIGPWR,
    // SIGXCPU (the CPU-time limit) and the real-time signals. As notices,
    // for the program's loop to end it in order (Notices::endSignal); a
    // second one before the program has ended is fatal.
    Handling endRequest = Handling::Notice;
};

// Takes care of the terminal on fd; false (errno set) when its modes cannot
// be read or the wake pipe cannot be made.
[[nodiscard]] bool Install(int fd, Policy policy);
// Puts back the signal handlers found at Install.
void Uninstall();

// The bytes written to give the terminal back (at most 1 KiB).
void SetRestoreSequence(std::string_view bytes);

// True from when the program has set the terminal up as it needs it, whose
// modes are then the ones set again after a stop; false while the terminal
// is in its normal state (handed to a shell), when a signal has nothing to
// give back.
void SetActive(bool active);

// Gives the terminal back now, as a signal would.
void RestoreNow();

int WakeFd();

struct Notices {
    bool resized = false;
    bool continued = false;    // after a stop (SIGCONT)
    bool interrupted = false;  // the break key (SIGINT), once it came
    int endSignal = 0;         // the first request to end as a notice, once one came
};
// What happened since the last call; empties the wake pipe.
Notices TakeNotices();

}  // namespace terminal_guard
