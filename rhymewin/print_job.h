// Printing a text: it goes to the printer through the scratch file
// "Temporar.tmp" in the current directory, line by line, each line of at
// most 255 characters followed by CR LF, up to a Ctrl-Z if there is one.
#pragma once

#include <string_view>

#include "printer.h"

inline constexpr const char* kScratchFileName = "Temporar.tmp";

// Prints text on printer. Nothing is reported: when the scratch file cannot
// be made or written, nothing is printed. The scratch file never outlives
// the call, and a link standing under its name is never written through.
void PrintText(std::string_view text, host::Printer& printer);
