#include "terminal_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace console {
namespace {

// State shared with the signal handlers, which may use only what is
// async-signal-safe: write(2), tcsetattr(3), signal(2), sigaction(2),
// sigprocmask(2) (the program has one thread), raise(3).
volatile sig_atomic_t g_break_requested = 0;
volatile sig_atomic_t g_redraw_requested = 0;
volatile sig_atomic_t g_session_active = 0;
termios g_saved_mode;
termios g_console_mode;

constexpr char kGiveBack[] = "\x1b[0m\x1b[?25h\x1b[?7h";
// SIGXCPU: the CPU-time limit (ulimit -t) ends the program like a request to end.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGXCPU};

void GiveTerminalBack() {
    if (!g_session_active) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
    ssize_t ignored = write(STDOUT_FILENO, kGiveBack, sizeof kGiveBack - 1);
    (void)ignored;
}

void Handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait for a key must see Ctrl-C at once
    sigaction(sig, &action, nullptr);
}

void OnInterrupt(int) { g_break_requested = 1; }
void OnResize(int) { g_redraw_requested = 1; }

// Delivers `sig` again with its default action, from inside its handler
// (where it is blocked until unblocked here).
void RaiseDefault(int sig) {
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
}

void OnEndingSignal(int sig) {
    GiveTerminalBack();
    g_session_active = 0;
    RaiseDefault(sig);
}

void OnStop(int) {
    int saved_errno = errno;
    GiveTerminalBack();
    RaiseDefault(SIGTSTP);
    // Continued: take the terminal again and have the screen drawn anew.
    Handle(SIGTSTP, OnStop);
    tcsetattr(STDIN_FILENO, TCSANOW, &g_console_mode);
    g_redraw_requested = 1;
    errno = saved_errno;
}

void Unhandle(int sig) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

}  // namespace

TerminalSession::TerminalSession() {
    if (g_session_active || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    if (tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) return;
    g_console_mode = g_saved_mode;
    g_console_mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
    g_console_mode.c_lflag |= ISIG;
    g_console_mode.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP));
    g_console_mode.c_cc[VMIN] = 1;
    g_console_mode.c_cc[VTIME] = 0;
    g_console_mode.c_cc[VINTR] = 3;
    g_console_mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    g_console_mode.c_cc[VSUSP] = _POSIX_VDISABLE;
#ifdef VDSUSP
    g_console_mode.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
    // TCSANOW keeps keys typed ahead of the start.
    if (tcsetattr(STDIN_FILENO, TCSANOW, &g_console_mode) != 0) return;
    g_break_requested = 0;
    g_redraw_requested = 0;
    g_session_active = 1;
    active_ = true;
    Handle(SIGINT, OnInterrupt);
    Handle(SIGWINCH, OnResize);
    Handle(SIGTSTP, OnStop);
    for (int sig : kEndingSignals) Handle(sig, OnEndingSignal);
}

TerminalSession::~TerminalSession() { Restore(); }

void TerminalSession::Restore() {
    if (!active_) return;
    GiveTerminalBack();
    g_session_active = 0;
    active_ = false;
    Unhandle(SIGINT);
    Unhandle(SIGWINCH);
    Unhandle(SIGTSTP);
    for (int sig : kEndingSignals) Unhandle(sig);
}

TerminalSize TerminalSession::Size() const {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {80, 25};
    return {size.ws_col, size.ws_row};
}

void TerminalSession::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // the terminal is gone; nothing left to show it on
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

TerminalSession::ReadResult TerminalSession::ReadByte(int timeout_ms, unsigned char& byte) const {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&input, 1, timeout_ms);
    if (ready < 0) return errno == EINTR ? ReadResult::kInterrupted : ReadResult::kEnd;
    if (ready == 0) return ReadResult::kTimeout;
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return ReadResult::kByte;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return ReadResult::kInterrupted;
    return ReadResult::kEnd;
}

bool TerminalSession::BreakRequested() { return g_break_requested != 0; }

bool TerminalSession::TakeRedrawRequest() {
    if (!g_redraw_requested) return false;
    g_redraw_requested = 0;
    return true;
}

}  // namespace console
