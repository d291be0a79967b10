// Text as the screen shows it. Buffers hold bytes; well-formed UTF-8
// sequences show as one character, and any other byte of 0x80 and above
// shows as its code page 437 glyph, so old files still read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct DecodedChar {
    char32_t ch;      // the character to show
    std::size_t len;  // bytes it takes in the text (1 to 4)
    bool utf8;        // a well-formed multi-byte UTF-8 sequence
};

// The character that starts at byte pos of text (pos < text.size()).
DecodedChar DecodeChar(std::string_view text, std::size_t pos);

// The byte position where the character before pos starts (pos > 0).
std::size_t PrevCharStart(std::string_view text, std::size_t pos);

// Cells the character takes: 2 for wide East Asian characters, 0 for
// combining marks and other zero-width characters, 1 otherwise.
int CharWidth(char32_t ch);

// Cells a whole text takes when shown in one line.
int TextWidth(std::string_view text);

// The glyph of a code page 437 byte, for bytes shown as themselves
// (control characters as their pictures, 0x80..0xFF as the PC showed them).
char32_t Cp437Glyph(unsigned char byte);

// A code point that is a character: at most U+10FFFF and no surrogate.
bool IsUnicodeScalar(char32_t ch);

// UTF-8 for one character; U+FFFD for a code point that is none.
std::string EncodeUtf8(char32_t ch);

// text with every byte that starts no well-formed UTF-8 sequence replaced
// by U+FFFD.
std::string ValidUtf8(std::string_view text);
