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
        if (session_.ReadByte(timeout_ms, byte) != TerminalSession::ReadResult::kByte) return std::nullopt;
        return byte;
    }

private:
    const TerminalSession& session_;
};

}  // namespace

TerminalConsole::TerminalConsole() : Console(Attribute::TerminalDefault()) {
    if (Active()) Present(Screen());
}

TerminalConsole::~TerminalConsole() { session_.Restore(); }

void TerminalConsole::Present(const TextScreen& screen) {
    if (!Active()) return;
    if (TerminalSession::TakeRedrawRequest()) renderer_.Invalidate();
    session_.Write(renderer_.Render(screen, session_.Size()));
}

char32_t TerminalConsole::NextKey() {
    SessionBytes rest(session_);
    for (;;) {
        if (TerminalSession::BreakRequested()) return kCtrlC;
        unsigned char byte = 0;
        switch (session_.ReadByte(-1, byte)) {
            case TerminalSession::ReadResult::kByte: return DecodeKey(byte, rest);
            case TerminalSession::ReadResult::kEnd:
                // The terminal went away: nobody is left to answer, so end as on Ctrl-Break.
                return kCtrlC;
            case TerminalSession::ReadResult::kTimeout:
            case TerminalSession::ReadResult::kInterrupted:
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
