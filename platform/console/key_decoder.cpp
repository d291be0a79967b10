#include "key_decoder.h"

#include "console.h"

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

char32_t DecodeUtf8Key(unsigned char lead, ByteSource& rest) {
    int length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0) return kNoCharacter;
    char32_t ch = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        auto next = rest.Next(kEscapeDelayMs);
        if (!next || (*next & 0xC0) != 0x80) return kNoCharacter;
        ch = (ch << 6) | (*next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kNoCharacter;
    return ch;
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
