#pragma once

#include <string>

#include "console.h"
#include "dos_drives.h"
#include "outcome.h"

namespace install {

inline constexpr const char* kDefaultDest = "C:\\Rhyme";

// The directory of the start as "X:\PATH", or "A:\" when the start is on
// drive C or D or on no drive at all.
std::string GetDefaultSource(const host::DosDrives& drives);

// The key that ends the source prompt: a letter, Enter (the default) or Esc.
struct DriveKey {
    Outcome outcome = Outcome::GoOn;  // Stop after Esc
    char letter = 0;                  // the letter taken, in upper case; 0 after Enter and Esc
};
// Reads keys until a letter, Enter or Esc. A letter is shown in upper case;
// Enter writes a line break.
[[nodiscard]] DriveKey ReadDriveKey(console::Console& console);

// The answer to the confirmation.
enum class [[nodiscard]] Answer{Yes, No, Escape};
// Reads keys until Y, N (shown as typed) or Esc.
Answer ReadYesNo(console::Console& console);

Outcome AskSource(console::Console& console, const std::string& defaultSource, std::string& source);
void AskDestination(console::Console& console, const std::string& defaultDest, std::string& destination);
Answer ConfirmPaths(console::Console& console, const std::string& defaultSource, const std::string& source,
                    const std::string& defaultDest, const std::string& destination);
// Asks for source and destination until they are confirmed (GoOn) or Esc is
// pressed (Stop).
Outcome AskPaths(console::Console& console, const host::DosDrives& drives, std::string& SourcePath,
                 std::string& DestPath);

}  // namespace install
