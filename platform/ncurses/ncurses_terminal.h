// The real terminal, through ncursesw. Curses sets the terminal up and
// gives it back; output (cells with colours and Unicode characters, the
// cursor, scrolling) is made by TerminalOutput from the terminfo entry that
// curses loaded; input is read from the terminal directly and decoded by
// InputDecoder, with the key sequences of the terminal's terminfo entry
// added to the built-in ones.
//
// While the program runs, the terminal is in raw mode (Ctrl-C, Ctrl-S,
// Ctrl-Q and Ctrl-Z arrive as keys), with mouse reporting (buttons, drag,
// motion, wheel; SGR 1006 coordinates) and bracketed paste switched on, and
// on xterm with Alt sent as an Esc prefix. It is given back in its normal
// state by the destructor, suspend(), exit(), and any fatal signal. When
// it hangs up, or the program is told to end (SIGHUP, SIGTERM, SIGINT,
// SIGQUIT and the other requests to end of terminal_guard.h), it gives
// itself back at once and reports endRequested().
//
// Environment: TERM names the terminal (16 colours need an entry such as
// xterm-256color or tmux-256color); ZURERUR_ESC_DELAY sets how many
// milliseconds an Esc waits for the rest of a sequence (default 25;
// ESCDELAY is used when it is not set). Characters are sent as UTF-8,
// whatever the locale, and read as UTF-8; the locale (LC_ALL, LC_CTYPE,
// LANG) decides only whether a byte that starts no UTF-8 sequence is Alt
// sent as the eighth bit (a locale that is not UTF-8) or no key at all.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "color_mapping.h"
#include "input_decoder.h"
#include "terminal.h"
#include "terminal_output.h"

struct screen;

class NcursesTerminal final : public Terminal {
public:
    // Takes the terminal: standard input and output when both are one,
    // otherwise /dev/tty. Null, with the reason in error, when there is no
    // terminal, TERM names none that terminfo knows, or one is open already.
    static std::unique_ptr<NcursesTerminal> open(std::string& error);
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    ColorDepth colorDepth() const { return output_.colorDepth(); }

    TerminalSize size() const override { return size_; }
    void writeCells(int x, int y, std::span<const Cell> cells) override;
    void setCursor(int x, int y, bool visible, bool block) override;
    void flush() override;
    ScrollAbility scrollAbility() const override { return output_.scrollAbility(); }
    void scroll(const TerminalRect& rect, int lines) override;
    bool needsFullRedraw() override;
    bool readEvent(InputEvent& event, int timeoutMs) override;
    uint64_t nowMs() override;
    bool inputExhausted() override;  // the terminal hung up, or the program must end
    bool endRequested() override;
    // The signal that asked the program to end (SIGHUP, SIGTERM, ...); 0
    // when none did.
    int endSignal() const { return endSignal_; }
    void suspend() override;
    void resume() override;

private:
    NcursesTerminal() = default;
    bool start(std::string& error);
    void giveBack();
    void takeAgain();
    void end();
    void writeRaw(const std::string& bytes) const;
    void handleNotices();
    void checkSize(bool always);
    void readInput(int timeoutMs);
    void updateRestoreSequence();

    friend void GiveBackAtExit();

    int inFd_ = -1;
    int outFd_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    bool ownFiles_ = false;
    struct screen* screen_ = nullptr;
    bool guardInstalled_ = false;
    bool taken_ = false;  // set up completely: there is something to give back

    TerminalOutput output_;
    bool xtermModes_ = false;
    bool mouse_ = false;
    std::string cursorShape_;  // Ss, when the terminal can set the cursor's shape

    InputDecoder decoder_;
    std::deque<InputEvent> pending_;
    TerminalSize size_;
    bool suspended_ = false;
    bool fullRedraw_ = true;
    bool hungUp_ = false;
    bool ended_ = false;  // given back for good: the program must end
    int endSignal_ = 0;

    int cursorX_ = 0, cursorY_ = 0;
    bool cursorVisible_ = false, cursorBlock_ = false;
    int shownCursor_ = -1;  // curs_set mode last set, -1 unknown
    int shownShape_ = -1;
};
