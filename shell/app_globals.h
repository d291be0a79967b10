// The application shell's globals, alive for the whole run.
#pragma once

#include <cstdint>

class TRhymeEditWindow;

// The window whose editor is the clipboard; null when it could not be made.
extern TRhymeEditWindow* ClipWindow;
// The Rhyme window; null when it could not be made.
extern TRhymeEditWindow* RhymeWindow;
// Source of window numbers: raised before each numbered window is made and
// never lowered, so numbers are never used twice.
extern int16_t WindowCounter;
