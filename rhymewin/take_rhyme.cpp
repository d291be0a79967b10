/*
 * Picks out the windows whose text is the user's own, and puts a rhyme into one of them. PutRhyme
 * needs a target with an editor, which a non-null result of AsWritingWindow assures.
 */
#include "take_rhyme.h"

#include <algorithm>
#include <string>

#include "rhyme_edit_window.h"
#include "verse_words.h"

namespace {

// Bytes enough to hold the longest character before a position.
constexpr std::size_t kLongestChar = 4;

}  // namespace

TRhymeEditWindow* AsWritingWindow(TView* view) {
    auto* window = dynamic_cast<TRhymeEditWindow*>(view);
    if (!window || !window->rhymeEditor()) return nullptr;
    const TRhymeEditor& editor = *window->rhymeEditor();
    return editor.isDocument() ? window : nullptr;
}

void PutRhyme(TRhymeEditWindow& target, std::string rhyme) {
    if (rhyme.empty()) return;
    TRhymeEditor& editor = *target.rhymeEditor();
    const GapBuffer& text = editor.buffer();
    const std::size_t at = editor.selStart(), end = editor.selEnd();
    // A selection starting at 10 gives 6, one starting at 3 gives 0, so the unsigned subtraction
    // cannot wrap.
    const std::size_t from = at > kLongestChar ? at - kLongestChar : 0;
    const std::string before = text.substr(from, at - from);
    const std::string after = text.substr(end, std::min(kLongestChar, text.size() - end));
    // A blank keeps the rhyme apart from a letter on either side.
    if (LetterBefore(before, before.size())) rhyme.insert(0, 1, ' ');
    const bool blankAfter = LetterAt(after, 0);
    if (blankAfter) rhyme += ' ';
    if (!editor.insertText(rhyme, false)) return;
    // The cursor stands after the added blank, one byte long; stepping back puts it right behind
    // the rhyme.
    if (blankAfter) editor.setSelect(editor.cursorPos() - 1, editor.cursorPos() - 1, false);
    // This insertion does not pass through the editor's handleEvent, which marks typed changes.
    editor.noteWriting();
    target.select();
}
