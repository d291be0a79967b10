// Key events as the framework receives them, built from what a terminal
// reports: a key that has a name (F1, Left, Del ...) or a character, with
// the modifiers held. The key code is the PC code keys.h names for that
// combination; the modifiers always say what was held, so Shift-Left
// arrives as kbLeft with kbShift and Ctrl-Left as kbCtrlLeft with
// kbCtrlShift. Where keys.h has several candidates Alt wins over Ctrl and
// Ctrl over Shift, as on the PC.
#pragma once

#include <cstdint>

#include "input_event.h"

enum class NamedKey : uint8_t {
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Tab,
    Enter,
    Back,
    Esc,
};

// F1 + n for n in 0..11.
NamedKey FunctionKey(int n);

// Modifiers from xterm's parameter (1 + shift 1, alt 2, ctrl 4, meta 8).
uint16_t ModifiersFromXterm(int param);

InputEvent NamedKeyEvent(NamedKey key, uint16_t modifiers);

// A character typed with modifiers. ASCII letters, digits and punctuation
// get their scan code; Ctrl makes Ctrl+letter, Alt the Alt code (char 0,
// no text). Control characters are the Ctrl keys they come from (0x01 is
// Ctrl-A); Tab, Enter, Esc and Backspace become those keys.
InputEvent CharKeyEvent(char32_t ch, uint16_t modifiers);
