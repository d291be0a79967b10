/*
 * Turns decoded terminal events into the characters that TerminalConsole::NextKey queues: a key
 * press gives exactly one, a paste one per decoded character, mouse and resize events none.
 */
#include "console_keys.h"

#include "console.h"
#include "text.h"

namespace console {
namespace {

constexpr uint64_t kEscapeDelayMs = 100;

char32_t KeyOf(const InputEvent& key) {
    if (key.modifiers & kbAltShift) return kNoCharacter;
    // The low byte is the character: 0x1C0D gives 13, kEnter, and a code ending in 00 gives 0,
    // which is kNoCharacter.
    if (key.text.empty()) return static_cast<char32_t>(key.keyCode & 0xFF);  // a control code, or none
    const Utf8Char typed = DecodeUtf8(key.text);
    return typed.status == Utf8Status::Char && typed.ch != U'\uFFFD' ? typed.ch : kNoCharacter;
}

}  // namespace

DecoderOptions ConsoleDecoderOptions() {
    DecoderOptions options;
    options.escDelayMs = kEscapeDelayMs;
    return options;
}

std::u32string ConsoleKeys(const InputEvent& event) {
    switch (event.type) {
        case InputType::Key: return std::u32string(1, KeyOf(event));
        case InputType::Paste: {
            std::u32string keys;
            for (std::size_t at = 0; at < event.text.size();) {
                const Utf8Char c = DecodeUtf8(std::string_view(event.text).substr(at));
                keys += c.ch == U'\n' ? kEnter : c.ch;
                // The loop needs len to be at least 1, even for an invalid byte, or it would never
                // end.
                at += c.len;
            }
            return keys;
        }
        case InputType::Mouse:
        case InputType::Resize: break;
    }
    return {};
}

}  // namespace console
