// Events as views receive them: keys, mouse actions, commands and
// broadcasts. A view that has dealt with an event clears it, which stops
// its delivery.
#pragma once

#include <cstdint>
#include <string>

#include "commands.h"
#include "geometry.h"
#include "keys.h"

enum : uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evMouseWheel = 0x0020,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
    evKeyboard = evKeyDown,
    evMessage = 0xFF00,
};

enum : int8_t { mwUp = -1, mwDown = 1 };

struct MouseEventData {
    TPoint where;         // in screen coordinates as delivered; views make it local
    uint8_t buttons = 0;  // mbLeftButton ... held after the action
    bool doubleClick = false;
    int8_t wheel = 0;  // mwUp or mwDown for evMouseWheel
    uint16_t modifiers = 0;
};

struct KeyEventData {
    KeyCode keyCode = kbNoKey;
    uint16_t modifiers = 0;  // kbShift, kbCtrlShift, kbAltShift, kbPaste
    // What the key types, as UTF-8: one character for a typed key, the
    // whole text for a paste (modifiers has kbPaste), empty otherwise.
    std::string text;

    // The ASCII character in the key code, 0 for keys that type nothing.
    char charCode() const { return static_cast<char>(keyCode & 0xFF); }
    bool isPaste() const { return (modifiers & kbPaste) != 0; }
};

struct MessageEventData {
    Command command = 0;
    void* infoPtr = nullptr;
    long infoLong = 0;
};

struct TEvent {
    uint16_t what = evNothing;
    MouseEventData mouse;
    KeyEventData keyDown;
    MessageEventData message;

    static TEvent commandEvent(Command command, void* info = nullptr) {
        TEvent e;
        e.what = evCommand;
        e.message.command = command;
        e.message.infoPtr = info;
        return e;
    }
    static TEvent keyEvent(KeyCode code, uint16_t modifiers = 0) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = code;
        e.keyDown.modifiers = modifiers;
        return e;
    }
};
