#include "key_decoder.h"

#include <string>

#include "console.h"
#include "text.h"

namespace console {
namespace {

// Consumes a control sequence after "ESC [": parameter and intermediate bytes
// up to one final byte (0x40-0x7E). The Linux console's "ESC [ [ A" form of
// the function keys carries one more byte.
void SkipControlSequence(ByteSource& rest) {
    auto byte = rest.Next(kEscapeDelayMs);
    if (byte == '[') {
        rest.Next(kEscapeDelayMs);
        return;
    }
    while (byte && !(*byte >= 0x40 && *byte <= 0x7E)) byte = rest.Next(kEscapeDelayMs);
}

// The character whose UTF-8 sequence starts with lead, reading the rest as
// it comes; kNoCharacter for bytes that are none or come too late.
char32_t DecodeUtf8Key(unsigned char lead, ByteSource& rest) {
    std::string bytes(1, static_cast<char>(lead));
    for (;;) {
        const Utf8Char c = DecodeUtf8(bytes);
        if (c.status == Utf8Status::Char) return c.ch;
        if (c.status == Utf8Status::Invalid) return kNoCharacter;
        const auto next = rest.Next(kEscapeDelayMs);
        if (!next) return kNoCharacter;
        bytes += static_cast<char>(*next);
    }
}

}  // namespace

char32_t DecodeKey(unsigned char first, ByteSource& rest) {
    switch (first) {
        case 0x1B: {
            auto next = rest.Next(kEscapeDelayMs);
            if (!next) return kEscape;
            if (*next == '[')
                SkipControlSequence(rest);
            else if (*next == 'O')
                rest.Next(kEscapeDelayMs);
            else if (*next == 0x1B)
                return DecodeKey(*next, rest) == kEscape ? kEscape : kNoCharacter;
            else if (*next >= 0x80)
                DecodeUtf8Key(*next, rest);
            return kNoCharacter;
        }
        case 0x7F: return kBackspace;
        case '\n': return kEnter;
        default: return first < 0x80 ? first : DecodeUtf8Key(first, rest);
    }
}

}  // namespace console
