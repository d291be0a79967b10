#include "terminal_guard.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "write_all.h"

namespace terminal_guard {
namespace {

// A fault of the program's own, or its abort; SIGXFSZ only where the
// program has not taken the file-size limit as a write error.
constexpr int kFatalSignals[] = {SIGABRT, SIGXFSZ, SIGSYS, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
// The requests to end (Policy), but SIGINT and the real-time signals.
constexpr int kEndSignals[] = {
    SIGHUP, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGIO, SIGXCPU,
#ifdef SIGPWR
    SIGPWR,
#endif
};
constexpr std::size_t kMaxRestore = 1024;

int g_fd = -1;
termios g_normal{};
termios g_taken{};
volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_interrupted = 0;
volatile sig_atomic_t g_endSignal = 0;
volatile sig_atomic_t g_woken = 0;  // a byte went into the pipe since the notices were last taken
int g_pipe[2] = {-1, -1};

// Two buffers so the sequence can change while a signal may read it.
char g_restore[2][kMaxRestore];
std::size_t g_restoreLength[2] = {0, 0};
std::atomic<int> g_current{0};

struct Saved {
    int signal;
    struct sigaction action;
    bool installed;
};
// Each signal taken care of at most once.
Saved g_saved[NSIG];
std::size_t g_savedCount = 0;

bool IsFault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP; }

void Wake() {
    const char byte = 0;
    [[maybe_unused]] const ssize_t n = write(g_pipe[1], &byte, 1);
    g_woken = 1;
}

void GiveBack() {
    if (!g_active) return;
    const int i = g_current.load();
    // A terminal that takes no more has nothing left to show.
    [[maybe_unused]] const bool shown = host::WriteAll(g_fd, std::string_view(g_restore[i], g_restoreLength[i]));
    tcsetattr(g_fd, TCSANOW, &g_normal);
}

const Saved* SavedFor(int sig) {
    for (std::size_t i = 0; i < g_savedCount; ++i)
        if (g_saved[i].signal == sig && g_saved[i].installed) return &g_saved[i];
    return nullptr;
}

void OnFatal(int sig, siginfo_t* info, void*) {
    const int savedErrno = errno;
    GiveBack();
    g_active = 0;
    if (const Saved* s = SavedFor(sig)) sigaction(sig, &s->action, nullptr);
    // A real fault happens again when the handler returns, now reaching
    // the handler from before; anything else is sent again.
    if (!(IsFault(sig) && info && info->si_code > 0)) raise(sig);
    errno = savedErrno;
}

// The first request to end is noted for the loop; a second one, when the
// loop has not ended the program yet, ends it at once.
void OnEnd(int sig, siginfo_t* info, void* context) {
    if (g_endSignal != 0) {
        OnFatal(sig, info, context);
        return;
    }
    const int savedErrno = errno;
    g_endSignal = sig;
    Wake();
    errno = savedErrno;
}

void OnInterrupt(int, siginfo_t*, void*) {
    const int savedErrno = errno;
    g_interrupted = 1;
    Wake();
    errno = savedErrno;
}

// After a stop: the modes the program held, and a note for it to draw its
// screen again.
void TakeAgain() {
    tcsetattr(g_fd, TCSANOW, &g_taken);
    g_continued = 1;
    Wake();
}

void OnStop(int);

void InstallStopHandler() {
    struct sigaction sa {};
    sa.sa_handler = OnStop;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &sa, nullptr);
}

void OnStop(int) {
    const int savedErrno = errno;
    const bool wasActive = g_active;
    GiveBack();
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT
    InstallStopHandler();
    if (wasActive) TakeAgain();
    errno = savedErrno;
}

// A stop that no handler saw (SIGSTOP) gave nothing back, but whoever had
// the terminal meanwhile (a shell) may have set its own modes and written
// over the screen.
void OnContinue(int) {
    const int savedErrno = errno;
    if (g_active) TakeAgain();
    errno = savedErrno;
}

void OnResize(int) {
    const int savedErrno = errno;
    g_resized = 1;
    Wake();
    errno = savedErrno;
}

void Remember(int sig, const struct sigaction& old, bool installed) {
    g_saved[g_savedCount++] = Saved{sig, old, installed};
}

}  // namespace

bool Install(int fd, Policy policy) {
    if (tcgetattr(fd, &g_normal) != 0) return false;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    g_fd = fd;
    g_taken = g_normal;
    g_savedCount = 0;
    g_resized = 0;
    g_continued = 0;
    g_interrupted = 0;
    g_endSignal = 0;
    g_woken = 0;
    auto takeOver = [](int sig, void (*handler)(int, siginfo_t*, void*)) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        const bool isDefault = !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL;
        const bool isIgnored = !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN;
        // Chain to a handler already there only for faults (sanitizers
        // report them); a program's own handlers for the others stay, and
        // so does a signal ignored (nohup, a size limit taken as an error).
        const bool take = isDefault || (IsFault(sig) && !isIgnored);
        if (take) {
            struct sigaction sa {};
            sa.sa_sigaction = handler;
            sigemptyset(&sa.sa_mask);
            sa.sa_flags = SA_SIGINFO | SA_RESTART;
            sigaction(sig, &sa, nullptr);
        }
        Remember(sig, old, take);
    };
    const auto onEnd = policy.endRequest == Handling::Notice ? OnEnd : OnFatal;
    for (const int sig : kFatalSignals) takeOver(sig, OnFatal);
    takeOver(SIGINT, policy.interruptIsBreak ? OnInterrupt : onEnd);
    for (const int sig : kEndSignals) takeOver(sig, onEnd);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) takeOver(sig, onEnd);

    struct sigaction old {};
    sigaction(SIGTSTP, nullptr, &old);
    const bool takeStop = !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL;
    if (takeStop) InstallStopHandler();
    Remember(SIGTSTP, old, takeStop);

    auto noteWith = [](int sig, void (*handler)(int)) {
        struct sigaction sa {};
        struct sigaction before {};
        sa.sa_handler = handler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(sig, &sa, &before);
        Remember(sig, before, true);
    };
    noteWith(SIGCONT, OnContinue);
    noteWith(SIGWINCH, OnResize);

    static bool atExitRegistered = false;
    if (!atExitRegistered) {
        std::atexit(RestoreNow);
        atExitRegistered = true;
    }
    return true;
}

void Uninstall() {
    g_active = 0;
    for (std::size_t i = 0; i < g_savedCount; ++i)
        if (g_saved[i].installed) sigaction(g_saved[i].signal, &g_saved[i].action, nullptr);
    g_savedCount = 0;
    for (int& p : g_pipe) {
        if (p >= 0) close(p);
        p = -1;
    }
    g_fd = -1;
}

void SetRestoreSequence(std::string_view bytes) {
    const int next = 1 - g_current.load();
    const std::size_t length = bytes.size() < kMaxRestore ? bytes.size() : kMaxRestore;
    std::memcpy(g_restore[next], bytes.data(), length);
    g_restoreLength[next] = length;
    g_current.store(next);
}

void SetActive(bool active) {
    if (active) tcgetattr(g_fd, &g_taken);
    g_active = active ? 1 : 0;
}

void RestoreNow() {
    GiveBack();
    g_active = 0;
}

int WakeFd() { return g_pipe[0]; }

Notices TakeNotices() {
    Notices n;
    // Taken on every key and every write of the console, so the pipe is read
    // only when a signal has woken it. The flag is cleared before the pipe is
    // drained and the notices read: a signal in between is taken now or,
    // with the flag set again, next time.
    if (g_woken) {
        g_woken = 0;
        char drain[64];
        while (read(g_pipe[0], drain, sizeof drain) > 0) {}
        if (g_resized) {
            g_resized = 0;
            n.resized = true;
        }
        if (g_continued) {
            g_continued = 0;
            n.continued = true;
        }
    }
    n.interrupted = g_interrupted != 0;
    n.endSignal = g_endSignal;
    return n;
}

}  // namespace terminal_guard
