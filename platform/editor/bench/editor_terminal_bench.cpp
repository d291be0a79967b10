// The keystrokes of editor_bench on the real-terminal back end (ncurses):
// bytes the terminal receives per keystroke, at several text lengths. The
// benchmark runs in a session of its own whose controlling terminal is an
// 80x25 pseudo-terminal; a thread drains the other side and counts bytes.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "keystroke_bench.h"
#include "ncurses_terminal.h"

namespace {

std::atomic<uint64_t> received{0};
int ptySlave = -1;
NcursesTerminal* terminal = nullptr;

void Drain(int master) {
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0)
            received += static_cast<uint64_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return;
    }
}

// All that was written so far has reached the counter.
uint64_t Received() {
    ::tcdrain(ptySlave);
    for (uint64_t last = received.load();;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const uint64_t now = received.load();
        if (now == last) return now;
        last = now;
    }
}

void Run(benchmark::State& state, KeyPattern pattern) {
    KeystrokeBench b(*terminal, static_cast<std::size_t>(state.range(0)));
    const uint64_t before = Received();
    const int64_t keys = pattern(state, b);
    const uint64_t bytes = Received() - before;  // the timed loop has ended
    state.SetItemsProcessed(keys);
    state.counters["bytes/key"] = static_cast<double>(bytes) / static_cast<double>(keys);
}

}  // namespace

BENCHMARK_CAPTURE(Run, TypeInTheMiddle, TypeInTheMiddle)->Apply(TextLengths);
BENCHMARK_CAPTURE(Run, SplitAndJoinLines, SplitAndJoinLines)->Apply(TextLengths);
BENCHMARK_CAPTURE(Run, ScrollByLine, ScrollByLine)->Apply(TextLengths);
BENCHMARK_CAPTURE(Run, ScrollByPage, ScrollByPage)->Apply(TextLengths);

int main(int argc, char** argv) {
    // Only a process that leads no process group can start a session.
    if (const pid_t child = ::fork(); child != 0) {
        int status = 1;
        if (child < 0 || ::waitpid(child, &status, 0) < 0) return 1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    ::setsid();
    int master = -1;
    winsize size{25, 80, 0, 0};
    if (::openpty(&master, &ptySlave, nullptr, nullptr, &size) != 0 || ::ioctl(ptySlave, TIOCSCTTY, 0) != 0) {
        std::perror("pseudo-terminal");
        return 1;
    }
    // Standard input is no terminal, so the back end takes /dev/tty: the
    // pseudo-terminal. Reports still go to standard output.
    const int none = ::open("/dev/null", O_RDONLY);
    ::dup2(none, STDIN_FILENO);
    ::setenv("TERM", "xterm-256color", 1);
    std::thread(Drain, master).detach();

    std::string error;
    std::unique_ptr<NcursesTerminal> opened = NcursesTerminal::open(error);
    if (!opened) {
        std::fprintf(stderr, "editor_terminal_bench: %s\n", error.c_str());
        return 1;
    }
    terminal = opened.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
