#include "terminal_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "drawable_terminal.h"
#include "key_decoder.h"

namespace console {
namespace {

class SessionBytes final : public ByteSource {
public:
    explicit SessionBytes(const TerminalSession& session) : session_(session) {}
    std::optional<unsigned char> Next(int timeoutMs) override {
        unsigned char byte = 0;
        if (session_.ReadByte(timeoutMs, byte) != TerminalSession::ReadResult::Byte) return std::nullopt;
        return byte;
    }

private:
    const TerminalSession& session_;
};

}  // namespace

TerminalConsole::TerminalConsole() : Console(Attribute::TerminalDefault()) {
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
    if (session_->TakeRedrawRequest()) renderer_.Invalidate();
    session_->Write(renderer_.Render(screen, session_->Size()));
}

char32_t TerminalConsole::NextKey() {
    // Without a terminal nobody is there to answer: end as on Ctrl-Break.
    if (!Active()) return kCtrlC;
    SessionBytes rest(*session_);
    for (;;) {
        if (session_->BreakRequested()) return kCtrlC;
        unsigned char byte = 0;
        switch (session_->ReadByte(-1, byte)) {
            case TerminalSession::ReadResult::Byte: return DecodeKey(byte, rest);
            case TerminalSession::ReadResult::End:
                // The terminal went away: nobody is left to answer, so end as on Ctrl-Break.
                return kCtrlC;
            case TerminalSession::ReadResult::Timeout:
            case TerminalSession::ReadResult::Interrupted:
                Present(Screen());  // a resize or a return from a stop redraws here
                break;
        }
    }
}

void TerminalConsole::Exit(int status) {
    if (session_) session_->Restore();
    std::exit(status);
}

}  // namespace console
