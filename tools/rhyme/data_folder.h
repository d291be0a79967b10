// Where the rhyme command finds the rhyme data when no -d option is given.
#pragma once

#include <string>

// $RHYME_DATA when set and not empty; else the folder "data" beside the
// program, or the program's own folder, whichever holds AlphaTab.dat; else
// the data folder of the build the program was made in.
std::string DefaultDataFolder();
