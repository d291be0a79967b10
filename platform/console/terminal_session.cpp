/*
 * Puts the terminal on standard input into a key-by-key mode, then reads bytes from it and reports
 * signals noted by terminal_guard. The constructor installs the guard, saves nothing itself, and
 * sets active_ last, so a failure on the way leaves an inactive session whose Restore does
 * nothing. While active, signals reach the caller in two steps: ReadByte returns Interrupted, then
 * BreakRequested or TakeRedrawRequest collects the notices into flags.
 */
#include "terminal_session.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "terminal_guard.h"
#include "write_all.h"

namespace console {
namespace {

// Set only after a constructor has succeeded and cleared by Restore, so a later session can start
// once the earlier one has given the terminal back.
bool g_sessionActive = false;

}  // namespace

TerminalSession::TerminalSession(std::string_view restoreSequence) {
    if (g_sessionActive || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    // Ctrl-C is the console's Ctrl-Break; a hang-up or a request to end ends
    // the installer at once, as it would end a DOS program.
    if (!terminal_guard::Install(STDOUT_FILENO,
                                 {.interruptIsBreak = true, .endRequest = terminal_guard::Handling::Fatal}))
        return;
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) {
        terminal_guard::Uninstall();
        return;
    }
    mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
    mode.c_lflag |= ISIG;
    // With ICRNL off, Enter arrives as "\r" and Ctrl-J as "\n", instead of both as "\n".
    mode.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP));
    // A read waits for one byte and has no time limit of its own; the limit in ReadByte comes from
    // poll.
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    mode.c_cc[VINTR] = 3;
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    mode.c_cc[VSUSP] = _POSIX_VDISABLE;
#ifdef VDSUSP
    mode.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
    // Handed over before the mode changes, so that the guard already has it when SetActive turns
    // it on.
    terminal_guard::SetRestoreSequence(restoreSequence);
    // TCSANOW keeps keys typed ahead of the start.
    if (tcsetattr(STDIN_FILENO, TCSANOW, &mode) != 0) {
        terminal_guard::Uninstall();
        return;
    }
    terminal_guard::SetActive(true);
    g_sessionActive = true;
    active_ = true;
}

TerminalSession::~TerminalSession() { Restore(); }

void TerminalSession::Restore() {
    if (!active_) return;
    // The guard must still be installed here, since it does the restoring; Uninstall follows.
    terminal_guard::RestoreNow();
    terminal_guard::Uninstall();
    g_sessionActive = false;
    active_ = false;
}

TerminalSize TerminalSession::Size() const {
    winsize size{};
    // A reported width or height of 0 counts as unknown, like a failed call, and gives 80 x 25.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {80, 25};
    return {size.ws_col, size.ws_row};
}

void TerminalSession::Write(std::string_view bytes) const {
    // The terminal gone, there is nothing left to show the text on.
    [[maybe_unused]] const bool shown = host::WriteAll(STDOUT_FILENO, bytes);
}

TerminalSession::ReadResult TerminalSession::ReadByte(int timeoutMs, unsigned char& byte) const {
    pollfd fds[2] = {{terminal_guard::WakeFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    int ready = poll(fds, 2, timeoutMs);
    if (ready < 0) return errno == EINTR ? ReadResult::Interrupted : ReadResult::End;
    if (ready == 0) return ReadResult::Timeout;
    // The wake descriptor is checked before the input, so a signal wins over a key that came with
    // it; the key's byte stays unread for the next call.
    if (fds[0].revents != 0) return ReadResult::Interrupted;
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return ReadResult::Byte;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return ReadResult::Interrupted;
    // A read of 0 bytes, or an error other than EINTR and EAGAIN, ends the input.
    return ReadResult::End;
}

void TerminalSession::TakeNotices() {
    if (!active_) return;
    // Taking the notices yields both kinds at once, so each is kept in its own flag: a resize
    // found by BreakRequested still waits for TakeRedrawRequest.
    const terminal_guard::Notices notices = terminal_guard::TakeNotices();
    if (notices.interrupted) breakRequested_ = true;
    if (notices.resized || notices.continued) redrawRequested_ = true;
}

bool TerminalSession::BreakRequested() {
    TakeNotices();
    return breakRequested_;
}

bool TerminalSession::TakeRedrawRequest() {
    TakeNotices();
    const bool redraw = redrawRequested_;
    redrawRequested_ = false;
    return redraw;
}

}  // namespace console
