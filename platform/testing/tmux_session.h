// A private tmux server for end-to-end tests: runs one command in a pane
// of a given size and TERM, types keys into it, and reads back its text,
// its colours and tmux's view of the pane's modes.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "screen_cell.h"

class TmuxSession {
public:
    // Whether tmux can be run here at all.
    static bool available();

    TmuxSession();
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // A scratch directory removed with the session.
    const std::string& dir() const { return dir_; }

    // Starts shellCommand in a new pane; environment is "NAME=value" pairs.
    bool start(const std::string& shellCommand, int width, int height, const std::vector<std::string>& environment);

    bool sendKeys(const std::vector<std::string>& keys, bool literal = false);
    bool sendBytes(const std::string& bytes);  // exactly these bytes, as if typed
    bool paste(const std::string& text, bool bracketed, bool keepLineFeeds);
    bool resize(int width, int height);

    std::string text();  // the pane's rows, one line each
    std::vector<std::vector<ScreenCell>> cells();
    std::string format(const std::string& tmuxFormat);  // "#{alternate_on}" ...

    // Polls until ready() holds or the time is up; true if it held.
    bool waitFor(const std::function<bool()>& ready,
                 std::chrono::milliseconds limit = std::chrono::milliseconds(10000));
    bool waitForText(const std::string& part, std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

private:
    bool tmux(std::vector<std::string> args, std::string* out = nullptr);

    ScratchDir scratch_;
    std::string dir_;
    std::string socket_;
    bool started_ = false;
};

// Runs argv (no shell); its standard output in out. The exit status, or -1.
int RunProgram(const std::vector<std::string>& argv, std::string* out);
