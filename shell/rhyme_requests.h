// The rhyme requests of the application: F4 and the Rhyme menu ask for the
// rhymes of the word the Rhyme Box offers, Shift-F4 for those of the word
// at the cursor, F5 for that word's near rhymes. Asked from one of the user's texts, the request brings the
// end words of the lines above the cursor along, for Up and Down in the
// Rhyme Box, and that text becomes the one a rhyme taken from the list goes
// into. Without a Rhyme window nothing happens.
#pragma once

class TRhymeEditWindow;

// Brings rhymeWindow forward, shown, and asks it for rhymes, its Rhyme Box
// offering the word asked for last.
void RequestRhymes(TRhymeEditWindow* rhymeWindow);

// The rhyme request on the word at the cursor of the user's edit window;
// anywhere else, and with no word there, the same as F4.
void RequestRhymesOfWordAtCursor(TRhymeEditWindow* rhymeWindow);

// As RequestRhymesOfWordAtCursor; the Rhyme window then lists the near
// rhymes of the word accepted.
void RequestNearRhymes(TRhymeEditWindow* rhymeWindow);
