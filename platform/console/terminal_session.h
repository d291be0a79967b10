#pragma once

#include <string_view>

#include "terminal_renderer.h"

namespace console {

// Holds the controlling terminal (standard input and output) in the mode the
// console needs, under the terminal guard, which gives it back on every way
// out: destruction, Restore, exit, and the signals that end or stop the
// program.
//
// Mode: no echo, no line editing, keys byte by byte; Ctrl-S, Ctrl-Q, Ctrl-Z,
// Ctrl-\, Ctrl-V and Ctrl-O arrive as keys. Ctrl-C stays the interrupt key, so
// that it is noticed while the program is busy copying as well as when it
// waits for a key: SIGINT is only noted (BreakRequested). SIGTERM, SIGHUP,
// SIGQUIT, SIGXCPU, the other requests to end and the fatal signals give the
// terminal back and end the program as the signal would; SIGTSTP gives it
// back and stops, and SIGCONT takes it again after any stop. A resize and a return from a stop ask for a redraw. Only
// one session can exist at a time.
class TerminalSession {
public:
    enum class ReadResult { Byte, Timeout, Interrupted, End };

    // `restoreSequence`: the bytes that undo what the console's output set
    // (colours, cursor, margins).
    explicit TerminalSession(std::string_view restoreSequence);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Whether standard input and output are a terminal whose mode could be set.
    bool Active() const { return active_; }
    // Writes the restore sequence and restores the terminal mode found at the
    // start. Safe to call more than once.
    void Restore();

    TerminalSize Size() const;
    void Write(std::string_view bytes) const;
    // One byte of input, waiting at most timeoutMs (negative: without limit);
    // Interrupted when a signal was noted meanwhile.
    [[nodiscard]] ReadResult ReadByte(int timeoutMs, unsigned char& byte) const;

    // True from the first Ctrl-C on.
    bool BreakRequested();
    // True once after each change of the terminal's size or return from a stop.
    bool TakeRedrawRequest();

private:
    void TakeNotices();

    bool active_ = false;
    bool breakRequested_ = false;
    bool redrawRequested_ = false;
};

}  // namespace console
