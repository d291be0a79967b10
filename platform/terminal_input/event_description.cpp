/*
 * Formats an input event as a single line, choosing by its type which fields to print. Text of any
 * length is joined on as a string after passing through Quoted, so line breaks and control bytes
 * in it cannot split the line.
 */
#include "event_description.h"

#include <cstdio>

namespace {

// Byte 0x1B becomes \x1B, while bytes from 0x80 up pass unchanged, which keeps UTF-8 readable.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20.
        const auto b = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else
            out += c;
    }
    return out + "\"";
}

const char* ActionName(MouseAction a) {
    switch (a) {
        case MouseAction::Down: return "Down";
        case MouseAction::Up: return "Up";
        case MouseAction::Move: return "Move";
        case MouseAction::WheelUp: return "WheelUp";
        case MouseAction::WheelDown: return "WheelDown";
    }
    // Reached only by a value that is none of the actions above.
    return "?";
}

}  // namespace

std::string DescribeEvent(const InputEvent& e) {
    char line[96];
    switch (e.type) {
        case InputType::Key:
            std::snprintf(line, sizeof line, "Key 0x%04X mods=0x%04X", e.keyCode, e.modifiers);
            return e.text.empty() ? line : std::string(line) + " text=" + Quoted(e.text);
        case InputType::Mouse:
            std::snprintf(line, sizeof line, "Mouse %s x=%d y=%d buttons=%d mods=0x%04X", ActionName(e.action), e.x,
                          e.y, e.buttons, e.modifiers);
            return line;
        case InputType::Paste: return "Paste " + Quoted(e.text);
        case InputType::Resize: std::snprintf(line, sizeof line, "Resize %dx%d", e.x, e.y); return line;
    }
    return "?";
}
