/*
 * Finds the letter marked in a control's text and tests key events against it; a letter of 0 means
 * none and matches no event.
 */
#include "hot_key.h"

#include <cctype>

char HotLetterOf(std::string_view text) {
    const std::size_t tilde = text.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
    const auto c = static_cast<unsigned char>(text[tilde + 1]);
    // Only ASCII characters can be hot, and a tilde straight after the first one marks nothing, so
    // "~~" gives 0.
    if (c >= 0x80 || c == '~') return 0;
    return static_cast<char>(std::toupper(c));
}

bool IsAltHotKey(const TEvent& event, char letter) {
    return letter != 0 && event.what == evKeyDown && event.keyDown.keyCode == AltKeyOf(letter) &&
           event.keyDown.keyCode != kbNoKey;
}

bool IsPlainHotKey(const TEvent& event, char letter) {
    if (letter == 0 || event.what != evKeyDown || event.keyDown.isPaste()) return false;
    if (event.keyDown.modifiers & (kbCtrlShift | kbAltShift)) return false;
    const auto c = static_cast<unsigned char>(event.keyDown.charCode());
    return c >= 0x20 && c < 0x7F && std::toupper(c) == static_cast<unsigned char>(letter);
}
