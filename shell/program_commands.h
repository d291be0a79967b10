// The program's own command numbers, beside the framework's standard ones
// (commands.h) and those its editors answer (rhyme_commands.h): the file
// and window commands of the application, the rhyme requests and the
// meter.
#pragma once

#include "rhyme_commands.h"

enum : Command {
    cmOpen = 100,
    cmNew = 101,
    cmChangeDir = 102,
    cmDosShell = 103,
    cmShowClip = 105,
    cmShowRhyme = 106,
    cmDeleteFile = 108,
    // The editors' cmTextSelected (112) stands between these two. Nothing
    // sends them, and the application takes all three with no effect.
    cmReservedFirst = 111,
    cmReservedLast = 113,
    cmHelpFile = 123,

    cmRhymeWord = 201,
    cmRhymeWordAtCursor = 203,  // the rhyme request on the word at the cursor
    cmNearRhymes = 204,         // the same, for the word's near rhymes
    cmMeter = 205,              // the Meter window for the text written in last
};
