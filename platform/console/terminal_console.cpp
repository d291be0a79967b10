#include "terminal_console.h"

#include <cstdlib>

#include "key_decoder.h"

namespace console {
namespace {

class SessionBytes final : public ByteSource {
public:
    explicit SessionBytes(const TerminalSession& session) : session_(session) {}
    std::optional<unsigned char> Next(int timeout_ms) override {
        unsigned char byte = 0;
        if (session_.ReadByte(timeout_ms, byte) != TerminalSession::ReadResult::Byte) return std::nullopt;
        return byte;
    }

private:
    const TerminalSession& session_;
};

}  // namespace

TerminalConsole::TerminalConsole() : Console(Attribute::TerminalDefault()), session_("\x1b[0m\x1b[?25h\x1b[?7h") {
    if (Active()) Present(Screen());
}

TerminalConsole::~TerminalConsole() { session_.Restore(); }

void TerminalConsole::Present(const TextScreen& screen) {
    if (!Active()) return;
    if (session_.TakeRedrawRequest()) renderer_.Invalidate();
    session_.Write(renderer_.Render(screen, session_.Size()));
}

char32_t TerminalConsole::NextKey() {
    SessionBytes rest(session_);
    for (;;) {
        if (session_.BreakRequested()) return kCtrlC;
        unsigned char byte = 0;
        switch (session_.ReadByte(-1, byte)) {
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
    session_.Restore();
    std::exit(status);
}

}  // namespace console
