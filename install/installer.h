#pragma once

#include "console.h"
#include "dos_drives.h"

namespace install {

// The exit status of an installation that ended "not completed", so that a
// script that runs the installer can tell.
inline constexpr int kNotCompletedStatus = 1;

// The whole installation: banner, dialogue, the three file steps, end panel
// and restored screen. Returns the exit status: 0 when the installation
// finished, kNotCompletedStatus when not; Ctrl-Break ends the program with
// 255 through the console.
int RunInstaller(console::Console& console, host::DosDrives& drives);

}  // namespace install
