// Taking a rhyme from the Rhyme window into the text the user is writing
// (Alt-Enter there): which windows hold such texts, and putting the rhyme
// into one.
#pragma once

#include <string>

class TRhymeEditWindow;
class TView;

// The view as an edit window of the user's own texts: not the clipboard's
// window, not the Rhyme window. Null for anything else.
TRhymeEditWindow* AsWritingWindow(TView* view);

// Inserts rhyme at the cursor of target's text (in place of its
// selection), as one change that can be undone, with a space before it when
// it would follow a letter and one after it when a letter would follow it,
// and brings target to the front with the cursor just after the rhyme.
// Nothing happens for an empty rhyme.
void PutRhyme(TRhymeEditWindow& target, std::string rhyme);
