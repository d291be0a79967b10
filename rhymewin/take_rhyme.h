// Taking a rhyme from the Rhyme window into the text the user is writing
// (Alt-Enter there), and finding the edit windows that hold such texts.
#pragma once

class TEditor;
class TRhymeEditWindow;
class TView;

// The view as an edit window of the user's own texts: not the clipboard's
// window, not the Rhyme window. Null for anything else.
TRhymeEditWindow* AsWritingWindow(TView* view);

// The user's edit window that the user wrote in (or asked for rhymes
// from) last; when there is none such, the one that was active last. Null
// when there is none at all.
TRhymeEditWindow* LastWritingWindow();

// Inserts the rhyme on rhymeList's cursor line (its selection, when there
// is one) at the cursor of LastWritingWindow, as one change that can be
// undone, with a space before it when it would follow a letter and one
// after it when a letter would follow it, and brings that window to the
// front with the cursor just after the rhyme.
// Nothing happens for an empty line or when there is no such window.
void TakeRhyme(const TEditor& rhymeList);
