#pragma once

#include <string>
#include <string_view>

#include "dos_drives.h"
#include "outcome.h"

namespace install {

// Rhyme.bat, the DOS launcher: "Echo Off" and the line that starts the
// program by its full path with the destination as its data directory, each
// line ended by CR LF and nothing after.
std::string RhymeBatText(std::string_view DestPath);

// `text` as one word for the POSIX shell: in single quotes, with each single
// quote written as '\'' — no character inside can change what the shell runs.
std::string ShellQuoted(std::string_view text);

// The POSIX launcher `zurerur`, named like the packaged command (`rhyme` is
// the command-line lookup): a shell script that starts the installed program
// with the destination's host directory as its data directory.
std::string ShellLauncherText(std::string_view program, std::string_view dataDir);
inline constexpr const char* kShellLauncherName = "zurerur";

// Drops one trailing backslash from DestPath, then writes Rhyme.bat and,
// beside it, the shell launcher into the current directory, each whole or
// not at all (a launcher found there before then stays as it was). Their
// modes are 0666 and 0777 less the umask. Stops when either could not be
// written.
Outcome WriteLauncher(const host::DosDrives& drives, std::string& DestPath);

}  // namespace install
