/*
 * Plays whole installations by feeding RunInstaller a string of keys and then checks the exit
 * status, the screens and the files. The in-memory console keeps the screen as it stood when each
 * key was asked for, so AtKey(n) shows what the user saw before pressing key n, counted from 0,
 * and Final shows what was left at the end. The order under test is source prompt, destination
 * prompt, confirmation, preparing the destination, copying, launchers and end panel. The indexes
 * follow from the key strings, so a changed string moves the later ones. The last test checks the
 * default source by itself, without a console.
 */
#include "installer.h"

#include <memory>

#include "dialogue.h"
#include "install_fixture.h"
#include "launcher.h"

namespace install {
namespace {

using console::Attribute;
using console::MemoryConsole;
using console::TextScreen;

// In a PC attribute byte the high hex digit is the background and the low one the text colour:
// 0x4F is white on red, 0x1E yellow on blue, and 0x74 red on light grey.
constexpr Attribute kBanner = Attribute::Pc(0x4F);
constexpr Attribute kUpper = Attribute::Pc(0x1E);
constexpr Attribute kLower = Attribute::Pc(0x2F);
constexpr Attribute kEnd = Attribute::Pc(0x31);
constexpr Attribute kValue = Attribute::Pc(0x74);
// Given to the console as its first colours, and expected over the whole screen again once the
// installer has ended.
constexpr Attribute kStart = Attribute::Pc(0x07);

std::string Row(const TextScreen& screen, int row) {
    std::string text = screen.RowText(row);
    // For a blank row npos + 1 is 0, so the result is the empty string that RowsBlank looks for.
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Both end rows are included and all 80 columns are checked, so a panel that is too narrow or a
// value left highlighted is noticed. At takes the column first, then the row.
bool RowsAre(const TextScreen& screen, int first, int last, Attribute attr) {
    for (int row = first; row <= last; ++row)
        for (int col = 1; col <= 80; ++col)
            if (screen.At(col, row).attr != attr) return false;
    return true;
}

bool RowsBlank(const TextScreen& screen, int first, int last) {
    for (int row = first; row <= last; ++row)
        if (!Row(screen, row).empty()) return false;
    return true;
}

class InstallerTest : public InstallFixture {
protected:
    // The status comes back the same way whether the installer returns or the console ends the
    // program by throwing. The console outlives the exception, so the screens can still be read.
    // Drives and files carry over from one Run to the next within a test.
    int Run(std::u32string keys) {
        // This replaces the former console, so references got from AtKey or Final before this
        // point are no longer valid.
        console_ = std::make_unique<MemoryConsole>(std::move(keys), kStart);
        try {
            return RunInstaller(*console_, drives_);
        } catch (const MemoryConsole::ProgramExit& exit) {
            return exit.status;
        }
    }
    // Using at makes an index beyond the keys that were read throw, which fails the test instead
    // of reading past the list.
    const TextScreen& AtKey(std::size_t index) const { return console_->ScreensAtKeys().at(index); }
    const TextScreen& Final() const { return console_->Screen(); }

    void ExpectEndPanel(const TextScreen& screen, bool finished) const {
        // The end panel begins at row 9, one row below the top of the upper panel, so row 8 is the
        // only part of that panel still to be seen.
        EXPECT_TRUE(RowsAre(screen, 9, 25, kEnd));
        EXPECT_TRUE(RowsAre(screen, 8, 8, kUpper)) << "row 8 keeps the upper panel's colours";
        EXPECT_TRUE(RowsBlank(screen, 8, 9));
        EXPECT_EQ(Row(screen, 2), "  Installing Tavin Zurerur Dictionary") << "the banner stays";
        EXPECT_EQ(Row(screen, 10), finished ? "  Installation  finished." : "  Installation  not completed.");
        EXPECT_EQ(Row(screen, 11), "");
        EXPECT_EQ(Row(screen, 12),
                  finished ? "  After exiting to DOS, type \"Rhyme\"" : "  Make sure the directory containing");
        EXPECT_EQ(Row(screen, 13), finished ? "  to run the program." : "  Install.exe is your default directory.");
        EXPECT_EQ(Row(screen, 14), "");
        EXPECT_EQ(Row(screen, 15), "  Press Enter to exit:");
        // The prompt is 22 characters long and a space follows it, which Row strips, so the cursor
        // waits in column 24.
        EXPECT_EQ(screen.CursorColumn(), 24);
        EXPECT_EQ(screen.CursorRow(), 15);
    }

    std::unique_ptr<MemoryConsole> console_;
};

TEST_F(InstallerTest, DefaultsTakenWithEnterInstallIntoCRhyme) {
    // The keys are Enter for the source, Enter for the destination, Y, and Enter at the end panel.
    // Y takes effect without an Enter of its own.
    EXPECT_EQ(Run(U"\r\ry\r"), 0);
    EXPECT_EQ(console_->KeysLeft(), 0u);

    const TextScreen& source = AtKey(0);
    EXPECT_TRUE(RowsAre(source, 1, 7, kBanner));
    EXPECT_EQ(Row(source, 1), "");
    EXPECT_EQ(Row(source, 2), "  Installing Tavin Zurerur Dictionary");
    EXPECT_TRUE(RowsBlank(source, 3, 8));
    EXPECT_EQ(Row(source, 9), "  Enter the drive letter for the source disk to copy files from.");
    EXPECT_EQ(Row(source, 10), "");
    EXPECT_EQ(Row(source, 11), "  Default: A:\\");
    EXPECT_EQ(Row(source, 12), "  Simply press Enter to use the default or");
    EXPECT_EQ(Row(source, 13), "  type another drive letter and press Enter.");
    EXPECT_EQ(Row(source, 14), "");
    EXPECT_EQ(Row(source, 15), "  Enter:");
    EXPECT_EQ(Row(source, 16), "");
    EXPECT_EQ(source.CursorColumn(), 10);
    EXPECT_EQ(source.CursorRow(), 15);
    EXPECT_EQ(source.At(11, 11).attr, kUpper);
    EXPECT_EQ(source.At(12, 11).attr, kValue);
    EXPECT_EQ(source.At(14, 11).attr, kValue);
    EXPECT_EQ(source.At(15, 11).attr, kUpper);
    EXPECT_EQ(source.At(1, 16).attr, kUpper);
    EXPECT_TRUE(RowsAre(source, 17, 25, kLower));
    EXPECT_TRUE(RowsBlank(source, 17, 25));

    const TextScreen& dest = AtKey(1);
    EXPECT_EQ(Row(dest, 15), "  Enter:") << "the finished source prompt stays";
    EXPECT_EQ(Row(dest, 17), "");
    EXPECT_EQ(Row(dest, 18), "  Enter the destination drive and directory to install the program in.");
    EXPECT_EQ(Row(dest, 20), "  Default: C:\\Rhyme");
    EXPECT_EQ(Row(dest, 21), "  Simply press Enter to use the default or");
    EXPECT_EQ(Row(dest, 22), "  type another path and press Enter.");
    EXPECT_EQ(Row(dest, 24), "  Enter:");
    // C:\Rhyme has eight characters from column 12, so 19 is its last column and 20 is back in the
    // panel's colours.
    EXPECT_EQ(dest.At(19, 20).attr, kValue);
    EXPECT_EQ(dest.At(20, 20).attr, kLower);
    EXPECT_EQ(dest.CursorRow(), 24);

    const TextScreen& confirm = AtKey(2);
    EXPECT_EQ(Row(confirm, 8), "");
    EXPECT_EQ(Row(confirm, 9), "  Default Source:      A:\\");
    EXPECT_EQ(Row(confirm, 10), "");
    EXPECT_EQ(Row(confirm, 11), "  Default Destination: C:\\Rhyme");
    EXPECT_TRUE(RowsBlank(confirm, 12, 17));
    EXPECT_EQ(Row(confirm, 18), "  Source:      A:\\");
    EXPECT_EQ(Row(confirm, 20), "  Destination: C:\\Rhyme");
    EXPECT_EQ(Row(confirm, 22), "  Are these correct (Y/N/ESC)?");
    EXPECT_EQ(confirm.At(23, 9).attr, kUpper);
    // The labels are padded so that both values start in the same column, 24 in the upper panel
    // and 16 in the lower one.
    EXPECT_EQ(confirm.At(24, 9).attr, kValue);
    EXPECT_EQ(confirm.At(24, 11).attr, kValue);
    EXPECT_EQ(confirm.At(15, 18).attr, kLower);
    EXPECT_EQ(confirm.At(16, 18).attr, kValue);
    EXPECT_EQ(confirm.At(16, 20).attr, kValue);
    EXPECT_EQ(confirm.CursorColumn(), 32);
    EXPECT_EQ(confirm.CursorRow(), 22);

    ExpectEndPanel(AtKey(3), true);

    EXPECT_TRUE(RowsAre(Final(), 1, 25, kStart));
    EXPECT_TRUE(RowsBlank(Final(), 1, 25));
    EXPECT_EQ(Final().CursorColumn(), 1);
    EXPECT_EQ(Final().CursorRow(), 1);

    ExpectInstalledIn(home_ / "Rhyme");
    // The shipped Rhyme.bat has been replaced by the generated one, which is why ExpectInstalledIn
    // leaves that file out and it is compared here.
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Rhyme.bat"), "Echo Off\r\nC:\\Rhyme\\Zurerur C:\\Rhyme\r\n");
    EXPECT_TRUE(fs::exists(home_ / "Rhyme" / kShellLauncherName));
    EXPECT_EQ(drives_.CurrentDirectory(), "C:\\Rhyme") << "the installer ends where Rhyme.bat lies";
}

TEST_F(InstallerTest, ALetterEndsTheSourcePromptAtOnce) {
    // B leads to the same folder as A, so the installation can succeed from either letter.
    drives_.Assign('B', floppy_.string());
    // Digits and punctuation do nothing; the Enter after the letter is the first
    // key of the destination prompt and takes its default.
    EXPECT_EQ(Run(U"1;b\ry\r"), 0);
    EXPECT_EQ(Row(AtKey(2), 15), "  Enter:");
    EXPECT_EQ(Row(AtKey(3), 15), "  Enter: B");
    EXPECT_EQ(Row(AtKey(3), 24), "  Enter:");
    EXPECT_EQ(Row(AtKey(4), 18), "  Source:      B:\\");
    EXPECT_EQ(Row(AtKey(4), 20), "  Destination: C:\\Rhyme");
    ExpectEndPanel(AtKey(5), true);
    ExpectInstalledIn(home_ / "Rhyme");
}

TEST_F(InstallerTest, NAsksAgainWithTheFirstDefaults) {
    drives_.Assign('B', floppy_.string());
    // The letter b is key 0, the path and its Enter are keys 1 to 9, and n is key 10. The second
    // round begins at key 11, and the typed B and C:\Other must not have become defaults.
    EXPECT_EQ(Run(U"bC:\\Other\rn\r\ry\r"), 0);
    const TextScreen& firstConfirm = AtKey(10);
    EXPECT_EQ(Row(firstConfirm, 18), "  Source:      B:\\");
    EXPECT_EQ(Row(firstConfirm, 20), "  Destination: C:\\Other");
    const TextScreen& sourceAgain = AtKey(11);
    EXPECT_EQ(Row(sourceAgain, 11), "  Default: A:\\");
    EXPECT_EQ(Row(sourceAgain, 15), "  Enter:");
    EXPECT_TRUE(RowsBlank(sourceAgain, 17, 25));
    EXPECT_EQ(Row(AtKey(12), 20), "  Default: C:\\Rhyme");
    EXPECT_EQ(Row(AtKey(13), 18), "  Source:      A:\\");
    EXPECT_EQ(Row(AtKey(13), 20), "  Destination: C:\\Rhyme");
    ExpectInstalledIn(home_ / "Rhyme");
    // The directory is created only after Y, so a destination refused at the confirmation leaves
    // nothing on the disk.
    EXPECT_FALSE(fs::exists(home_ / "Other"));
}

TEST_F(InstallerTest, EscEndsTheDialogueAtTheSourcePromptAndAtTheConfirmation) {
    // The first string presses Esc at the source prompt, the second at the confirmation after two
    // defaults. The last Enter in both answers the end panel.
    for (const std::u32string& keys : {std::u32string(U"\x1b\r"), std::u32string(U"\r\r\x1b\r")}) {
        EXPECT_EQ(Run(keys), kNotCompletedStatus);
        ExpectEndPanel(console_->ScreensAtKeys().back(), false);
        EXPECT_EQ(console_->KeysLeft(), 0u);
        EXPECT_TRUE(fs::is_empty(home_)) << "nothing is created or copied";
    }
}

TEST_F(InstallerTest, EscAtTheDestinationPromptClearsTheTypedText) {
    // The Enter after Esc meets an empty line and so takes the default. Esc here does not end the
    // dialogue as it does at the other two prompts.
    EXPECT_EQ(Run(U"\rD:\\Elsewhere\x1b\ry\r"), 0);
    EXPECT_EQ(Row(AtKey(13), 24), "  Enter: D:\\Elsewhere");
    EXPECT_EQ(Row(AtKey(14), 24), "  Enter:") << "the prompt stays open, emptied";
    EXPECT_EQ(Row(AtKey(15), 20), "  Destination: C:\\Rhyme");
    ExpectInstalledIn(home_ / "Rhyme");
}

TEST_F(InstallerTest, TypedDestinationIsUsedAsTyped) {
    // Two new levels are created below the root. The small drive letter still finds drive C, and
    // the launcher text keeps it as typed.
    EXPECT_EQ(Run(U"\rc:\\Verse\\new\ry\r"), 0);
    EXPECT_EQ(Row(AtKey(14), 20), "  Destination: c:\\Verse\\new");
    ExpectInstalledIn(home_ / "Verse" / "new");
    EXPECT_EQ(ReadFileBytes(home_ / "Verse" / "new" / "Rhyme.bat"),
              "Echo Off\r\nc:\\Verse\\new\\Zurerur c:\\Verse\\new\r\n");
}

TEST_F(InstallerTest, AFailingStepEndsNotCompleted) {
    fs::remove(floppy_ / "Go.txt");
    EXPECT_EQ(Run(U"\r\ry\r"), kNotCompletedStatus) << "a script that runs the installer can tell";
    ExpectEndPanel(AtKey(3), false);
    // Go.txt is the fifteenth file, so the 14 before it are in place. The launchers are written
    // after the copying, so Rhyme.bat is still the shipped one.
    ExpectInstalledIn(home_ / "Rhyme", 14);
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Rhyme.bat"), ReadFileBytes(floppy_ / "Rhyme.bat"))
        << "no launcher written";
    EXPECT_FALSE(fs::exists(home_ / "Rhyme" / kShellLauncherName));
}

TEST_F(InstallerTest, BadDestinationIsToldInTheUpperPanel) {
    // C: has two characters, fewer than the three a path needs. It is refused only after Y, when
    // the destination is prepared, so the keys hold one Enter for the error and one for the end
    // panel.
    EXPECT_EQ(Run(U"\rC:\ry\r\r"), kNotCompletedStatus);
    const TextScreen& error = AtKey(5);
    EXPECT_EQ(Row(error, 9), "  Error: bad path name entered.  Press Enter:");
    EXPECT_EQ(error.CursorColumn(), 47);
    EXPECT_TRUE(RowsAre(error, 8, 16, kUpper));
    EXPECT_TRUE(RowsBlank(error, 17, 25)) << "the lower panel stays empty";
    ExpectEndPanel(AtKey(6), false);
    EXPECT_TRUE(fs::is_empty(home_));
}

TEST_F(InstallerTest, CtrlCEndsAtOnceWithStatus255) {
    // The prompt is still on the screen afterwards, with ^C behind it: neither the end panel nor
    // the restored screen has been drawn.
    EXPECT_EQ(Run(U"\x03\r"), 255);
    EXPECT_EQ(Row(Final(), 15), "  Enter: ^C");
    EXPECT_EQ(Final().CursorRow(), 16);
    EXPECT_EQ(Final().CursorColumn(), 1);
    EXPECT_TRUE(fs::is_empty(home_));

    // The second run breaks off in the middle of a typed line, after the path but before its
    // Enter.
    EXPECT_EQ(Run(U"\rC:\\Rhyme\x03"), 255);
    EXPECT_EQ(Row(Final(), 24), "  Enter: C:\\Rhyme^C");
}

TEST_F(InstallerTest, CtrlBreakWhileCopyingLeavesWhatWasCopied) {
    // Run makes its own console, so this test builds one itself to set the break condition before
    // the installer starts.
    console_ = std::make_unique<MemoryConsole>(U"\r\ry\r", kStart);
    // Progress starts in row 8 and the first two files take one row each, so the third stands in
    // row 10. The break comes before its first dot.
    console_->BreakWhen([](const TextScreen& s) { return s.RowText(10).find("Copying file 3") != std::string::npos; });
    // A normal return leaves this at 0, so the check for 255 also proves that the installer was
    // broken off.
    int status = 0;
    try {
        RunInstaller(*console_, drives_);
    } catch (const MemoryConsole::ProgramExit& exit) {
        status = exit.status;
    }
    EXPECT_EQ(status, 255);
    EXPECT_EQ(Row(Final(), 10), "  Copying file 3^C");
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Zurerur.exe"), ReadFileBytes(floppy_ / "Zurerur.exe"));
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "RhymTab.dat"), ReadFileBytes(floppy_ / "RhymTab.dat"));
    EXPECT_FALSE(fs::exists(home_ / "Rhyme" / kShellLauncherName));
}

TEST_F(InstallerTest, DefaultSource) {
    fs::create_directories(floppy_ / "DIST");
    fs::create_directories(home_ / "Poems");
    fs::create_directories(base_ / "d");
    drives_.Assign('B', floppy_.string());
    drives_.Assign('D', (base_ / "d").string());
    // The folder is spelled with a detour through its parent, so it equals the start directory
    // only once both paths are resolved.
    drives_.Assign('E', (base_ / "d").string() + "/../home/Poems");
    struct Case {
        fs::path start;
        const char* expected;
    };
    // A start in the folder of C or D gives A:\, as does base_, which lies on no drive. Poems is
    // below C's folder too, but the answer is its own drive E.
    const Case cases[] = {
        {floppy_, "A:\\"},  // A and B share the folder: the first letter wins
        {floppy_ / "DIST", "A:\\DIST"},
        {home_ / "Poems", "E:\\"},
        {home_, "A:\\"},
        {base_ / "d", "A:\\"},
        {base_, "A:\\"},
    };
    for (const Case& c : cases) {
        drives_.StartIn(c.start.string());
        EXPECT_EQ(GetDefaultSource(drives_), c.expected) << c.start;
    }
    // With A not assigned, B is free to claim the folder, and the directory below its root is
    // kept.
    host::DosDrives onlyB;
    onlyB.Assign('B', floppy_.string());
    onlyB.StartIn((floppy_ / "DIST").string());
    EXPECT_EQ(GetDefaultSource(onlyB), "B:\\DIST");
}

}  // namespace
}  // namespace install
