// The commands the program's editors answer or send beyond the framework's
// own (commands.h): printing, the broadcast of the rhyme request, and the
// rhyme taken from the Rhyme window.
#pragma once

#include "commands.h"

enum : Command {
    cmPrint = 85,
    cmRhymeLookup = 202,  // a broadcast: the first editor that hears it runs the rhyme request
    // Sent by the Rhyme window's editor to the application, its information
    // the rhyme (a std::string) to put into the text the user writes in.
    cmTakeRhyme = 206,
};
