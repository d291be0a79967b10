#pragma once

#include <memory>
#include <string>

#include "console.h"
#include "input_decoder.h"
#include "terminal_renderer.h"
#include "terminal_session.h"

namespace console {

// The console on the controlling terminal, drawn with the sequences of the
// terminfo entry that TERM names. It starts with the terminal cleared in its
// default colours, which count as the colours "at the cursor" at the start,
// and gives the terminal back when destroyed or when Ctrl-C ends the program.
class TerminalConsole final : public Console {
public:
    TerminalConsole();
    ~TerminalConsole() override;

    bool Active() const { return session_ && session_->Active(); }
    // Why the console does not work, when it does not: standard input and
    // output are not a terminal, TERM names no type that terminfo knows or
    // one that cannot place its cursor, or the terminal cannot be taken.
    const std::string& Error() const { return error_; }

protected:
    void Present(const TextScreen& screen) override;
    char32_t NextKey() override;
    bool BreakPending() override { return Active() && session_->BreakRequested(); }
    [[noreturn]] void Exit(int status) override;

private:
    std::string error_;
    TerminalRenderer renderer_;
    std::unique_ptr<TerminalSession> session_;
    InputDecoder decoder_;
    std::u32string keys_;  // decoded, not yet read
    bool terminalGone_ = false;
};

}  // namespace console
