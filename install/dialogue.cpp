/*
 * Asks the user for a source drive and a destination path and has both confirmed. AskPaths runs
 * the loop: it works out the defaults, lets AskSource and AskDestination fill the caller's
 * strings, then hands them to ConfirmPaths, whose answer ends the loop or starts it over. The two
 * prompts share WritePrompt for their layout and rely on their panel having been opened and
 * cleared first. Whether the paths can be used is not checked here.
 */
#include "dialogue.h"

#include "screens.h"

namespace install {

using console::Console;

// A start in E:\SETUP is returned whole, while c:\TEMP gives A:\. The case of the letter does not
// matter for C and D.
std::string GetDefaultSource(const host::DosDrives& drives) {
    std::string start = drives.CurrentDirectory();
    if (start.empty() || start[0] == 'C' || start[0] == 'D' || start[0] == 'c' || start[0] == 'd') return "A:\\";
    return start;
}

DriveKey ReadDriveKey(Console& console) {
    for (;;) {
        char32_t key = console.ReadKey();
        if (key == console::kEscape) return {Outcome::Stop};
        if (key == console::kEnter) {
            console.NewLine();
            return {};
        }
        // Folding comes before the range test, so q becomes 113 - 97 + 65 = 81, which is Q. What
        // passes the test is ASCII and fits a char; other keys are ignored without an echo.
        if (key >= U'a' && key <= U'z') key = key - U'a' + U'A';
        if (key >= U'A' && key <= U'Z') {
            const char letter = static_cast<char>(key);
            console.Write(std::string(1, letter));
            return {Outcome::GoOn, letter};
        }
    }
}

Answer ReadYesNo(Console& console) {
    for (;;) {
        char32_t key = console.ReadKey();
        if (key == console::kEscape) return Answer::Escape;
        if (key == U'Y' || key == U'y' || key == U'N' || key == U'n') {
            console.Write(std::string(1, static_cast<char>(key)));
            return key == U'Y' || key == U'y' ? Answer::Yes : Answer::No;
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
void WritePrompt(Console& console, std::string_view question, const std::string& defaultValue, std::string_view hint) {
    console.NewLine();
    WriteLine(console, question);
    console.NewLine();
    console.Write("  Default: ");
    // WriteValue ends row 4 itself, so a NewLine after it would push the hints and the input down
    // a row.
    WriteValue(console, defaultValue);
    WriteLine(console, "  Simply press Enter to use the default or");
    WriteLine(console, hint);
    console.NewLine();
    console.Write("  Enter: ");
}

}  // namespace

Outcome AskSource(Console& console, const std::string& defaultSource, std::string& source) {
    OpenUpperPanel(console);
    WritePrompt(console, "  Enter the drive letter for the source disk to copy files from.", defaultSource,
                "  type another drive letter and press Enter.");
    const DriveKey key = ReadDriveKey(console);
    // A letter stands for the root of its drive, so E gives E:\. Enter and Esc both leave letter 0
    // and so store the default; the outcome tells them apart.
    source = key.letter != 0 ? std::string(1, key.letter) + ":\\" : defaultSource;
    return key.outcome;
}

void AskDestination(Console& console, const std::string& defaultDest, std::string& destination) {
    OpenLowerPanel(console);
    WritePrompt(console, "  Enter the destination drive and directory to install the program in.", defaultDest,
                "  type another path and press Enter.");
    std::string line = console.ReadLine();
    // An empty line means the default; other text is passed on as typed and checked later by
    // PrepareDestination.
    destination = line.empty() ? defaultDest : line;
}

Answer ConfirmPaths(Console& console, const std::string& defaultSource, const std::string& source,
                    const std::string& defaultDest, const std::string& destination) {
    OpenUpperPanel(console);
    console.NewLine();
    console.Write("  Default Source:      ");
    WriteValue(console, defaultSource);
    console.NewLine();
    console.Write("  Default Destination: ");
    WriteValue(console, defaultDest);
    OpenLowerPanel(console);
    console.NewLine();
    console.Write("  Source:      ");
    WriteValue(console, source);
    console.NewLine();
    console.Write("  Destination: ");
    WriteValue(console, destination);
    console.NewLine();
    console.Write("  Are these correct (Y/N/ESC)? ");
    const Answer answer = ReadYesNo(console);
    ClearPanels(console);
    return answer;
}

Outcome AskPaths(Console& console, const host::DosDrives& drives, std::string& SourcePath, std::string& DestPath) {
    const std::string DefaultSource = GetDefaultSource(drives);
    SourcePath = DefaultSource;
    const std::string DefaultDest = kDefaultDest;
    DestPath = DefaultDest;
    bool Confirmed = false;
    bool GoOn = true;
    // After No both flags allow another round, which offers the original defaults again, not the
    // rejected entries. Yes sets Confirmed; Esc at the source prompt or at the confirmation clears
    // GoOn.
    while (!Confirmed && GoOn) {
        GoOn = AskSource(console, DefaultSource, SourcePath) == Outcome::GoOn;
        if (GoOn) AskDestination(console, DefaultDest, DestPath);
        ClearPanels(console);
        if (GoOn) {
            const Answer answer = ConfirmPaths(console, DefaultSource, SourcePath, DefaultDest, DestPath);
            GoOn = answer != Answer::Escape;
            Confirmed = answer == Answer::Yes;
        }
    }
    return GoOn ? Outcome::GoOn : Outcome::Stop;
}

}  // namespace install
