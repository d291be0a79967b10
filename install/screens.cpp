/*
 * Draws the installer's coloured regions by setting a window and its colours and then clearing it.
 * The window and colours last set stay current in the console, so later output lands in the region
 * opened last. WriteValue is the exception, as it puts the colours back after itself.
 */
#include "screens.h"

namespace install {

using console::Attribute;
using console::Console;

void ShowBanner(Console& console) {
    console.SetWindow(1, 1, 80, 7);
    console.SetColours(console::kRed, console::kWhite);
    console.Clear();
    console.NewLine();
    console.Write("  Installing Tavin Zurerur Dictionary");
    console.NewLine();
    // Both panels are drawn along with the banner, which leaves the lower one current.
    OpenUpperPanel(console);
    OpenLowerPanel(console);
}

void OpenUpperPanel(Console& console) {
    // The window is set before the clearing so that the banner and the other panel keep their
    // content.
    console.SetWindow(1, 8, 80, 16);
    console.SetColours(console::kBlue, console::kYellow);
    console.Clear();
}

void OpenLowerPanel(Console& console) {
    console.SetWindow(1, 17, 80, 25);
    console.SetColours(console::kGreen, console::kWhite);
    console.Clear();
}

// Leaves the lower panel current, so a caller that wants to write in the upper one has to open it
// again.
void ClearPanels(Console& console) {
    OpenUpperPanel(console);
    OpenLowerPanel(console);
}

void WriteValue(Console& console, std::string_view value) {
    // Saved as a whole attribute, so the value can be shown in either panel without knowing its
    // colours.
    Attribute panel = console.Screen().CurrentAttribute();
    console.SetColours(console::kLightGrey, console::kRed);
    console.Write(value);
    console.NewLine();
    console.SetAttribute(panel);
}

void ShowEnd(Console& console, bool outcome) {
    // Starts at row 9, so row 8, the first row of the upper panel, is not covered.
    console.SetWindow(1, 9, 80, 25);
    console.SetColours(console::kCyan, console::kBlue);
    console.Clear();
    console.NewLine();
    console.Write("  Installation ");
    console.Write(outcome ? " finished." : " not completed.");
    console.NewLine();
    console.NewLine();
    if (outcome) {
        console.Write("  After exiting to DOS, type \"Rhyme\"");
        console.NewLine();
        console.Write("  to run the program.");
    } else {
        console.Write("  Make sure the directory containing");
        console.NewLine();
        console.Write("  Install.exe is your default directory.");
    }
    console.NewLine();
    console.NewLine();
    console.Write("  Press Enter to exit: ");
    console.ReadLine();
}

void RestoreScreen(Console& console) {
    // The window has to span the whole screen again before the clearing, or parts of the panels
    // would remain.
    console.SetWindow(1, 1, 80, 25);
    console.SetAttribute(console.StartAttribute());
    console.Clear();
}

}  // namespace install
