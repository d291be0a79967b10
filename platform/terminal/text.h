// Text as the screen shows it. Buffers hold bytes; well-formed UTF-8
// sequences show as one character, and any other byte of 0x80 and above
// shows as its code page 437 glyph, so old files still read.
//
// The one UTF-8 codec and the one table of character widths: what lays
// text out and what sends it to a terminal take both from here, so they
// agree on every character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a run of bytes starts with, as UTF-8.
enum class Utf8Status {
    Char,        // a well-formed sequence
    Incomplete,  // the first bytes of one; more must come to tell
    Invalid,     // a first byte that starts no well-formed sequence
};

struct Utf8Char {
    Utf8Status status;
    char32_t ch;      // the character; U+FFFD unless status is Char
    std::size_t len;  // bytes of the character (1 to 4); 1 unless status is Char
};

// The sequence at the start of bytes (not empty). Well-formed means the
// shortest form of a code point that is no surrogate and at most U+10FFFF.
Utf8Char DecodeUtf8(std::string_view bytes);

// Every character of text, U+FFFD for each byte that starts none.
std::u32string DecodeUtf8Text(std::string_view text);

// Appends the UTF-8 form of ch; U+FFFD for a code point that is no character.
void AppendUtf8(std::string& out, char32_t ch);
std::string EncodeUtf8(char32_t ch);

struct DecodedChar {
    char32_t ch;      // the character to show
    std::size_t len;  // bytes it takes in the text (1 to 4)
    bool utf8;        // a well-formed multi-byte UTF-8 sequence
};

// The character that starts at byte pos of text (pos < text.size()).
DecodedChar DecodeChar(std::string_view text, std::size_t pos);

// The byte position where the character before pos starts (pos > 0).
std::size_t PrevCharStart(std::string_view text, std::size_t pos);

// Whether a terminal is sent ch itself: a character that the width table
// knows and that is no control character. Anything else is shown as
// U+FFFD, since a terminal may give it any width.
bool IsPrintable(char32_t ch);

// Cells the character takes, as current Unicode has it: 2 for wide East
// Asian characters and emoji, 0 for non-spacing marks, joiners and other
// characters of no width, which join the character before; 1 for every
// other, and for characters that are not printable (shown as U+FFFD).
int CharWidth(char32_t ch);

// Cells a whole text takes when shown in one line.
int TextWidth(std::string_view text);

// The glyph of a code page 437 byte, for bytes shown as themselves
// (control characters as their pictures, 0x80..0xFF as the PC showed them).
char32_t Cp437Glyph(unsigned char byte);

// A code point that is a character: at most U+10FFFF and no surrogate.
bool IsUnicodeScalar(char32_t ch);

// text with every byte that starts no well-formed UTF-8 sequence replaced
// by U+FFFD.
std::string ValidUtf8(std::string_view text);
