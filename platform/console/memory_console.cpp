#include "memory_console.h"

namespace console {

MemoryConsole::MemoryConsole(std::u32string keys, Attribute start) : Console(start), keys_(std::move(keys)) {}

char32_t MemoryConsole::NextKey() {
    screens_at_keys_.push_back(Screen());
    if (next_key_ >= keys_.size()) throw ScriptExhausted{};
    return keys_[next_key_++];
}

}  // namespace console
