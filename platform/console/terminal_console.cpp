#include "terminal_console.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console_keys.h"
#include "drawable_terminal.h"

namespace console {
namespace {

uint64_t NowMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TerminalConsole::TerminalConsole() : Console(Attribute::TerminalDefault()), decoder_(ConsoleDecoderOptions()) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error_ = "standard input and output must be a terminal";
        return;
    }
    std::optional<TerminalCapabilities> entry = DrawableTerminal(std::getenv("TERM"), error_);
    if (!entry) return;
    renderer_ = TerminalRenderer(std::move(*entry));
    session_ = std::make_unique<TerminalSession>(renderer_.RestoreSequence());
    if (!session_->Active()) {
        error_ = std::string("cannot take the terminal: ") + std::strerror(errno);
        return;
    }
    Present(Screen());
}

TerminalConsole::~TerminalConsole() {
    if (session_) session_->Restore();
}

void TerminalConsole::Present(const TextScreen& screen) {
    if (!Active()) return;
    // Must come before Render, so that this very frame is drawn in full.
    if (session_->TakeRedrawRequest()) renderer_.Invalidate();
    session_->Write(renderer_.Render(screen, session_->Size()));
}

char32_t TerminalConsole::NextKey() {
    // Without a terminal nobody is there to answer: end as on Ctrl-Break.
    if (!Active()) return kCtrlC;
    for (;;) {
        if (session_->BreakRequested()) return kCtrlC;
        if (!keys_.empty()) {
            const char32_t key = keys_.front();
            keys_.erase(0, 1);
            return key;
        }
        // What came before the terminal went away is still taken as it stands.
        const uint64_t now = terminalGone_ ? UINT64_MAX : NowMs();
        InputEvent event;
        if (decoder_.next(event, now)) {
            keys_ += ConsoleKeys(event);
            continue;
        }
        // The terminal went away: nobody is left to answer, so end as on Ctrl-Break.
        if (terminalGone_) return kCtrlC;
        const int wait =
            decoder_.waiting() ? static_cast<int>(std::max<uint64_t>(decoder_.deadline(), now) - now + 1) : -1;
        unsigned char byte = 0;
        switch (session_->ReadByte(wait, byte)) {
            case TerminalSession::ReadResult::Byte:
                decoder_.feed(std::string_view(reinterpret_cast<const char*>(&byte), 1), NowMs());
                break;
            case TerminalSession::ReadResult::End: terminalGone_ = true; break;
            case TerminalSession::ReadResult::Timeout: break;  // the decoder decides on what waits
            case TerminalSession::ReadResult::Interrupted:
                Present(Screen());  // a resize or a return from a stop redraws here
                break;
        }
    }
}

void TerminalConsole::Exit(int status) {
    // std::exit does not destroy local objects, so a console living on the stack would not get its
    // destructor run; the terminal is given back here.
    if (session_) session_->Restore();
    std::exit(status);
}

}  // namespace console
