// Printing a text: it goes to the printer through the scratch file
// "Temporar.tmp" in the current directory, line by line, each line of at
// most 255 characters followed by CR LF, up to a Ctrl-Z if there is one.
#pragma once

#include <string>
#include <string_view>

#include "printer.h"

inline constexpr const char* kScratchFileName = "Temporar.tmp";

// Prints text on printer. False, reason saying why, when the print could
// not be handed to the printer: the scratch file could not be made, written
// or read back, or the printer took no job; nothing is printed then. An
// empty text prints nothing and succeeds. The scratch file never outlives
// the call, and a link standing under its name is never written through.
[[nodiscard]] bool PrintText(std::string_view text, host::Printer& printer, std::string& reason);
