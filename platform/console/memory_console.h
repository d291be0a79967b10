#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console.h"

namespace console {

// A console for tests: the keys come from a script, the screen stays in
// memory, and ending the program throws ProgramExit so that a test can look at
// the status and at the screen as it was left. U'\x03' in the script is
// Ctrl-C; kNoCharacter stands for a key that delivers no character.
class MemoryConsole final : public Console {
public:
    struct ProgramExit {
        int status;
    };
    // Thrown when the program asks for a key that the script does not have.
    struct ScriptExhausted {};

    explicit MemoryConsole(std::u32string keys, Attribute start = Attribute::Pc(0x07));

    // Makes Ctrl-Break pending from the first output operation that finds
    // `condition` true of the screen, as if it had been pressed during output.
    void BreakWhen(std::function<bool(const TextScreen&)> condition) { breakWhen_ = std::move(condition); }

    // The screen as it stood at each key read, in order.
    const std::vector<TextScreen>& ScreensAtKeys() const { return screensAtKeys_; }
    std::size_t KeysLeft() const { return keys_.size() - nextKey_; }

protected:
    void Present(const TextScreen&) override {}
    char32_t NextKey() override;
    bool BreakPending() override { return breakWhen_ && breakWhen_(Screen()); }
    [[noreturn]] void Exit(int status) override { throw ProgramExit{status}; }

private:
    std::u32string keys_;
    std::size_t nextKey_ = 0;
    std::vector<TextScreen> screensAtKeys_;
    std::function<bool(const TextScreen&)> breakWhen_;
};

}  // namespace console
