/*
 * Drives a private tmux server by running the tmux command for each request and reading its
 * standard output. start creates the session called t, which the later calls address, so it has to
 * come first; keys, bytes and pastes then go in, and text, format and cells read the pane back.
 * Since the program in the pane runs at its own pace, waitFor polls until a condition holds.
 */
#include "tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "text.h"

extern char** environ;

// Returns the exit status, or -1 when the program could not be started or did not exit normally;
// out stays untouched if it could not be started. Standard error is discarded.
int RunProgram(const std::vector<std::string>& argv, std::string* out) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read loop below would never see the end of the
    // output.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return -1;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after reading: a child with more output than the pipe holds could not exit
    // until someone reads it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (out) *out = std::move(output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool TmuxSession::available() {
    std::string out;
    return RunProgram({"tmux", "-V"}, &out) == 0;
}

TmuxSession::TmuxSession() {
    dir_ = scratch_.str();
    socket_ = dir_ + "/socket";
}

TmuxSession::~TmuxSession() {
    // The server is reached through the socket, so this has to run while the scratch directory
    // still exists.
    if (started_) tmux({"kill-server"});
}

bool TmuxSession::tmux(std::vector<std::string> args, std::string* out) {
    // A socket of its own and an empty configuration keep the user's running server and settings
    // out of the test.
    args.insert(args.begin(), {"tmux", "-S", socket_, "-f", "/dev/null"});
    return RunProgram(args, out) == 0;
}

bool TmuxSession::start(const std::string& shellCommand, int width, int height,
                        const std::vector<std::string>& environment) {
    std::vector<std::string> args = {"new-session",         "-d", "-s", "t", "-x", std::to_string(width), "-y",
                                     std::to_string(height)};
    for (const std::string& e : environment) {
        args.push_back("-e");
        args.push_back(e);
    }
    args.push_back(shellCommand);
    started_ = tmux(args);
    return started_;
}

bool TmuxSession::sendKeys(const std::vector<std::string>& keys, bool literal) {
    std::vector<std::string> args = {"send-keys", "-t", "t"};
    // Without -l tmux takes names such as Enter or C-a as keys; with it they are typed as
    // characters.
    if (literal) args.push_back("-l");
    args.insert(args.end(), keys.begin(), keys.end());
    return tmux(args);
}

bool TmuxSession::sendBytes(const std::string& bytes) {
    std::vector<std::string> args = {"send-keys", "-t", "t", "-H"};
    char hex[4];
    for (const char c : bytes) {
        // The cast keeps bytes above 0x7f at two digits: where char is signed, 0xe9 would widen to
        // ffffffe9 and be cut to fff.
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
        args.push_back(hex);
    }
    return tmux(args);
}

bool TmuxSession::paste(const std::string& text, bool bracketed, bool keepLineFeeds) {
    if (!tmux({"set-buffer", "-b", "test", "--", text})) return false;
    std::vector<std::string> args = {"paste-buffer", "-t", "t", "-b", "test"};
    // tmux adds the paste brackets if the program has asked for them; -r below stops it from
    // turning line feeds into carriage returns.
    if (bracketed) args.push_back("-p");
    if (keepLineFeeds) args.push_back("-r");
    return tmux(args);
}

bool TmuxSession::resize(int width, int height) {
    return tmux({"resize-window", "-t", "t", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::string TmuxSession::text() {
    std::string out;
    tmux({"capture-pane", "-p", "-t", "t"}, &out);
    return out;
}

std::string TmuxSession::format(const std::string& tmuxFormat) {
    std::string out;
    tmux({"display-message", "-p", "-t", "t", tmuxFormat}, &out);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

namespace {

// Applies one SGR sequence's parameters to the current style.
void ApplySgr(const std::vector<int>& params, ScreenCell& style) {
    // Parameters apply from left to right, so 0;1;94 resets, sets bold and gives foreground 94 -
    // 90 + 8 = 12.
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int p = params[i];
        if (p == 0)
            style = ScreenCell{};
        else if (p == 1)
            style.bold = true;
        else if (p == 2)
            style.dim = true;
        else if (p == 7)
            style.reverse = true;
        else if (p == 22)
            style.bold = style.dim = false;
        else if (p == 27)
            style.reverse = false;
        else if (p >= 30 && p <= 37)
            style.fg = p - 30;
        else if (p == 39)
            style.fg = -1;
        else if (p >= 40 && p <= 47)
            style.bg = p - 40;
        else if (p == 49)
            style.bg = -1;
        else if (p >= 90 && p <= 97)
            style.fg = p - 90 + 8;
        else if (p >= 100 && p <= 107)
            style.bg = p - 100 + 8;
        else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (p == 38 ? style.fg : style.bg) = params[i + 2];
            // Steps over the two values just used; otherwise 38;5;7 would set colour 7 and then
            // also turn on reverse.
            i += 2;
        }
    }
}

}  // namespace

std::vector<std::vector<ScreenCell>> TmuxSession::cells() {
    std::string out;
    // -e keeps the styles as escape sequences and -N the spaces at line ends, so styled blanks
    // still become cells.
    tmux({"capture-pane", "-p", "-e", "-N", "-t", "t"}, &out);
    std::vector<std::vector<ScreenCell>> rows(1);
    ScreenCell style;  // capture -e carries the style on from line to line
    for (std::size_t pos = 0; pos < out.size();) {
        if (out[pos] == '\x1b' && pos + 1 < out.size() && out[pos + 1] == '[') {
            std::size_t end = pos + 2;
            std::vector<int> params;
            int current = 0;
            while (end < out.size() && ((out[end] >= '0' && out[end] <= '9') || out[end] == ';')) {
                if (out[end] == ';') {
                    params.push_back(current);
                    current = 0;
                } else {
                    current = current * 10 + (out[end] - '0');
                }
                ++end;
            }
            // The last number has no semicolon after it; with no digits at all, as in Esc [ m,
            // this pushes 0, which resets the style.
            params.push_back(current);
            if (end < out.size() && out[end] == 'm') ApplySgr(params, style);
            pos = end + 1;
            continue;
        }
        if (out[pos] == '\n') {
            rows.emplace_back();
            ++pos;
            continue;
        }
        const DecodedChar d = DecodeChar(out, pos);
        ScreenCell cell = style;
        cell.text = out.substr(pos, d.len);
        rows.back().push_back(cell);
        // The right half gets a cell with the same style and no text, so that the cells after it
        // keep their column.
        if (CharWidth(d.ch) == 2) {
            cell.text.clear();
            rows.back().push_back(cell);
        }
        pos += d.len;
    }
    return rows;
}

bool TmuxSession::waitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Tested before the clock, so the condition is tried at least once, even with a limit of
        // zero.
        if (ready()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool TmuxSession::waitForText(const std::string& part, std::chrono::milliseconds limit) {
    // Captured rows are separated by line feeds, so a part broken across two rows is not found.
    return waitFor([&] { return text().find(part) != std::string::npos; }, limit);
}
