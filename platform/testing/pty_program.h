// A program on a pseudo-terminal of its own, for benchmarks and end-to-end
// tests: input goes in as a terminal sends it, and everything the program
// writes comes back, with the time its last byte took.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

struct PtyReply {
    std::string bytes;
    double ms = 0;  // from the input to the last byte
};

class PtyProgram {
public:
    // Runs argv in dir with TERM set, a UTF-8 locale and HOME in dir.
    PtyProgram(const std::vector<std::string>& argv, const std::string& dir, const std::string& term, int width = 80,
               int height = 25);
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    bool started() const { return pid_ > 0; }
    // Still running; otherwise how it ended.
    bool running(std::string& how);

    // Sends input and reads what comes back until the program has been
    // quiet for quietMs.
    PtyReply send(std::string_view input, int quietMs = 80);
    // Until the program has written its first screen.
    PtyReply settle();
    // Sends the program a signal, as another process would.
    void sendSignal(int sig) const;

    // An arrow key or Home ('A' up, 'B' down, 'C' right, 'D' left, 'H'), as
    // the terminal sends it in the keypad mode the program asked for.
    std::string key(char code) const { return std::string(applicationKeys_ ? "\x1bO" : "\x1b[") + code; }

private:
    std::string drain(int ms);

    pid_t pid_ = -1;
    int master_ = -1;
    bool applicationKeys_ = false;
};
