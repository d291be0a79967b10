/*
 * Builds Key events from a named key or a character plus the modifiers held. Named keys take their
 * code from a table; Tab, Enter, Esc and DEL arriving as characters join that same path. Other
 * ASCII characters get a code looked up for Alt or Ctrl, or else composed with the scan code in
 * the high byte and the character in the low one. The modifiers are passed on whole, even those
 * the chosen code does not reflect.
 */
#include "key_events.h"

#include "text.h"

namespace {

// Rows of the table below must stay in the order of NamedKey, whose value is the index. A zero
// lets the lookup fall through to the next weaker modifier and at last to plain.
struct PcCodes {
    KeyCode plain, shift, ctrl, alt;
};

// Indexed by NamedKey. 0 where keys.h has no code for the combination.
constexpr PcCodes kCodes[] = {
    {kbUp, 0, kbCtrlUp, 0},
    {kbDown, 0, kbCtrlDown, 0},
    {kbLeft, 0, kbCtrlLeft, 0},
    {kbRight, 0, kbCtrlRight, 0},
    {kbHome, 0, kbCtrlHome, 0},
    {kbEnd, 0, kbCtrlEnd, 0},
    {kbPgUp, 0, kbCtrlPgUp, 0},
    {kbPgDn, 0, kbCtrlPgDn, 0},
    {kbIns, kbShiftIns, kbCtrlIns, 0},
    {kbDel, kbShiftDel, kbCtrlDel, 0},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, 0, 0, 0},
    {kbF12, 0, 0, 0},
    {kbTab, kbShiftTab, 0, 0},
    {kbEnter, 0, kbCtrlEnter, 0},
    {kbBack, 0, kbCtrlBack, 0},
    {kbEsc, 0, 0, 0},
};

InputEvent Key(KeyCode code, uint16_t modifiers, std::string text = {}) {
    InputEvent e;
    e.type = InputType::Key;
    e.keyCode = code;
    e.modifiers = modifiers;
    e.text = std::move(text);
    return e;
}

}  // namespace

NamedKey FunctionKey(int n) { return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + n); }

uint16_t ModifiersFromXterm(int param) {
    // Example: 6 gives bits 5, Shift and Ctrl; 9 gives bits 8, which counts as Alt. 0 and 1 both
    // mean nothing held.
    const int bits = param > 1 ? param - 1 : 0;
    uint16_t m = 0;
    if (bits & 1) m |= kbShift;
    if (bits & (2 | 8)) m |= kbAltShift;
    if (bits & 4) m |= kbCtrlShift;
    return m;
}

InputEvent NamedKeyEvent(NamedKey key, uint16_t modifiers) {
    const PcCodes& c = kCodes[static_cast<int>(key)];
    KeyCode code = c.plain;
    if ((modifiers & kbAltShift) && c.alt)
        code = c.alt;
    else if ((modifiers & kbCtrlShift) && c.ctrl)
        code = c.ctrl;
    else if ((modifiers & kbShift) && c.shift)
        code = c.shift;
    return Key(code, modifiers);
}

InputEvent CharKeyEvent(char32_t ch, uint16_t modifiers) {
    switch (ch) {
        case 0x09: return NamedKeyEvent(NamedKey::Tab, modifiers);
        case 0x0A:  // keypad Enter under tmux, and Ctrl-J
        case 0x0D: return NamedKeyEvent(NamedKey::Enter, modifiers);
        case 0x1B: return NamedKeyEvent(NamedKey::Esc, modifiers);
        case 0x7F: return NamedKeyEvent(NamedKey::Back, modifiers);
        default: break;
    }
    if (ch < 0x20) {
        // A control character is Ctrl with the key of ch + 0x40 ('@', 'A'..'Z', '[' ...).
        const char base = static_cast<char>(ch + 0x40);
        modifiers |= kbCtrlShift;
        // base is at least 0x40, so this recursion goes one level deep: Alt with 0x01 becomes 'A'
        // with Alt and Ctrl, and the Alt branch below decides.
        if (modifiers & kbAltShift) return CharKeyEvent(static_cast<char32_t>(base), modifiers);
        return Key(static_cast<KeyCode>((ScanCodeOf(base) << 8) | ch), modifiers);
    }
    if (ch >= 0x80) return Key(kbNoKey, modifiers, EncodeUtf8(ch));

    const char c = static_cast<char>(ch);
    if (modifiers & kbAltShift) {
        const KeyCode alt = AltKeyOf(c);
        return Key(alt ? alt : static_cast<KeyCode>(ScanCodeOf(c) << 8), modifiers);
    }
    if (modifiers & kbCtrlShift) {
        // Where no Ctrl code exists the character keeps its plain code and text, with Ctrl still
        // in the modifiers.
        if (const KeyCode ctrl = CtrlKeyOf(c)) return Key(ctrl, modifiers);
    }
    return Key(static_cast<KeyCode>((ScanCodeOf(c) << 8) | ch), modifiers, std::string(1, c));
}
