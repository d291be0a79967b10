// Where the rhyme command finds the rhyme data when no -d option is given.
#pragma once

#include <string>

// $RHYME_DATA when set and not empty; else the first of the folder "data"
// beside the program, the program's own folder and the data folder of an
// installed tree (../share/zurerur from bin/) that holds AlphaTab.dat; else
// the data folder of the build the program was made in.
std::string DefaultDataFolder();
