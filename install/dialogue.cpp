#include "dialogue.h"

#include "screens.h"

namespace install {

using console::Console;

std::string GetDefaultSource(const host::DosDrives& drives) {
    std::string start = drives.CurrentDirectory();
    if (start.empty() || start[0] == 'C' || start[0] == 'D' || start[0] == 'c' || start[0] == 'd') return "A:\\";
    return start;
}

bool ReadDriveKey(Console& console, char& letter, bool& GoOn) {
    for (;;) {
        char32_t key = console.ReadKey();
        if (key == console::kEscape) {
            GoOn = false;
            return false;
        }
        if (key == console::kEnter) {
            console.NewLine();
            return false;
        }
        if (key >= U'a' && key <= U'z') key = key - U'a' + U'A';
        if (key >= U'A' && key <= U'Z') {
            letter = static_cast<char>(key);
            console.Write(std::string(1, letter));
            return true;
        }
    }
}

void ReadYesNo(Console& console, bool& Confirmed, bool& GoOn) {
    for (;;) {
        char32_t key = console.ReadKey();
        if (key == console::kEscape) {
            GoOn = false;
            return;
        }
        if (key == U'Y' || key == U'y' || key == U'N' || key == U'n') {
            Confirmed = key == U'Y' || key == U'y';
            console.Write(std::string(1, static_cast<char>(key)));
            return;
        }
    }
}

namespace {

void WriteLine(Console& console, std::string_view text) {
    console.Write(text);
    console.NewLine();
}

// The layout shared by both prompts: a question on row 2, the default on row
// 4, the two hint rows 5 and 6, and the input on row 8.
void WritePrompt(Console& console, std::string_view question, const std::string& default_value, std::string_view hint) {
    console.NewLine();
    WriteLine(console, question);
    console.NewLine();
    console.Write("  Default: ");
    WriteValue(console, default_value);
    WriteLine(console, "  Simply press Enter to use the default or");
    WriteLine(console, hint);
    console.NewLine();
    console.Write("  Enter: ");
}

}  // namespace

void AskSource(Console& console, const std::string& default_source, std::string& source, bool& GoOn) {
    OpenUpperPanel(console);
    WritePrompt(console, "  Enter the drive letter for the source disk to copy files from.", default_source,
                "  type another drive letter and press Enter.");
    char letter = 0;
    source = ReadDriveKey(console, letter, GoOn) ? std::string(1, letter) + ":\\" : default_source;
}

void AskDestination(Console& console, const std::string& default_dest, std::string& destination) {
    OpenLowerPanel(console);
    WritePrompt(console, "  Enter the destination drive and directory to install the program in.", default_dest,
                "  type another path and press Enter.");
    std::string line = console.ReadLine();
    destination = line.empty() ? default_dest : line;
}

void ConfirmPaths(Console& console, const std::string& default_source, const std::string& source,
                  const std::string& default_dest, const std::string& destination, bool& GoOn, bool& Confirmed) {
    OpenUpperPanel(console);
    console.NewLine();
    console.Write("  Default Source:      ");
    WriteValue(console, default_source);
    console.NewLine();
    console.Write("  Default Destination: ");
    WriteValue(console, default_dest);
    OpenLowerPanel(console);
    console.NewLine();
    console.Write("  Source:      ");
    WriteValue(console, source);
    console.NewLine();
    console.Write("  Destination: ");
    WriteValue(console, destination);
    console.NewLine();
    console.Write("  Are these correct (Y/N/ESC)? ");
    ReadYesNo(console, Confirmed, GoOn);
    ClearPanels(console);
}

void AskPaths(Console& console, const host::DosDrives& drives, std::string& SourcePath, std::string& DestPath,
              bool& GoOn) {
    const std::string DefaultSource = GetDefaultSource(drives);
    SourcePath = DefaultSource;
    const std::string DefaultDest = kDefaultDest;
    DestPath = DefaultDest;
    bool Confirmed = false;
    while (!Confirmed && GoOn) {
        AskSource(console, DefaultSource, SourcePath, GoOn);
        if (GoOn) AskDestination(console, DefaultDest, DestPath);
        ClearPanels(console);
        if (GoOn) ConfirmPaths(console, DefaultSource, SourcePath, DefaultDest, DestPath, GoOn, Confirmed);
    }
}

}  // namespace install
