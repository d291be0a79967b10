#pragma once

#include <string>

#include "console.h"
#include "dos_drives.h"
#include "outcome.h"

namespace install {

// Checks the destination, makes its drive current with the root as its
// directory, then creates and enters its levels one by one, so that the
// destination is the current directory afterwards. Drops one trailing
// backslash from a DestPath longer than three characters. Stops on failure;
// only a bad path and a bad drive letter are told (in the current window,
// with a wait for Enter). A path is bad when it is shorter than three
// characters, holds a colon anywhere but right after the drive letter, or
// when the level split would not take it as typed.
Outcome PrepareDestination(console::Console& console, host::DosDrives& drives, std::string& DestPath);

}  // namespace install
