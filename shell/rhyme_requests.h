// The rhyme requests of the application: F4 and the Rhyme menu ask for the
// rhymes of the word the Rhyme Box offers, Shift-F4 for those of the word
// at the cursor.
#pragma once

#include <string>

class TRhymeEditWindow;

// Brings rhymeWindow forward, shown, and asks it for rhymes, its Rhyme Box
// offering word (null: the word asked for last). Asked from one of the
// user's edit windows, that window becomes the one a rhyme taken from the
// list goes into. Without a Rhyme window nothing happens.
void RequestRhymes(TRhymeEditWindow* rhymeWindow, const std::string* word);

// The rhyme request on the word at the cursor of the user's edit window;
// anywhere else, and with no word there, the same as F4.
void RequestRhymesOfWordAtCursor(TRhymeEditWindow* rhymeWindow);
