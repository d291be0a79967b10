#pragma once

#include "ansi_renderer.h"
#include "console.h"
#include "terminal_session.h"

namespace console {

// The console on the controlling terminal. It starts with the terminal
// cleared in its default colours, which count as the colours "at the cursor"
// at the start, and gives the terminal back when destroyed or when Ctrl-C
// ends the program.
class TerminalConsole final : public Console {
public:
    TerminalConsole();
    ~TerminalConsole() override;

    // False when standard input and output are not a terminal.
    bool Active() const { return session_.Active(); }

protected:
    void Present(const TextScreen& screen) override;
    char32_t NextKey() override;
    bool BreakPending() override { return session_.BreakRequested(); }
    [[noreturn]] void Exit(int status) override;

private:
    TerminalSession session_;
    AnsiRenderer renderer_;
};

}  // namespace console
