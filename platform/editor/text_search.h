// Searching an editor's text for the find string with the option bits of
// EditorFlags (case, whole words).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gap_buffer.h"

// Letters, digits, '_' and every byte of 0x80 and above (the bytes of
// UTF-8 letters and of code page 437 letters) make words.
bool IsWordByte(unsigned char byte);

// The first match of pattern at or after from, std::string::npos when
// there is none (or the pattern is empty). Without efCaseSensitive, ASCII
// letters match in either case.
std::size_t FindText(const GapBuffer& text, std::size_t from, std::string_view pattern, uint16_t options);
