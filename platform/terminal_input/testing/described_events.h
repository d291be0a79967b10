// Events written as DescribeEvent writes them, so decoder tables and the
// demo program's screen can be compared with what a test expects.
#pragma once

#include <string>

#include "event_description.h"

namespace described {

constexpr uint16_t S = kbShift, C = kbCtrlShift, A = kbAltShift;

inline std::string Key(KeyCode code, uint16_t mods = 0, std::string text = {}) {
    InputEvent e;
    e.keyCode = code;
    e.modifiers = mods;
    e.text = std::move(text);
    return DescribeEvent(e);
}

// A printable ASCII character as a key: its scan code, itself, its text.
inline std::string Char(char c) {
    return Key(static_cast<KeyCode>((ScanCodeOf(c) << 8) | static_cast<unsigned char>(c)), 0, std::string(1, c));
}

}  // namespace described
