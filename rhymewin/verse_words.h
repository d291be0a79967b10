// Words in the user's text, as the two rhyme keys see them: the word to
// rhyme at the cursor of an edit window, and the rhyme to take from the
// Rhyme window. A word is a run of letters (those of the Latin, Greek and
// Cyrillic alphabets, in UTF-8 or code page 437) with the apostrophes and
// hyphens that stand between two of its letters: "o'er", "well-known".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TEditor;

// Where a word lies in a text, from up to to; empty when there is none.
struct WordSpan {
    std::size_t from = 0;
    std::size_t to = 0;
};

// The word that the cursor (a byte position in text) stands on or just
// after, else the nearest word before it; empty when text has none there.
WordSpan WordAround(std::string_view text, std::size_t cursor);

// Whether the character that starts at pos is a letter.
bool LetterAt(std::string_view text, std::size_t pos);

// Whether the character that ends just before pos is a letter.
bool LetterBefore(std::string_view text, std::size_t pos);

// The word to rhyme in editor: the selected text when there is a
// selection (its first line that holds more than blanks, without them),
// else the word at the cursor as WordAround finds it; empty when there is
// no word.
std::string WordToRhyme(const TEditor& editor);

// The last word of each line above the cursor's line in editor, the
// nearest line's first, as WordAround finds it before the line's end;
// lines that hold no word are passed over.
std::vector<std::string> EndWordsAbove(const TEditor& editor);

// The rhyme to take from editor: the selected text, else the cursor's
// line, without the blanks and line breaks around it.
std::string RhymeToTake(const TEditor& editor);
