#include "ncurses_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "curses_include.h"
#include "drawable_terminal.h"
#include "locale_charset.h"
#include "terminal_guard.h"
#include "terminfo_keys.h"
#include "write_all.h"

namespace {

// The one terminal in use, set once curses has started and cleared by the destructor. open()
// refuses a second one, and GiveBackAtExit(), a plain function, finds the object through it.
NcursesTerminal* g_open = nullptr;

// Mouse: button presses and releases (1000), motion with a button held
// (1002) and without (1003), coordinates as decimal numbers (1006).
// Then bracketed paste (2004).
constexpr const char* kModesOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h\x1b[?2004h";
constexpr const char* kModesOnNoMouse = "\x1b[?2004h";
constexpr const char* kModesOff = "\x1b[?2004l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
constexpr const char* kModesOffNoMouse = "\x1b[?2004l";
// xterm: save, then set, "Meta sends Esc" (1036) and "Alt sends Esc"
// (1039), so that Alt+x arrives as Esc x and not as an eighth bit; the
// user's settings come back when the program gives the terminal back.
constexpr const char* kXtermOn = "\x1b[?1036s\x1b[?1039s\x1b[?1036h\x1b[?1039h";
constexpr const char* kXtermOff = "\x1b[?1036r\x1b[?1039r";
// The cursor shape the user had (DECSCUSR 0).
constexpr const char* kCursorShapeDefault = "\x1b[0 q";

uint64_t EscDelayFromEnvironment() {
    for (const char* name : {"ZURERUR_ESC_DELAY", "ESCDELAY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        char* end = nullptr;
        const long ms = std::strtol(value, &end, 10);
        // A value counts only if it is a number to its end and within 0..10000; "50ms" stops at
        // 'm', and the next name is tried.
        if (*end == '\0' && ms >= 0 && ms <= 10000) return static_cast<uint64_t>(ms);
    }
    return 25;
}

}  // namespace

void GiveBackAtExit() {
    // exit() does not destroy objects on the stack, so the destructor may not have run. Setting
    // suspended_ keeps a later destructor from giving the terminal back twice.
    if (g_open != nullptr && g_open->taken_ && !g_open->suspended_) {
        g_open->giveBack();
        g_open->suspended_ = true;
    }
}

std::unique_ptr<NcursesTerminal> NcursesTerminal::open(std::string& error) {
    if (g_open != nullptr) {
        error = "the terminal is already in use";
        return nullptr;
    }
    std::unique_ptr<NcursesTerminal> terminal(new NcursesTerminal);
    // On failure the unique_ptr destroys the half-started object, and the destructor releases just
    // what the members record as acquired.
    if (!terminal->start(error)) return nullptr;
    return terminal;
}

bool NcursesTerminal::start(std::string& error) {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        inFd_ = STDIN_FILENO;
        outFd_ = STDOUT_FILENO;
        in_ = stdin;
        out_ = stdout;
    } else {
        const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            error = "no terminal: standard input and output are not one, and /dev/tty cannot be opened";
            return false;
        }
        inFd_ = fd;
        outFd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        in_ = fdopen(inFd_, "r");
        out_ = outFd_ >= 0 ? fdopen(outFd_, "w") : nullptr;
        ownFiles_ = true;
        if (in_ == nullptr || out_ == nullptr) {
            error = "cannot use /dev/tty";
            return false;
        }
    }
    const char* type = std::getenv("TERM");
    std::optional<TerminalCapabilities> caps = DrawableTerminal(type, error);
    if (!caps) return false;

    // Our handlers go in before curses starts, so that curses installs
    // none of its own. Ctrl-C arrives as a key; SIGINT can only come from
    // elsewhere, and asks the program to end as SIGTERM does.
    if (!terminal_guard::Install(outFd_, {})) {
        error = std::string("cannot take the terminal: ") + std::strerror(errno);
        return false;
    }
    guardInstalled_ = true;
    screen_ = newterm(type, out_, in_);
    if (screen_ == nullptr) {
        error = std::string("curses cannot set up the terminal \"") + type + "\"";
        return false;
    }
    set_term(screen_);
    g_open = this;
    static bool atExitRegistered = false;
    if (!atExitRegistered) {
        std::atexit(GiveBackAtExit);
        atExitRegistered = true;
    }

    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    typeahead(-1);  // never cut a refresh short because input is waiting
    termios modes{};
    if (tcgetattr(inFd_, &modes) == 0) {
        // Every byte as it comes, all eight bits, no flow control.
        modes.c_iflag &= static_cast<tcflag_t>(~(ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF));
        modes.c_cflag |= CS8;
        tcsetattr(inFd_, TCSANOW, &modes);
        def_prog_mode();
    }

    DecoderOptions options = TerminfoDecoderOptions();
    options.escDelayMs = EscDelayFromEnvironment();
    options.metaBit = !LocaleIsUtf8();
    decoder_ = InputDecoder(std::move(options));
    xtermModes_ = std::strncmp(type, "xterm", 5) == 0;
    mouse_ = !TerminfoString("kmous").empty();
    cursorShape_ = TerminfoString("Ss");

    size_ = {COLS, LINES};
    output_ = TerminalOutput(std::move(*caps), size_);
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    writeRaw(std::string(mouse_ ? kModesOn : kModesOnNoMouse) + (xtermModes_ ? kXtermOn : ""));
    updateRestoreSequence();
    terminal_guard::SetActive(true);
    taken_ = true;
    checkSize(false);
    fullRedraw_ = true;
    return true;
}

NcursesTerminal::~NcursesTerminal() {
    if (screen_ != nullptr) {
        // The order matters: giving back needs the screen and the streams, delscreen() the screen,
        // so the streams are closed last.
        if (taken_ && !suspended_) giveBack();
        delscreen(screen_);
    }
    if (guardInstalled_) terminal_guard::Uninstall();
    if (ownFiles_) {
        // fclose() closes the descriptor too; close() is for the case where fdopen() failed.
        if (in_)
            std::fclose(in_);
        else if (inFd_ >= 0)
            close(inFd_);
        if (out_)
            std::fclose(out_);
        else if (outFd_ >= 0)
            close(outFd_);
    }
    if (g_open == this) g_open = nullptr;
}

void NcursesTerminal::writeRaw(const std::string& bytes) const {
    // Curses writes through the stdio buffer and we write to the descriptor. Flushing first keeps
    // the bytes in the order they were produced.
    std::fflush(out_);
    // A terminal that takes no more has nothing left to show.
    [[maybe_unused]] const bool shown = host::WriteAll(outFd_, bytes);
}

// What a signal handler writes to give the terminal back: our modes off,
// the cursor as the user had it, the terminal as the output gives it back,
// and the normal screen (or, without an alternate screen, a new line below
// the last).
void NcursesTerminal::updateRestoreSequence() {
    std::string bytes = mouse_ ? kModesOff : kModesOffNoMouse;
    if (xtermModes_) bytes += kXtermOff;
    if (!cursorShape_.empty()) bytes += kCursorShapeDefault;
    bytes += output_.leaveSequence(CursorAfterLeaving::OnLastLine);
    const std::string rmcup = TerminfoString("rmcup");
    bytes += rmcup.empty() ? "\r\n" : rmcup;
    terminal_guard::SetRestoreSequence(bytes);
}

void NcursesTerminal::giveBack() {
    output_.leave(CursorAfterLeaving::OnLastLine);
    writeRaw(output_.take());
    // Curses did not see what was drawn: it learns where the cursor is.
    mvcur(-1, -1, size_.height - 1, 0);
    std::string bytes = mouse_ ? kModesOff : kModesOffNoMouse;
    if (xtermModes_) bytes += kXtermOff;
    if (!cursorShape_.empty() && shownShape_ >= 0) bytes += kCursorShapeDefault;
    writeRaw(bytes);
    terminal_guard::SetActive(false);
    endwin();
    std::fflush(out_);
}

void NcursesTerminal::takeAgain() {
    reset_prog_mode();
    // Something else may have written on the screen, so nothing remembered about it holds: curses
    // clears it and output_ starts over.
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    output_.reset(size_);
    writeRaw(std::string(mouse_ ? kModesOn : kModesOnNoMouse) + (xtermModes_ ? kXtermOn : ""));
    terminal_guard::SetActive(true);
    // -1 means unknown and equals no real state, so the next flush() sends cursor and shape again.
    shownCursor_ = -1;
    shownShape_ = -1;
    fullRedraw_ = true;
}

void NcursesTerminal::suspend() {
    if (suspended_) return;
    giveBack();
    suspended_ = true;
}

void NcursesTerminal::resume() {
    // An ended terminal is not taken again.
    if (!suspended_ || ended_) return;
    suspended_ = false;
    takeAgain();
    // The window may have been resized meanwhile; takeAgain() has already put the program's modes
    // back.
    checkSize(false);
}

void NcursesTerminal::checkSize(bool always) {
    winsize ws{};
    // If the call fails or reports a zero size, the last known size stays.
    if (ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        const TerminalSize now{ws.ws_col, ws.ws_row};
        if (now != size_) {
            // Curses, output_ and the restore sequence each hold the size, so they change
            // together, and the Resize event is sent whatever the caller asked.
            resize_term(now.height, now.width);
            clearok(curscr, TRUE);
            size_ = now;
            output_.reset(size_);
            fullRedraw_ = true;
            updateRestoreSequence();
            always = true;
        }
    }
    if (!always) return;
    InputEvent e;
    e.type = InputType::Resize;
    e.x = size_.width;
    e.y = size_.height;
    pending_.push_back(e);
}

void NcursesTerminal::end() {
    if (ended_) return;
    // Does nothing if the terminal is already given back.
    suspend();
    ended_ = true;
}

void NcursesTerminal::handleNotices() {
    const terminal_guard::Notices notices = terminal_guard::TakeNotices();
    // Ending comes first: it suspends, so the return below skips taking the terminal again for a
    // program about to quit.
    if (notices.endSignal != 0 && !ended_) {
        endSignal_ = notices.endSignal;
        end();
    }
    if (suspended_) return;
    if (notices.continued) {
        // The stop handler gave the terminal back; curses does not know.
        terminal_guard::SetActive(false);
        endwin();
        takeAgain();
    }
    // After a stop a Resize event is queued even at the same size, which tells the program that
    // its screen has to be drawn again.
    if (notices.resized || notices.continued) checkSize(notices.continued);
}

void NcursesTerminal::writeCells(int x, int y, std::span<const Cell> cells) {
    // Output while suspended is dropped, not stored; takeAgain() asks for a full redraw to make up
    // for it.
    if (!suspended_) output_.writeCells(x, y, cells);
}

void NcursesTerminal::scroll(const TerminalRect& rect, int lines) {
    if (!suspended_) output_.scroll(rect, lines);
}

void NcursesTerminal::setCursor(int x, int y, bool visible, bool block) {
    // Only remembered here; flush() brings it to the screen.
    cursorX_ = x;
    cursorY_ = y;
    cursorVisible_ = visible;
    cursorBlock_ = block;
}

void NcursesTerminal::flush() {
    if (suspended_) return;
    const bool visible =
        cursorVisible_ && cursorX_ >= 0 && cursorY_ >= 0 && cursorX_ < size_.width && cursorY_ < size_.height;
    const int mode = visible ? (cursorBlock_ ? 2 : 1) : 0;
    // The cursor is hidden before the cells are written and shown after them, so it is not seen
    // running across the screen.
    if (mode == 0 && shownCursor_ != 0) {
        curs_set(0);
        shownCursor_ = 0;
    }
    if (visible) output_.moveCursor(cursorX_, cursorY_);
    writeRaw(output_.take());
    if (mode != 0 && mode != shownCursor_) {
        // Some terminals have no extra-visible cursor, so the normal one is tried. shownCursor_
        // records the requested mode, which avoids repeating the failed attempt at each flush.
        if (curs_set(mode) == ERR && mode == 2) curs_set(1);
        shownCursor_ = mode;
    }
    if (mode != 0 && !cursorShape_.empty()) {
        // Steady block for overwriting, steady underline otherwise.
        const int shape = cursorBlock_ ? 2 : 4;
        if (shape != shownShape_) {
            if (const std::string s = TerminfoParam(cursorShape_, shape); !s.empty()) writeRaw(s);
            shownShape_ = shape;
        }
    }
}

bool NcursesTerminal::needsFullRedraw() {
    // Asking clears the flag, so a caller that gets true must do the redraw.
    const bool full = fullRedraw_;
    fullRedraw_ = false;
    return full;
}

uint64_t NcursesTerminal::nowMs() {
    using namespace std::chrono;
    // A steady clock, so setting the system time neither shortens nor stretches the decoder's
    // deadlines.
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool NcursesTerminal::inputExhausted() { return endRequested(); }

bool NcursesTerminal::endRequested() {
    // What came before a hang-up is still read; then the terminal is gone.
    if (hungUp_ && pending_.empty() && !decoder_.waiting()) end();
    return ended_;
}

// Waits up to timeoutMs (negative: without limit) for bytes or a notice,
// and takes what came.
void NcursesTerminal::readInput(int timeoutMs) {
    pollfd fds[2] = {{terminal_guard::WakeFd(), POLLIN, 0}, {inFd_, POLLIN, 0}};
    // After a hang-up the input descriptor would be ready at once each time and make the wait
    // spin, so it is left out; the wake descriptor still lets a signal end the wait.
    const nfds_t count = hungUp_ ? 1 : 2;
    if (poll(fds, count, timeoutMs) <= 0) return;
    if (count == 2 && fds[1].revents != 0) {
        char bytes[4096];
        // A descriptor reported without POLLIN has no data, just an error or hang-up, and is
        // treated like end of file. errno is consulted only when read() fails; an interrupted or
        // empty read is tried again later.
        const ssize_t n = (fds[1].revents & POLLIN) ? read(inFd_, bytes, sizeof bytes) : 0;
        if (n > 0)
            decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), nowMs());
        else if (n == 0 || (errno != EINTR && errno != EAGAIN))
            hungUp_ = true;
    }
}

bool NcursesTerminal::readEvent(InputEvent& event, int timeoutMs) {
    if (suspended_) return false;
    const uint64_t start = nowMs();
    for (;;) {
        // Notices come before input, since they can end the session or queue a Resize event.
        handleNotices();
        if (ended_) return false;
        if (!pending_.empty()) {
            event = std::move(pending_.front());
            pending_.pop_front();
            return true;
        }
        const uint64_t now = nowMs();
        // The decoder is asked before endRequested(), so events already complete are delivered
        // even after a hang-up.
        if (decoder_.next(event, now)) return true;
        if (endRequested()) return false;

        long wait = -1;
        if (timeoutMs >= 0) {
            const long left = static_cast<long>(start + static_cast<uint64_t>(timeoutMs)) - static_cast<long>(now);
            if (left <= 0) return false;
            wait = left;
        }
        if (decoder_.waiting()) {
            // Wakes up in time to decide on a waiting Esc: with the deadline at 125 and now at 110
            // the wait is 16 ms, unless the caller's limit is shorter. The loop then asks the
            // decoder again with a fresh time.
            const long untilDecided = static_cast<long>(decoder_.deadline()) - static_cast<long>(now) + 1;
            if (wait < 0 || untilDecided < wait) wait = untilDecided > 0 ? untilDecided : 0;
        }
        readInput(static_cast<int>(wait));
    }
}
