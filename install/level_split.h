#pragma once

#include <array>
#include <string>
#include <string_view>

namespace install {

// The directory levels of a destination, outermost first; at most five, each
// at most eight characters.
using Levels = std::array<std::string, 5>;
inline constexpr std::size_t kMaxLevelLength = 8;

// The characters that may stand in a level name: codes 33 to 126 without the
// backslash. Space, control characters and codes from 127 up (every byte of a
// UTF-8 sequence) are dropped from level names.
constexpr bool IsLevelChar(unsigned char c) { return c >= 33 && c <= 126 && c != '\\'; }

// Splits `path` from its third character on into `levels` and returns their
// number, 0 to 5. Text before the first backslash forms no level; after the
// fifth level a backslash is skipped, so later text continues the fifth name;
// two backslashes in a row give an empty level; a trailing backslash (or a
// last level of dropped characters only) does not count.
int SplitLevels(std::string_view path, Levels& levels);

}  // namespace install
