/*
 * Cuts a destination path into directory names in one pass, with level counting the backslashes
 * taken so far, up to five.
 */
#include "level_split.h"

namespace install {

int SplitLevels(std::string_view path, Levels& levels) {
    levels.fill("");
    int level = 0;
    std::size_t count = 0;
    bool sawChar = true;
    for (std::size_t i = 2; i < path.size(); ++i) {
        auto c = static_cast<unsigned char>(path[i]);
        if (c == '\\') {
            if (level < 5) {
                ++level;
                count = 0;
                sawChar = false;
            }
        } else if (IsLevelChar(c)) {
            sawChar = true;
            ++count;
            if (count <= kMaxLevelLength && level >= 1)
                levels[static_cast<std::size_t>(level - 1)] += static_cast<char>(c);
        }
    }
    if (!sawChar) --level;
    return level;
}

}  // namespace install
