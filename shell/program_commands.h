// The program's own command numbers, beside the framework's standard ones
// (commands.h): the file and window commands of the application, the
// rhyme request and its broadcast, and printing.
#pragma once

#include "commands.h"

enum : Command {
    cmPrint = 85,

    cmOpen = 100,
    cmNew = 101,
    cmChangeDir = 102,
    cmDosShell = 103,
    cmShowClip = 105,
    cmShowRhyme = 106,
    cmDeleteFile = 108,
    cmHelpFile = 123,

    cmRhymeWord = 201,
    cmRhymeLookup = 202,        // a broadcast: the first editor that hears it runs the rhyme request
    cmRhymeWordAtCursor = 203,  // the rhyme request on the word at the cursor
};
