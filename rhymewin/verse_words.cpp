/*
 * Finds words and lines in verse by byte position. WordAround does the search, resting on
 * InWordAt, which in turn asks LetterAt and LetterBefore about the neighbours of a mark.
 * WordToRhyme and EndWordsAbove apply it to an editor's text; RhymeToTake instead takes the
 * selection or the whole line, trimmed.
 */
#include "verse_words.h"

#include "editor.h"
#include "text.h"

namespace {

bool IsLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0x00C0 && c <= 0x024F) return c != 0x00D7 && c != 0x00F7;    // Latin, less × and ÷
    return (c >= 0x0370 && c <= 0x052F) || (c >= 0x1E00 && c <= 0x1FFF);  // Greek, Cyrillic, more Latin
}

// Apostrophes and hyphens, which belong to a word between two letters.
bool IsInnerMark(char32_t c) { return c == '\'' || c == U'\u2019' || c == '-' || c == U'\u2010' || c == U'\u2011'; }

bool InWordAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return false;
    const DecodedChar c = DecodeChar(text, pos);
    if (IsLetter(c.ch)) return true;
    // Both neighbours must be letters, not further marks, so a double hyphen ends a word. Adding
    // c.len steps over marks of several bytes, such as the curly apostrophe.
    return IsInnerMark(c.ch) && LetterBefore(text, pos) && LetterAt(text, pos + c.len);
}

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kBlanksAndBreaks = " \t\r\n";

std::string_view Trimmed(std::string_view s, std::string_view around) {
    const std::size_t first = s.find_first_not_of(around);
    // A string of nothing but blanks ends here, as substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    // The result is a view into s and must not outlive the string behind it.
    return s.substr(first, s.find_last_not_of(around) - first + 1);
}

}  // namespace

bool LetterAt(std::string_view text, std::size_t pos) {
    return pos < text.size() && IsLetter(DecodeChar(text, pos).ch);
}

bool LetterBefore(std::string_view text, std::size_t pos) {
    return pos > 0 && pos <= text.size() && LetterAt(text, PrevCharStart(text, pos));
}

WordSpan WordAround(std::string_view text, std::size_t cursor) {
    std::size_t at = std::min(cursor, text.size());
    // With the cursor at 10, behind "on a date,", the search steps over the comma at 9 to the e at
    // 8; the word then spans 5 to 9.
    while (!InWordAt(text, at)) {
        if (at == 0) return {};
        at = PrevCharStart(text, at);
    }
    std::size_t from = at;
    while (from > 0 && InWordAt(text, PrevCharStart(text, from))) from = PrevCharStart(text, from);
    // A found word has at least one character, so to is greater than from; equal ends mean no
    // word.
    std::size_t to = at;
    while (InWordAt(text, to)) to += DecodeChar(text, to).len;
    return {from, to};
}

std::string WordToRhyme(const TEditor& editor) {
    if (editor.hasSelection()) {
        const std::string selected = editor.selectedText();
        std::string_view rest = selected;
        // The first line of the selection that is not blank is taken whole, even if it holds
        // several words. A selection of blanks alone falls through to the word at the cursor.
        while (!rest.empty()) {
            const std::size_t end = rest.find_first_of("\r\n");
            const std::string_view line = Trimmed(rest.substr(0, end), kBlanks);
            if (!line.empty()) return std::string(line);
            // Without this break, npos + 1 would wrap to 0 and the loop would never end.
            if (end == std::string_view::npos) break;
            // Of a CR LF only the CR goes here; the LF then ends an empty line, which is skipped.
            rest.remove_prefix(end + 1);
        }
    }
    const std::string text = editor.text();
    const WordSpan word = WordAround(text, editor.cursorPos());
    return text.substr(word.from, word.to - word.from);
}

std::vector<std::string> EndWordsAbove(const TEditor& editor) {
    std::vector<std::string> words;
    for (auto line = static_cast<std::size_t>(editor.cursorLocation().y); line-- > 0;) {
        const std::size_t start = editor.lineStart(line);
        const std::string text = editor.buffer().substr(start, editor.lineEnd(line) - start);
        // Searching back from the line's end finds its last word, and passing only this line keeps
        // the search from running on into the one above.
        const WordSpan word = WordAround(text, text.size());
        if (word.to > word.from) words.push_back(text.substr(word.from, word.to - word.from));
    }
    return words;
}

std::string RhymeToTake(const TEditor& editor) {
    // The copy is made within the same expression, while the string that Trimmed views still
    // exists.
    if (editor.hasSelection()) return std::string(Trimmed(editor.selectedText(), kBlanksAndBreaks));
    const auto line = static_cast<std::size_t>(editor.cursorLocation().y);
    const std::size_t start = editor.lineStart(line);
    return std::string(Trimmed(editor.buffer().substr(start, editor.lineEnd(line) - start), kBlanks));
}
