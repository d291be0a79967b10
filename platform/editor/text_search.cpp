/*
 * Scans a gap buffer from left to right for a byte pattern. Each start position is tried in turn,
 * and the first that passes the byte comparison, and the word test when asked for, is the result.
 */
#include "text_search.h"

#include "editor_dialog.h"

namespace {

unsigned char Fold(unsigned char b) { return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + 32) : b; }

}  // namespace

bool IsWordByte(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b >= 0x80;
}

std::size_t FindText(const GapBuffer& text, std::size_t from, std::string_view pattern, uint16_t options) {
    const std::size_t n = pattern.size();
    const std::size_t size = text.size();
    if (n == 0 || n > size) return std::string::npos;
    const bool exact = (options & efCaseSensitive) != 0;
    const bool words = (options & efWholeWordsOnly) != 0;
    auto same = [&](unsigned char a, unsigned char b) { return exact ? a == b : Fold(a) == Fold(b); };
    const auto first = static_cast<unsigned char>(pattern[0]);
    for (std::size_t i = from; i + n <= size; ++i) {
        if (!same(text.byte(i), first)) continue;
        std::size_t k = 1;
        while (k < n && same(text.byte(i + k), static_cast<unsigned char>(pattern[k]))) ++k;
        if (k < n) continue;
        // A side that meets the end of the text counts as a boundary: in "cats cat" the whole word
        // "cat" is found at 5, not at 0.
        if (words && ((i > 0 && IsWordByte(text.byte(i - 1))) || (i + n < size && IsWordByte(text.byte(i + n)))))
            continue;
        return i;
    }
    return std::string::npos;
}
