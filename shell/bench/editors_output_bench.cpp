// What a terminal receives for one key, from Zurerur and from vim and nano
// side by side: each program runs in an 80x25 pseudo-terminal on the same
// 300-line text, and for a character typed in the middle of a line and for
// a line down past the bottom of the view (which scrolls it) the benchmark
// counts the bytes that come back and the time from the key to its last
// byte (the median over the keys). A program that is not installed is skipped.
//
//   editors_output_bench [--term NAME] [--keys N] [--show]
//
// --term sets TERM (default xterm-256color), --keys how many keys each
// pattern measures (default 30), --show prints the bytes of the last key of
// each pattern.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A key goes on being answered until the program has been silent this long.
constexpr int kQuietMs = 80;

// The text: 300 lines of verse-like words, none wider than any of the
// programs' views, so that none of them wraps or cuts a line.
std::string Verse() {
    static const char* const words[] = {"moon",  "light", "over",   "the",    "silver", "water", "softly",
                                        "falls", "night", "and",    "shadow", "rhyme",  "of",    "morning",
                                        "a",     "song",  "drifts", "through", "golden", "fields"};
    std::string text;
    unsigned seed = 12345;
    for (int line = 1; line <= 300; ++line) {
        std::string row;
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            const char* word = words[(seed >> 16) % (sizeof words / sizeof *words)];
            if (row.size() + std::strlen(word) + 1 > 44 && row.size() >= 24) break;
            if (!row.empty()) row += ' ';
            row += word;
        }
        text += row + '\n';
    }
    return text;
}

// Keys as an xterm sends them; the arrows depend on whether the program
// asked for the keypad's application mode.
enum class Key { Down, Up, Home, Right };

struct Measure {
    std::size_t bytes = 0;
    double ms = 0;
    std::string last;  // the bytes of the last key
};

// Over a run of keys: bytes per key, and the median time to the last byte
// (the machine's other work makes single keys slow now and then).
struct Figures {
    double bytes = 0;
    double ms = 0;
    std::string last;
};

class PtyProgram {
public:
    PtyProgram(const std::vector<std::string>& argv, const std::string& dir, const std::string& term) {
        winsize size{25, 80, 0, 0};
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
    ~PtyProgram() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
                drain(10);
            }
            if (waitpid(pid_, nullptr, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
        if (master_ >= 0) close(master_);
    }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    bool started() const { return pid_ > 0; }
    // Still running; otherwise how it ended.
    bool running(std::string& how) {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) == 0) return true;
        how = WIFSIGNALED(status) ? std::string("killed by signal ") + std::to_string(WTERMSIG(status))
                                  : "exited with status " + std::to_string(WEXITSTATUS(status));
        pid_ = -1;
        return false;
    }

    // Sends bytes and reads what comes back until the program is quiet.
    Measure send(const std::string& bytes) {
        const Clock::time_point start = Clock::now();
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        Measure m;
        Clock::time_point lastByte = start;
        for (;;) {
            std::string got = drain(kQuietMs);
            if (got.empty()) break;
            lastByte = Clock::now();
            m.bytes += got.size();
            m.last += got;
        }
        m.ms = std::chrono::duration<double, std::milli>(lastByte - start).count();
        return m;
    }
    Measure press(Key key) { return send(sequence(key)); }
    void press(Key key, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += sequence(key);
        send(all);
    }
    // Until the program has drawn its first screen.
    void settle() {
        for (int i = 0; i < 50 && seen_.empty(); ++i) drain(100);
        send("");
    }

private:
    std::string sequence(Key key) const {
        const char* csi = applicationKeys_ ? "\x1bO" : "\x1b[";
        switch (key) {
            case Key::Down: return std::string(csi) + "B";
            case Key::Up: return std::string(csi) + "A";
            case Key::Right: return std::string(csi) + "C";
            case Key::Home: return std::string(csi) + "H";
        }
        return {};
    }

    // What came within ms of waiting (empty when nothing did).
    std::string drain(int ms) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, ms) <= 0) return {};
        char buffer[65536];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return {};
        std::string got(buffer, static_cast<std::size_t>(n));
        seen_ += got;
        if (seen_.size() > 16) seen_.erase(0, seen_.size() - 16);
        const std::size_t on = got.rfind("\x1b[?1h"), off = got.rfind("\x1b[?1l");
        if (on != std::string::npos && (off == std::string::npos || on > off)) applicationKeys_ = true;
        if (off != std::string::npos && (on == std::string::npos || off > on)) applicationKeys_ = false;
        return got;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    bool applicationKeys_ = false;
    std::string seen_;
};

struct Editor {
    std::string name;
    std::vector<std::string> argv;
    // Brings the text into view, from the first screen the program shows.
    void (*open)(PtyProgram&);
    std::string before;  // sent before typing (vim's insert mode)
};

// Open the text through File, Open.
void OpenInZurerur(PtyProgram& p) {
    p.send("\r");  // the title screen
    p.send("\x1b" "f");
    p.send("o");
    p.send("verse.rhy\r");
}
void OpenInZurerurZoomed(PtyProgram& p) {
    OpenInZurerur(p);
    p.send("\x1b[19~");  // F8, zoom
}
void Opened(PtyProgram&) {}

struct Result {
    Figures typing, scrolling;
    std::string ended;  // how the program ended before its keys were done
};

Figures Over(int keys, const std::function<Measure()>& key) {
    Figures f;
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        Measure m = key();
        f.bytes += static_cast<double>(m.bytes);
        times.push_back(m.ms);
        f.last = std::move(m.last);
    }
    f.bytes /= keys;
    std::sort(times.begin(), times.end());
    f.ms = times[times.size() / 2];
    return f;
}

std::optional<Result> Run(const Editor& editor, const std::string& dir, const std::string& term, int keys) {
    PtyProgram p(editor.argv, dir, term);
    if (!p.started()) return std::nullopt;
    p.settle();
    editor.open(p);
    if (!editor.before.empty()) p.send(editor.before);
    // A line in the middle of the text and of the view, a few words in.
    p.press(Key::Down, 150);
    p.press(Key::Up, 6);
    p.press(Key::Home);
    p.press(Key::Right, 12);
    Result r;
    // Each character is taken away again, unmeasured, so that every key
    // types into the same line.
    r.typing = Over(keys, [&] {
        Measure m = p.send("x");
        p.send("\x7f");
        return m;
    });
    p.press(Key::Down, 40);  // the cursor at the bottom of the view
    r.scrolling = Over(keys, [&] { return p.press(Key::Down); });
    p.running(r.ended);
    return r;
}

bool Installed(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string Escaped(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == 0x1b) out += "\\E";
        else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string term = "xterm-256color";
    int keys = 30;
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--term" && i + 1 < argc) term = argv[++i];
        else if (arg == "--keys" && i + 1 < argc) keys = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--show") show = true;
        else {
            std::fprintf(stderr, "usage: %s [--term NAME] [--keys N] [--show]\n", argv[0]);
            return 2;
        }
    }
    std::string pattern = (fs::temp_directory_path() / "editors-output-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("editors_output_bench: scratch directory");
        return 1;
    }
    const std::string dir = pattern;
    std::ofstream(dir + "/verse.rhy") << Verse();

    const std::string zurerur = ZURERUR_PATH;
    const std::string data = RHYME_DATA_DIR;
    const std::vector<Editor> editors = {
        {"Zurerur", {zurerur, data}, OpenInZurerur, ""},
        {"Zurerur, zoomed", {zurerur, data}, OpenInZurerurZoomed, ""},
        {"vim", {"vim", "--clean", "-n", "verse.rhy"}, Opened, "i"},
        {"nano", {"nano", "--ignorercfiles", "verse.rhy"}, Opened, ""},
    };

    std::printf("One key in an 80x25 pseudo-terminal, TERM=%s, a 300-line text; %d keys each\n\n", term.c_str(), keys);
    std::printf("%-17s %24s %24s\n", "", "type in a line", "down past the bottom");
    std::printf("%-17s %12s %11s %12s %11s\n", "", "bytes/key", "ms median", "bytes/key", "ms median");
    for (const Editor& editor : editors) {
        if (!Installed(editor.argv[0])) {
            std::printf("%-17s (not installed)\n", editor.name.c_str());
            continue;
        }
        const std::optional<Result> r = Run(editor, dir, term, keys);
        if (!r) {
            std::printf("%-17s (cannot start)\n", editor.name.c_str());
            continue;
        }
        if (!r->ended.empty()) {
            std::printf("%-17s (%s)\n", editor.name.c_str(), r->ended.c_str());
            continue;
        }
        std::printf("%-17s %12.1f %11.3f %12.1f %11.3f\n", editor.name.c_str(),
                    r->typing.bytes, r->typing.ms, r->scrolling.bytes, r->scrolling.ms);
        if (show) {
            std::printf("    typed:    %s\n", Escaped(r->typing.last).c_str());
            std::printf("    scrolled: %s\n", Escaped(r->scrolling.last).c_str());
        }
        std::fflush(stdout);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
