// Tries the real-terminal back end by hand and under tmux in tests: shows
// every input event it receives, numbered, under a chart of the 16 x 16
// colour attributes and a line of box-drawing, block, wide and combining
// characters. Ins switches the cursor between underline and block, Ctrl-O
// runs a shell ($SHELL) with the terminal given back, Ctrl-X quits. With
// TERMDEMO_LOG set, each event line is also appended to that file, for
// terminals whose screen cannot be read back.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "event_description.h"
#include "ncurses_terminal.h"
#include "process_signals.h"
#include "screen.h"
#include "text.h"

namespace {

// Writes UTF-8 text from (x, y), wide characters with their tails, and
// returns the column after it.
int Put(Screen& screen, int x, int y, std::string_view text, Attr attr, int limit = -1) {
    if (limit < 0) limit = screen.width();
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar d = DecodeChar(text, pos);
        pos += d.len;
        const int width = CharWidth(d.ch);
        if (width == 0 && x > 0) continue;  // marks are left out of this simple writer
        if (x + width > limit) break;
        screen.at(x++, y) = Cell{d.ch, attr};
        if (width == 2) screen.at(x++, y) = Cell{Cell::kWideTail, attr};
    }
    return x;
}

const char* DepthName(ColorDepth depth) {
    switch (depth) {
        case ColorDepth::Sixteen: return "16 colours";
        case ColorDepth::Eight: return "8 colours";
        case ColorDepth::Mono: return "monochrome";
    }
    return "?";
}

void Draw(Screen& screen, const NcursesTerminal& terminal, const std::deque<std::string>& log) {
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) screen.at(x, y) = Cell{};
    char header[160];
    std::snprintf(header, sizeof header, "termdemo %dx%d %s pid %d  Ctrl-X quits, Ctrl-O shell, Ins cursor",
                  screen.width(), screen.height(), DepthName(terminal.colorDepth()), static_cast<int>(getpid()));
    Put(screen, 0, 0, header, 0x70);

    static const char kHex[] = "0123456789ABCDEF";
    Put(screen, 0, 1, "bg\\fg", 0x07);
    for (int fg = 0; fg < 16; ++fg) screen.at(6 + fg * 3 + 1, 1) = Cell{static_cast<char32_t>(kHex[fg]), 0x07};
    for (int bg = 0; bg < 16 && 2 + bg < screen.height(); ++bg) {
        screen.at(1, 2 + bg) = Cell{static_cast<char32_t>(kHex[bg]), 0x07};
        for (int fg = 0; fg < 16; ++fg) {
            const Attr attr = MakeAttr(bg, fg);
            const int x = 6 + fg * 3;
            if (x + 2 >= screen.width()) break;
            screen.at(x, 2 + bg) = Cell{U' ', attr};
            screen.at(x + 1, 2 + bg) = Cell{U'X', attr};
            screen.at(x + 2, 2 + bg) = Cell{U' ', attr};
        }
    }
    int x = Put(screen, 0, 18, "Box \u250C\u2500\u252C\u2510\u2554\u2550\u2557 Blocks \u2591\u2592\u2593\u2588 Wide ",
                0x1E);
    x = Put(screen, x, 18, "\u6F22\u5B57", 0x1E);
    x = Put(screen, x, 18, " CP437 ", 0x1E);
    for (const int b : {0x01, 0x03, 0x0E, 0x7F, 0xB0, 0xDB, 0xE0, 0xFB})
        if (x < screen.width()) screen.at(x++, 18) = Cell{Cp437Glyph(static_cast<unsigned char>(b)), 0x1E};

    const int first = 20;
    Put(screen, 0, 19, "-- events --", 0x08);
    const int rows = screen.height() - first;
    const int skip = static_cast<int>(log.size()) > rows ? static_cast<int>(log.size()) - rows : 0;
    for (int i = skip; i < static_cast<int>(log.size()); ++i)
        Put(screen, 0, first + i - skip, log[static_cast<std::size_t>(i)], 0x07, screen.width() - 1);
    // The last cell of the screen, which terminals make hard to write.
    screen.at(screen.width() - 1, screen.height() - 1) = Cell{U'\u25E2', 0x4F};
}

void RunShell(NcursesTerminal& terminal) {
    terminal.suspend();
    const char* shell = std::getenv("SHELL");
    std::printf("Type exit to return to termdemo.\n");
    std::fflush(stdout);
    const std::string command = std::string("exec ") + (shell && *shell ? shell : "/bin/sh");
    [[maybe_unused]] const int status = std::system(command.c_str());
    terminal.resume();
}

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "termdemo: %s\n", error.c_str());
        return 1;
    }
    Screen screen(terminal->size());
    std::deque<std::string> log;
    const char* logPath = std::getenv("TERMDEMO_LOG");
    FILE* logFile = logPath && *logPath ? std::fopen(logPath, "a") : nullptr;
    int count = 0;
    bool block = false;
    for (;;) {
        Draw(screen, *terminal, log);
        const int lastRow = screen.height() - 1;
        screen.setCursor(0, lastRow > 19 ? 19 : lastRow, true, block);
        screen.present(*terminal);

        InputEvent event;
        if (!terminal->readEvent(event, 1000)) {
            if (terminal->inputExhausted()) break;
            continue;
        }
        log.push_back("#" + std::to_string(++count) + " " + DescribeEvent(event));
        if (logFile) {
            std::fprintf(logFile, "%s\n", log.back().c_str());
            std::fflush(logFile);
        }
        if (log.size() > 200) log.pop_front();
        if (event.type == InputType::Resize) screen.resize(terminal->size());
        if (event.type == InputType::Key) {
            if (event.keyCode == kbCtrlX) break;
            if (event.keyCode == kbIns) block = !block;
            if (event.keyCode == kbCtrlO) {
                RunShell(*terminal);
                log.push_back("shell done");
            }
        }
    }
    if (logFile) std::fclose(logFile);
    // Told to end (SIGHUP, SIGTERM, ...): the terminal is given back; end as
    // the signal would have.
    const int endSignal = terminal->endSignal();
    terminal.reset();
    host::EndAsSignalWould(endSignal);
    return 0;
}
