// Where the rhyme command finds the rhyme data when no -d option is given.
#pragma once

#include <string>

// $RHYME_DATA when set and not empty; else the first that holds AlphaTab.dat
// of the folder "data" beside the program, the program's own folder, the
// data folder of an installed tree (../share/zurerur from bin/) and that of
// the build (../../data from tools/rhyme/); else the installed tree's, or ""
// (the current folder) when the program cannot tell where it lies.
std::string DefaultDataFolder();
