#pragma once

#include <optional>
#include <string_view>

#include "ansi_renderer.h"

namespace console {

// Holds the controlling terminal (standard input and output) in the mode the
// console needs, and gives it back on every way out: destruction, Restore,
// and the signals that end or stop the program.
//
// Mode: no echo, no line editing, keys byte by byte; Ctrl-S, Ctrl-Q, Ctrl-Z,
// Ctrl-\, Ctrl-V and Ctrl-O arrive as keys. Ctrl-C stays the interrupt key, so
// that it is noticed while the program is busy copying as well as when it
// waits for a key: SIGINT only sets a flag (BreakRequested). SIGWINCH sets the
// resize flag. SIGTERM, SIGHUP, SIGQUIT and SIGXCPU give the terminal back and
// end the program as the signal would; SIGTSTP gives it back, stops, and takes it again
// on SIGCONT. Only one session can exist at a time.
class TerminalSession {
public:
    enum class ReadResult { kByte, kTimeout, kInterrupted, kEnd };

    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Whether standard input and output are a terminal whose mode could be set.
    bool Active() const { return active_; }
    // Resets colours, shows the cursor, turns autowrap back on and restores the
    // terminal mode found at the start. Safe to call more than once.
    void Restore();

    TerminalSize Size() const;
    void Write(std::string_view bytes) const;
    // One byte of input, waiting at most timeout_ms (negative: without limit).
    ReadResult ReadByte(int timeout_ms, unsigned char& byte) const;

    static bool BreakRequested();
    // True once after each change of the terminal's size or return from a stop.
    static bool TakeRedrawRequest();

private:
    bool active_ = false;
};

}  // namespace console
