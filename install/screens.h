#pragma once

#include <string_view>

#include "console.h"

namespace install {

// The installer's screen regions on the 80 x 25 screen: a red banner band
// (rows 1-7), a blue upper panel (8-16) and a green lower panel (17-25); at the
// end a cyan end panel over rows 9-25. Values are shown in the value
// highlight, red on light grey.
void ShowBanner(console::Console& console);
void OpenUpperPanel(console::Console& console);
void OpenLowerPanel(console::Console& console);
void ClearPanels(console::Console& console);
// Writes `value` in the value highlight and a line break, then goes back to
// the colours that were set before.
void WriteValue(console::Console& console, std::string_view value);
// The end panel for the outcome; waits for a line (Enter).
void ShowEnd(console::Console& console, bool outcome);
// The whole screen cleared in the colours found at the start.
void RestoreScreen(console::Console& console);

}  // namespace install
