// What a terminal back end reports: keys, mouse actions, pasted text and
// changes of size, already decoded from the terminal's byte sequences.
#pragma once

#include <cstdint>
#include <string>

#include "keys.h"

enum class InputType : uint8_t { Key, Mouse, Paste, Resize };

enum class MouseAction : uint8_t { Down, Up, Move, WheelUp, WheelDown };

// Mouse buttons as a bit mask.
enum : uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04 };

struct InputEvent {
    InputType type = InputType::Key;

    // Key: the PC key code (see keys.h) and, for a key that types a
    // character, that character as UTF-8. A character that has no PC key
    // code (outside ASCII) comes with keyCode kbNoKey and its text.
    KeyCode keyCode = kbNoKey;
    std::string text;  // also the pasted text of a Paste

    uint16_t modifiers = 0;  // kbShift, kbCtrlShift, kbAltShift

    // Mouse: the cell, the action and the buttons held after it.
    MouseAction action = MouseAction::Move;
    int x = 0;
    int y = 0;
    uint8_t buttons = 0;
};
