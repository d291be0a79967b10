#pragma once

#include <optional>

namespace console {

// The bytes that follow the first byte of a key press.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte if one arrives within timeoutMs.
    virtual std::optional<unsigned char> Next(int timeoutMs) = 0;
};

// How long the rest of an escape sequence or of a UTF-8 character may take to
// arrive before Esc counts as a key of its own.
inline constexpr int kEscapeDelayMs = 100;

// Turns the bytes of one key press on a terminal, starting with `first`, into
// the character the key delivers, as a PC keyboard would: Delete-as-Backspace
// (127) and Ctrl-H give Backspace, line feed gives Enter, a UTF-8 sequence
// gives its character. Escape sequences (function and cursor keys) and Alt
// combinations give kNoCharacter; an Esc that nothing follows in time is Esc.
char32_t DecodeKey(unsigned char first, ByteSource& rest);

}  // namespace console
