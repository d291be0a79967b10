/*
 * Checks the step that judges a typed destination, creates its levels and makes it the current
 * directory. Prepare runs that step on a console holding one Enter and records the message,
 * whether the Enter was used, and the outcome. Three endings are told apart: refusal with a
 * message and a wait, before anything changes; success; and a silent failure partway, which leaves
 * directories behind. `dest` and the current directory of drives_ are both results that the tests
 * read back.
 */
#include "prepare_destination.h"

#include "install_fixture.h"
#include "screens.h"

namespace install {
namespace {

using console::MemoryConsole;

class PrepareDestinationTest : public InstallFixture {
protected:
    // Runs the step in the upper panel, answering a "Press Enter" wait with
    // Enter; the screen row of the message is left in `message`.
    bool Prepare(std::string& dest) {
        MemoryConsole console(U"\r");
        // The message goes to row 9 of this panel, so the panel has to be open before the step
        // runs.
        OpenUpperPanel(console);
        const Outcome outcome = PrepareDestination(console, drives_, dest);
        message = console.Screen().RowText(9);
        message.erase(message.find_last_not_of(' ') + 1);
        // The single Enter is gone only if the step waited for it, which tells an announced
        // failure from a silent one.
        waited = console.KeysLeft() == 0;
        return outcome == Outcome::GoOn;
    }
    std::string message;
    bool waited = false;
};

TEST_F(PrepareDestinationTest, RefusedEntries) {
    const std::string shipped = ReadFileBytes(floppy_ / "Rhyme.bat");
    drives_.Assign('E', (base_ / "not-ready").string());
    struct Case {
        const char* dest;
        const char* message;
    };
    const Case cases[] = {
        {"C:", "  Error: bad path name entered.  Press Enter:"},
        {"X", "  Error: bad path name entered.  Press Enter:"},
        {"\xC3\xA9:\\x", "  Error: \xC3\xA9 is a bad drive letter.  Press Enter:"},
        {"C:Rhyme", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\My Rhymes", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\M\xC3\xBCsik", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\Tab\there", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\a\\b\\c\\d\\e\\f", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\a\\b\\c\\d\\e\\\\", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\a:b", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\a:", "  Error: bad path name entered.  Press Enter:"},
        {"C:\\Rhyme\\a:\\b", "  Error: bad path name entered.  Press Enter:"},
        {"C::\\Rhyme", "  Error: bad path name entered.  Press Enter:"},
        {":\\Rhyme", "  Error: bad path name entered.  Press Enter:"},
        {"\\a:b", "  Error: bad path name entered.  Press Enter:"},
        {"Q:\\Rhyme", "  Error: Q is a bad drive letter.  Press Enter:"},
        {"q:\\Rhyme", "  Error: q is a bad drive letter.  Press Enter:"},
        {"\\Rhyme", "  Error: \\ is a bad drive letter.  Press Enter:"},
        {"1:\\Rhyme", "  Error: 1 is a bad drive letter.  Press Enter:"},
        {"E:\\Rhyme", "  Error: E is a bad drive letter.  Press Enter:"},
    };
    for (const Case& c : cases) {
        std::string dest = c.dest;
        EXPECT_FALSE(Prepare(dest)) << c.dest;
        EXPECT_EQ(message, c.message) << c.dest;
        EXPECT_TRUE(waited) << c.dest;
        EXPECT_EQ(dest, c.dest) << "unchanged";
        // A refused entry must not even change the current drive.
        EXPECT_EQ(drives_.CurrentDirectory(), "A:\\") << c.dest;
    }
    EXPECT_TRUE(fs::is_empty(home_));
    EXPECT_EQ(ReadFileBytes(floppy_ / "Rhyme.bat"), shipped) << "the distribution";
    // If a: in C:\Rhyme\a:\b were taken for a drive, b would be created on the floppy.
    EXPECT_FALSE(fs::exists(floppy_ / "b"));
}

TEST_F(PrepareDestinationTest, EntersTheDestination) {
    fs::create_directories(home_ / "Old");
    struct Case {
        const char* dest;
        const char* destAfter;
        const char* current;
    };
    const Case cases[] = {
        {"C:\\Rhyme", "C:\\Rhyme", "C:\\Rhyme"},
        {"C:\\Rhyme\\", "C:\\Rhyme", "C:\\Rhyme"},
        {"c:\\rhyme", "c:\\rhyme", "C:\\Rhyme"},  // exists by now: found regardless of case
        {"C:\\", "C:\\", "C:\\"},
        {"C:\\VERYLONGNAME", "C:\\VERYLONGNAME", "C:\\VERYLONG"},
        {"C:\\Rhyme\\\\Sub", "C:\\Rhyme\\\\Sub", "C:\\Rhyme\\Sub"},
        {"C:\\OLD\\New\\", "C:\\OLD\\New", "C:\\Old\\New"},
        {"C:\\1\\2\\3\\4\\5\\", "C:\\1\\2\\3\\4\\5", "C:\\1\\2\\3\\4\\5"},
        {"C:\\Rhyme.Dir\\..\\x", "C:\\Rhyme.Dir\\..\\x", "C:\\x"},
    };
    for (const Case& c : cases) {
        std::string dest = c.dest;
        EXPECT_TRUE(Prepare(dest)) << c.dest;
        EXPECT_EQ(message, "") << c.dest;
        EXPECT_EQ(dest, c.destAfter) << c.dest;
        EXPECT_EQ(drives_.CurrentDirectory(), c.current) << c.dest;
    }
    EXPECT_TRUE(fs::is_directory(home_ / "Rhyme" / "Sub"));
    // The lower-case entry must have found the existing Rhyme, not made a second folder beside it.
    EXPECT_FALSE(fs::exists(home_ / "rhyme"));
}

TEST_F(PrepareDestinationTest, ALevelThatCannotBeEnteredFailsSilentlyAndTheRestGoesOn) {
    // A file of that name blocks both creating and entering the level. The step then carries on
    // from the root, so Sub ends up there, and the outcome still reports the failure.
    WriteFileBytes(home_ / "Blocked", "a file");
    std::string dest = "C:\\Blocked\\Sub";
    EXPECT_FALSE(Prepare(dest));
    EXPECT_EQ(message, "");
    EXPECT_FALSE(waited);
    EXPECT_TRUE(fs::is_directory(home_ / "Sub")) << "created relative to the directory that stayed current";
    EXPECT_EQ(drives_.CurrentDirectory(), "C:\\Sub");

    dest = "C:\\a/b";
    EXPECT_FALSE(Prepare(dest)) << "a slash can be in no host name";
}

}  // namespace
}  // namespace install
