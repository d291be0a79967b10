/*
 * Converts ASCII characters to PC key codes and back. A code carries the scan code in its high
 * byte and the character or control code in its low byte, which Alt keys leave at zero. The Alt
 * and Ctrl conversions take the scan code of a letter from one table, and the reverse lookup runs
 * the Alt conversion over its candidates.
 */
#include "keys.h"

#include <cctype>

namespace {

// Scan codes of the printable ASCII characters 0x20..0x7E on a US layout.
constexpr uint8_t kScanCodes[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  //  !"#$%&'()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,                                      // 0-9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                                                        // :;<=>?@
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                    // A-M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                    // N-Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                                              // [\]^_`
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                    // a-m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                    // n-z
    0x1A, 0x2B, 0x1B, 0x29,                                                                          // {|}~
};

constexpr KeyCode kAltDigits[10] = {kbAlt0, kbAlt1, kbAlt2, kbAlt3, kbAlt4, kbAlt5, kbAlt6, kbAlt7, kbAlt8, kbAlt9};

}  // namespace

uint8_t ScanCodeOf(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    // The table starts at the space, so 'A' (0x41) reads entry 0x21; characters outside 0x20..0x7E
    // give 0.
    return (c >= 0x20 && c <= 0x7E) ? kScanCodes[c - 0x20] : 0;
}

KeyCode AltKeyOf(char ch) {
    if (std::isalpha(static_cast<unsigned char>(ch))) return static_cast<KeyCode>(ScanCodeOf(ch) << 8);
    if (ch >= '0' && ch <= '9') return kAltDigits[ch - '0'];
    if (ch == ' ') return kbAltSpace;
    if (ch == '-') return kbAltMinus;
    if (ch == '=') return kbAltEqual;
    return kbNoKey;
}

KeyCode CtrlKeyOf(char ch) {
    if (!std::isalpha(static_cast<unsigned char>(ch))) return kbNoKey;
    // Both cases give the same code: 'c' and 'C' become letter 3 with scan code 0x2E, hence
    // 0x2E03.
    const int letter = std::toupper(static_cast<unsigned char>(ch)) - 'A' + 1;
    return static_cast<KeyCode>((ScanCodeOf(ch) << 8) | letter);
}

char CharOfAltKey(KeyCode code) {
    if ((code & 0xFF) != 0) return 0;
    // Letters come back in upper case: 0x1E00 gives 'A'.
    for (char c = 'A'; c <= 'Z'; ++c)
        if (AltKeyOf(c) == code) return c;
    for (char c = '0'; c <= '9'; ++c)
        if (AltKeyOf(c) == code) return c;
    return 0;
}
