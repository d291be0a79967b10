#pragma once

#include "console.h"
#include "dos_drives.h"

namespace install {

// The whole installation: banner, dialogue, the three file steps, end panel
// and restored screen. Returns the exit status, 0 whatever the outcome;
// Ctrl-Break ends the program with 255 through the console.
int RunInstaller(console::Console& console, host::DosDrives& drives);

}  // namespace install
