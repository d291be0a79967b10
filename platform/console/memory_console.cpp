/*
 * Feeds Console scripted keys, saving the screen before each read, even the one that exhausts the
 * script.
 */
#include "memory_console.h"

namespace console {

MemoryConsole::MemoryConsole(std::u32string keys, Attribute start) : Console(start), keys_(std::move(keys)) {}

char32_t MemoryConsole::NextKey() {
    screensAtKeys_.push_back(Screen());
    if (nextKey_ >= keys_.size()) throw ScriptExhausted{};
    return keys_[nextKey_++];
}

}  // namespace console
