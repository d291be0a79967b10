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
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pty_program.h"
#include "scratch_dir.h"

namespace {

// The text: 300 lines of verse-like words, none wider than any of the
// programs' views, so that none of them wraps or cuts a line.
std::string Verse() {
    static const char* const words[] = {"moon",  "light", "over",   "the",     "silver", "water", "softly",
                                        "falls", "night", "and",    "shadow",  "rhyme",  "of",    "morning",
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

// Over a run of keys: bytes per key, and the median time to the last byte
// (the machine's other work makes single keys slow now and then).
struct Figures {
    double bytes = 0;
    double ms = 0;
    std::string last;  // the bytes of the last key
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
    p.send("\033f");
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

Figures Over(int keys, const std::function<PtyReply()>& key) {
    Figures f;
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        PtyReply reply = key();
        f.bytes += static_cast<double>(reply.bytes.size());
        times.push_back(reply.ms);
        f.last = std::move(reply.bytes);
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
    const auto times = [&](char key, int n) {
        std::string input;
        for (int i = 0; i < n; ++i) input += p.key(key);
        return input;
    };
    // A line in the middle of the text and of the view, a few words in.
    p.send(times('B', 150));
    p.send(times('A', 6));
    p.send(p.key('H'));
    p.send(times('C', 12));
    Result r;
    // Each character is taken away again, unmeasured, so that every key
    // types into the same line.
    r.typing = Over(keys, [&] {
        PtyReply reply = p.send("x");
        p.send("\x7f");
        return reply;
    });
    p.send(times('B', 40));  // the cursor at the bottom of the view
    r.scrolling = Over(keys, [&] { return p.send(p.key('B')); });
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
        if (c == 0x1b)
            out += "\\E";
        else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else
            out += static_cast<char>(c);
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
        if (arg == "--term" && i + 1 < argc)
            term = argv[++i];
        else if (arg == "--keys" && i + 1 < argc)
            keys = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--show")
            show = true;
        else {
            std::fprintf(stderr, "usage: %s [--term NAME] [--keys N] [--show]\n", argv[0]);
            return 2;
        }
    }
    const ScratchDir scratch;
    const std::string dir = scratch.str();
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
        std::printf("%-17s %12.1f %11.3f %12.1f %11.3f\n", editor.name.c_str(), r->typing.bytes, r->typing.ms,
                    r->scrolling.bytes, r->scrolling.ms);
        if (show) {
            std::printf("    typed:    %s\n", Escaped(r->typing.last).c_str());
            std::printf("    scrolled: %s\n", Escaped(r->scrolling.last).c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
