// The commands the program's editors answer beyond the framework's own
// (commands.h): printing, and the broadcast of the rhyme request.
#pragma once

#include "commands.h"

enum : Command {
    cmPrint = 85,
    cmRhymeLookup = 202,  // a broadcast: the first editor that hears it runs the rhyme request
};
