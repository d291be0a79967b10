#pragma once

#include <string>

#include "console.h"
#include "dos_drives.h"

namespace install {

inline constexpr const char* kDefaultDest = "C:\\Rhyme";

// The directory of the start as "X:\PATH", or "A:\" when the start is on
// drive C or D or on no drive at all.
std::string GetDefaultSource(const host::DosDrives& drives);

// Reads keys until a letter, Enter or Esc. A letter is shown in upper case
// and stored in `letter` (result true); Enter writes a line break; Esc clears
// GoOn.
bool ReadDriveKey(console::Console& console, char& letter, bool& GoOn);
// Reads keys until Y, N (shown as typed) or Esc (clears GoOn).
void ReadYesNo(console::Console& console, bool& Confirmed, bool& GoOn);

void AskSource(console::Console& console, const std::string& default_source, std::string& source, bool& GoOn);
void AskDestination(console::Console& console, const std::string& default_dest, std::string& destination);
void ConfirmPaths(console::Console& console, const std::string& default_source, const std::string& source,
                  const std::string& default_dest, const std::string& destination, bool& GoOn, bool& Confirmed);
// Asks for source and destination until they are confirmed or Esc is pressed.
void AskPaths(console::Console& console, const host::DosDrives& drives, std::string& SourcePath, std::string& DestPath,
              bool& GoOn);

}  // namespace install
