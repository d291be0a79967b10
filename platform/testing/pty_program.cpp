/*
 * Starts a program on a new pseudo-terminal and exchanges bytes with it through the master side.
 * Output is read by drain alone, on behalf of send, settle and the destructor, so the keypad mode
 * it notes follows whatever they read. While the object lives, a pid_ above zero means a child not
 * yet reaped.
 */
#include "pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "write_all.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::string& dir, const std::string& term, int width,
                       int height) {
    winsize size{static_cast<unsigned short>(height), static_cast<unsigned short>(width), 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        setenv("TERM", term.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("HOME", dir.c_str(), 1);
        unsetenv("ZURERUR_ESC_DELAY");
        unsetenv("ESCDELAY");
        if (chdir(dir.c_str()) != 0) _exit(127);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
}

PtyProgram::~PtyProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Reading while waiting lets a program blocked on a full terminal buffer finish its writes
        // and exit. There are at most 100 waits of 10 ms before SIGKILL.
        for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) drain(10);
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    if (master_ >= 0) close(master_);
}

void PtyProgram::sendSignal(int sig) const {
    if (pid_ > 0) kill(pid_, sig);
}

bool PtyProgram::running(std::string& how) {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) == 0) return true;
    how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                              : "exited with status " + std::to_string(WEXITSTATUS(status));
    // The child is reaped and the system may reuse its number, so sendSignal and the destructor
    // must no longer use it.
    pid_ = -1;
    return false;
}

PtyReply PtyProgram::send(std::string_view input, int quietMs) {
    const Clock::time_point start = Clock::now();
    // A program that has ended takes no more; what it sent stays the reply.
    [[maybe_unused]] const bool taken = host::WriteAll(master_, input);
    PtyReply reply;
    Clock::time_point lastByte = start;
    // Each chunk starts a new quiet wait. With quietMs 80 and output at 5 and 60 ms, the call
    // returns near 140 but reports about 60.
    for (std::string got; !(got = drain(quietMs)).empty();) {
        lastByte = Clock::now();
        reply.bytes += got;
    }
    reply.ms = std::chrono::duration<double, std::milli>(lastByte - start).count();
    return reply;
}

PtyReply PtyProgram::settle() {
    PtyReply reply;
    for (int i = 0; i < 50 && reply.bytes.empty(); ++i) reply.bytes = drain(100);
    reply.bytes += send("").bytes;
    return reply;
}

// What came within ms of waiting (empty when nothing did); notes the
// keypad mode the program asks for.
std::string PtyProgram::drain(int ms) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, ms) <= 0) return {};
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    // On Linux the read fails once the program's side is closed, so an ended program looks the
    // same as a quiet one.
    if (n <= 0) return {};
    std::string got(buffer, static_cast<std::size_t>(n));
    // The last switch in the chunk wins: with on at 10 and off at 40 the mode ends up off, and
    // with neither it stays as it was.
    const std::size_t on = got.rfind("\x1b[?1h"), off = got.rfind("\x1b[?1l");
    if (on != std::string::npos && (off == std::string::npos || on > off)) applicationKeys_ = true;
    if (off != std::string::npos && (on == std::string::npos || off > on)) applicationKeys_ = false;
    return got;
}
