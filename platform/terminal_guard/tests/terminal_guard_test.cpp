// The guard in a child process on a pseudo-terminal of its own: the signals
// sent to the child, and what the terminal has afterwards.
#include "terminal_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Plain printable bytes, so finding this text on the master side shows that GiveBack wrote the
// restore sequence.
constexpr char kGiveBack[] = "<given back>";

class TerminalGuardTest : public ::testing::Test {
protected:
    // The test process keeps both ends open, so after a child has died its output can still be
    // read from the master and the terminal's modes through the slave.
    void SetUp() override { ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0); }
    void TearDown() override {
        close(master_);
        close(slave_);
    }

    // Runs `body` in a child that has taken the slave side as a program
    // does: the guard installed, the terminal in raw mode, held. The child
    // exits with the number of failed checks.
    pid_t Start(terminal_guard::Policy policy, const std::function<int()>& body) {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        // A group of its own, whose parent is in another group of the
        // session, so that a stop is not discarded.
        setpgid(0, 0);
        // Several of the tested signals dump core by default; a limit of zero keeps these intended
        // deaths from leaving files.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // Install comes before raw mode because it saves the modes it finds as the normal ones,
        // which InNormalMode looks for later. Status 100 stands apart from the small counts of
        // failed checks.
        if (!terminal_guard::Install(slave_, policy)) _exit(100);
        terminal_guard::SetRestoreSequence(kGiveBack);
        termios raw{};
        tcgetattr(slave_, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
        // Comes after tcsetattr, since SetActive reads the modes now set as those to take again
        // after a stop.
        terminal_guard::SetActive(true);
        // _exit skips the atexit handlers, so a body that simply returns leaves the terminal raw
        // and nothing written to it.
        _exit(body());
    }

    // What the terminal was sent, up to `expected` or a quiet time.
    std::string Sent(const std::string& expected = kGiveBack, int quietMs = 2000) {
        std::string got;
        pollfd fd{master_, POLLIN, 0};
        // An empty `expected` never ends the loop early: it reads until nothing has come for
        // quietMs, which is how a test shows that nothing more was sent. The search covers all of
        // `got` because one read may end in the middle of the sequence. The time limit applies to
        // each wait, not to the whole.
        while ((expected.empty() || got.find(expected) == std::string::npos) && poll(&fd, 1, quietMs) > 0) {
            char bytes[256];
            const ssize_t n = read(master_, bytes, sizeof bytes);
            if (n <= 0) break;
            got.append(bytes, static_cast<std::size_t>(n));
        }
        return got;
    }

    // cfmakeraw clears both flags, so either one missing means the program's modes are still set.
    // The modes belong to the terminal, not the descriptor, so the parent sees what the child
    // changed.
    bool InNormalMode() const {
        termios modes{};
        tcgetattr(slave_, &modes);
        return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
    }

    int master_ = -1;
    int slave_ = -1;
};

// Returns 1 for a failure so that callers can add results up into the exit status; a gtest
// assertion in the forked child would not reach the parent's results.
int Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "failed in the child: %s\n", what);
    return ok ? 0 : 1;
}

// Polls with no timeout and reads nothing, so the byte stays in the pipe for TakeNotices to drain.
bool WakeFdReadable() {
    pollfd fd{terminal_guard::WakeFd(), POLLIN, 0};
    return poll(&fd, 1, 0) == 1;
}

using terminal_guard::Handling;

// The full-screen program notes the requests to end; the installer keeps
// Ctrl-C as its break key and ends at once when told to end.
constexpr terminal_guard::Policy kFullScreen{};
constexpr terminal_guard::Policy kInstaller{.interruptIsBreak = true, .endRequest = Handling::Fatal};

struct FatalCase {
    const char* what;
    terminal_guard::Policy policy;
    int signal;
};

TEST_F(TerminalGuardTest, FatalSignalsGiveTheTerminalBackAndEndAsTheSignalWould) {
    const FatalCase cases[] = {
        {"abort", kFullScreen, SIGABRT},
        {"bad system call", kFullScreen, SIGSYS},
        {"quit, installer", kInstaller, SIGQUIT},
        {"CPU-time limit, installer", kInstaller, SIGXCPU},
        {"terminate, installer", kInstaller, SIGTERM},
        {"hang-up, installer", kInstaller, SIGHUP},
        {"user signal, installer", kInstaller, SIGUSR1},
        {"alarm, installer", kInstaller, SIGALRM},
        {"real-time signal, installer", kInstaller, SIGRTMIN + 3},
    };
    // The cases share one terminal: each child must leave it in normal modes for the next Install
    // to save, and Sent takes the sequence out before the next child writes its own.
    for (const FatalCase& c : cases) {
        const pid_t pid = Start(c.policy, [&] {
            raise(c.signal);
            // Reached only if the signal did not end the child; the parent then sees an exit
            // instead of a death by signal.
            return 1;
        });
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.what << ": status " << status;
        EXPECT_NE(Sent().find(kGiveBack), std::string::npos) << c.what;
        EXPECT_TRUE(InNormalMode()) << c.what;
    }
}

TEST_F(TerminalGuardTest, EverySignalThatAsksAProgramToEndIsARequestToEnd) {
    struct Case {
        const char* what;
        int signal;
    };
    const Case cases[] = {
        {"hang-up", SIGHUP},
        {"terminate", SIGTERM},
        {"interrupt, from outside", SIGINT},
        {"quit", SIGQUIT},
        {"user signal 1", SIGUSR1},
        {"user signal 2", SIGUSR2},
        {"alarm", SIGALRM},
        {"virtual alarm", SIGVTALRM},
        {"profiling timer", SIGPROF},
        {"broken pipe", SIGPIPE},
        {"input possible", SIGIO},
        {"CPU-time limit", SIGXCPU},
        {"power failure", SIGPWR},
        {"first real-time signal", SIGRTMIN},
        {"last real-time signal", SIGRTMAX},
    };
    for (const Case& c : cases) {
        // A new child for each case, because g_endSignal stays set once noted and a second request
        // in the same process would be fatal. These children exit without giving back, so later
        // ones start on a raw terminal; the modes are therefore not checked here.
        const pid_t pid = Start(kFullScreen, [&] {
            raise(c.signal);
            return Check(terminal_guard::TakeNotices().endSignal == c.signal, c.what);
        });
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what << ": status " << status;
        EXPECT_EQ(Sent("", 100), "") << c.what << ": the program gives the terminal back itself";
    }
}

TEST_F(TerminalGuardTest, NoticesAreNotedAndWakeTheWait) {
    const pid_t pid = Start({.interruptIsBreak = true, .endRequest = Handling::Notice}, [] {
        int failed = Check(!WakeFdReadable(), "nothing to note at the start");
        raise(SIGINT);
        raise(SIGINT);
        failed += Check(WakeFdReadable(), "Ctrl-C wakes the wait");
        terminal_guard::Notices notices = terminal_guard::TakeNotices();
        failed += Check(notices.interrupted && notices.endSignal == 0, "Ctrl-C, again and again, is only noted");
        failed += Check(!WakeFdReadable(), "taking the notices empties the pipe");
        // TakeNotices clears the resize and the continuing but not the interrupt, and reports it
        // even when the pipe has not been woken.
        failed += Check(terminal_guard::TakeNotices().interrupted, "the interrupt stays noted");
        raise(SIGWINCH);
        failed += Check(terminal_guard::TakeNotices().resized, "a new size");
        failed += Check(!terminal_guard::TakeNotices().resized, "a new size, once");
        raise(SIGHUP);
        failed += Check(WakeFdReadable(), "the hang-up wakes the wait");
        failed += Check(terminal_guard::TakeNotices().endSignal == SIGHUP, "the hang-up is noted");
        // g_endSignal still holds SIGHUP, so OnEnd passes this one to OnFatal. It is raised only
        // if all checks passed; otherwise the child exits with failed + 1, so two failures give
        // status 3 and never a clean 0.
        if (failed == 0) raise(SIGTERM);  // a second request to end, before the program has ended
        return failed + 1;
    });
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_NE(Sent().find(kGiveBack), std::string::npos);
    EXPECT_TRUE(InNormalMode());
}

TEST_F(TerminalGuardTest, StopGivesTheTerminalBackAndContinuingTakesItAgain) {
    const pid_t pid = Start({}, [this] {
        // Returns only after SIGCONT, when the handlers have already set the raw modes again.
        raise(SIGTSTP);
        termios modes{};
        tcgetattr(slave_, &modes);
        int failed = Check(!(modes.c_lflag & ICANON), "the program's modes again");
        failed += Check(terminal_guard::TakeNotices().continued, "the continuing is noted");
        return failed;
    });
    int status = 0;
    // WUNTRACED makes waitpid report the stop; without it the parent would wait for an exit that
    // cannot come before its own SIGCONT.
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
    EXPECT_NE(Sent().find(kGiveBack), std::string::npos);
    EXPECT_TRUE(InNormalMode()) << "while stopped";
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(TerminalGuardTest, ContinuingAfterAStopFromOutsideTakesTheTerminalAgain) {
    const pid_t pid = Start(kFullScreen, [this] {
        raise(SIGSTOP);  // as kill -STOP from outside: no handler sees it
        termios modes{};
        tcgetattr(slave_, &modes);
        int failed = Check(!(modes.c_lflag & ICANON), "the program's modes again");
        failed += Check(WakeFdReadable(), "the continuing wakes the wait");
        failed += Check(terminal_guard::TakeNotices().continued, "the continuing is noted, for a redraw");
        return failed;
    });
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
    // SIGSTOP ran no handler, so the terminal is still raw. Turning ICANON on here means the child
    // can find it off again only if OnContinue set the held modes.
    termios shell{};
    tcgetattr(slave_, &shell);
    shell.c_lflag |= ICANON | ECHO;
    tcsetattr(slave_, TCSANOW, &shell);  // a shell took the terminal meanwhile
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(TerminalGuardTest, ExitGivesTheTerminalBackWhileItIsHeld) {
    const pid_t pid = Start({}, [] {
        // Unlike the _exit in Start, this runs the atexit handlers, among them the RestoreNow that
        // Install registered.
        std::exit(7);
        return 0;
    });
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "status " << status;
    EXPECT_NE(Sent().find(kGiveBack), std::string::npos);
    EXPECT_TRUE(InNormalMode());
}

TEST_F(TerminalGuardTest, NothingIsGivenBackWhileTheTerminalIsNotHeld) {
    const pid_t pid = Start(kInstaller, [this] {
        // With g_active at 0, GiveBack returns before it writes or sets modes, though the
        // installer's policy still makes SIGTERM fatal.
        terminal_guard::SetActive(false);
        termios normal{};
        tcgetattr(slave_, &normal);
        normal.c_lflag |= ICANON | ECHO;
        tcsetattr(slave_, TCSANOW, &normal);  // as a shell run in the meantime has it
        [[maybe_unused]] const ssize_t n = write(slave_, "shell", 5);
        raise(SIGTERM);
        return 1;
    });
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    // The exact match shows that no restore sequence followed the shell's output.
    EXPECT_EQ(Sent("", 200), "shell");
}

}  // namespace
