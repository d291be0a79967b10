// One cell as a terminal shows it, read back by a test.
#pragma once

#include <string>

struct ScreenCell {
    std::string text;      // UTF-8, empty for the right half of a wide character
    int fg = -1, bg = -1;  // terminal colour numbers, -1 for the default
    bool bold = false, dim = false, reverse = false;
};
