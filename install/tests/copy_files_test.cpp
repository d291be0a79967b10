/*
 * Runs the copying step on real files in a scratch directory and checks the copies, the numbered
 * progress lines on an in-memory screen and what the copier reports. Copies land in the current
 * directory, so SetUp makes C:\Rhyme current before a test starts. Some tests run CopyFiles over
 * the whole list; others drive a FileCopier by hand, one CopyOneFile per name, to look at its
 * state after a failure or an interruption. Several numbers rest on the list order: Zurerur.exe is
 * first, RhymTab.dat second, RhymFl.dat third and Go.txt fifteenth.
 */
#include "copy_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "file_size_limit.h"
#include "install_fixture.h"
#include "screens.h"

namespace install {
namespace {

using console::MemoryConsole;

class CopyFilesTest : public InstallFixture {
protected:
    // The base SetUp must run first, because it assigns the drives that ChangeDirectory needs. The
    // panel is opened last, so that progress lines are written into rows 8 to 16.
    void SetUp() override {
        InstallFixture::SetUp();
        fs::create_directories(home_ / "Rhyme");
        ASSERT_TRUE(drives_.ChangeDirectory("C:\\Rhyme"));
        OpenUpperPanel(console_);
    }

    // The text of screen row `row`, without trailing spaces.
    std::string Row(int row) const {
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase
        // empties the text.
        std::string text = console_.Screen().RowText(row);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    // The progress line that the last CopyOneFile finished.
    std::string LastLine() const { return Row(console_.Screen().CursorRow() - 1); }

    MemoryConsole console_{U""};
};

TEST_F(CopyFilesTest, CopiesTheWholeListAndClearsThePanel) {
    EXPECT_EQ(CopyFiles(console_, drives_, "A:\\"), Outcome::GoOn);
    ExpectInstalledIn(home_ / "Rhyme");
    // ExpectInstalledIn passes over Rhyme.bat, which a full installation replaces with its own
    // launcher. Here no launcher is written, so the shipped file must have arrived unchanged.
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Rhyme.bat"), ReadFileBytes(floppy_ / "Rhyme.bat"));
    EXPECT_EQ(ModeOf(home_ / "Rhyme" / "Zurerur.exe"), 0755u) << "the program stays runnable";
    for (int row = 8; row <= 16; ++row) EXPECT_EQ(Row(row), "") << row;
    EXPECT_EQ(console_.Screen().CursorRow(), 8);
}

TEST_F(CopyFilesTest, FilesOfTheSameNamesAreReplacedWhole) {
    // The sample sizes start at 5000 and then stay below 7001 through the modulo, so 9000 bytes is
    // longer than any source. A copy written over the old file without cutting it would keep a
    // tail of x.
    for (const char* name : kCopyList) WriteFileBytes(home_ / "Rhyme" / name, std::string(9000, 'x'));
    EXPECT_EQ(CopyFiles(console_, drives_, "A:\\"), Outcome::GoOn);
    ExpectInstalledIn(home_ / "Rhyme");
}

TEST_F(CopyFilesTest, NumbersFilesAndShowsADotPerBlockAndOneForTheEnd) {
    struct Case {
        std::size_t size;
        int dots;
    };
    // The count is the size divided by 2048, rounded up, plus one for the end. For 2049 bytes that
    // is two blocks and the end, so 3 dots; an empty file still shows 1.
    const Case cases[] = {{0, 1}, {1, 2}, {2047, 2}, {2048, 2}, {2049, 3}, {4096, 3}, {4097, 4}};
    // The source drive is given without its backslash here, unlike in the other tests, and the
    // files must be found all the same.
    FileCopier copier(console_, drives_, "A:");
    int number = 1;
    for (const Case& c : cases) {
        std::string bytes = SampleBytes("Go.txt", c.size);
        WriteFileBytes(floppy_ / "Go.txt", bytes);
        copier.CopyOneFile("Go.txt");
        EXPECT_EQ(LastLine(),
                  "  Copying file " + std::to_string(number++) + std::string(static_cast<std::size_t>(c.dots), '.'))
            << c.size;
        EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Go.txt"), bytes) << c.size;
    }
    EXPECT_TRUE(copier.CopyOk());
    // FileNumber is the number the next file would get. After seven files numbered 1 to 7, both
    // counters stand at 8.
    EXPECT_EQ(copier.FileNumber(), number);
}

TEST_F(CopyFilesTest, LongDotRunsWrapAndThePanelScrolls) {
    WriteFileBytes(floppy_ / "Help.dat", std::string(2048 * 69, 'h'));  // 70 dots
    FileCopier copier(console_, drives_, "A:\\");
    // Nine files keep the number to one digit, so the text before the dots is 16 characters wide.
    // Of the 70 dots, 64 fill the row up to column 80 and 6 go to the next. Eighteen rows of
    // output in a panel of nine force it to scroll.
    for (int i = 0; i < 9; ++i) copier.CopyOneFile("Help.dat");
    // Each file takes two rows; the last one ends just above the empty last row.
    EXPECT_EQ(Row(13), "......");
    EXPECT_EQ(Row(14), "  Copying file 9" + std::string(64, '.'));
    EXPECT_EQ(Row(15), "......");
    EXPECT_EQ(Row(16), "");
    EXPECT_EQ(console_.Screen().At(1, 8).attr, console::Attribute::Pc(0x1E)) << "scrolled in the panel's colours";
}

TEST_F(CopyFilesTest, TheFirstMissingFileEndsTheCopying) {
    fs::remove(floppy_ / "Go.txt");
    WriteFileBytes(home_ / "Rhyme" / "Rhyme.bat", "old");
    FileCopier copier(console_, drives_, "A:\\");
    std::string shown;
    // The loop goes on past the missing file on purpose: once CopyOk is false, further calls must
    // neither copy nor print. Go.txt itself gets no line and takes no number.
    for (const char* name : kCopyList) {
        copier.CopyOneFile(name);
        shown += LastLine() + "|";
    }
    EXPECT_FALSE(copier.CopyOk());
    EXPECT_EQ(copier.FileNumber(), 15) << "files 1 to 14 were numbered";
    EXPECT_EQ(shown.find("Copying file 15"), std::string::npos);
    ExpectInstalledIn(home_ / "Rhyme", 14);
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Rhyme.bat"), ReadFileBytes(floppy_ / "Rhyme.bat"));

    EXPECT_EQ(CopyFiles(console_, drives_, "A:\\"), Outcome::Stop);
}

TEST_F(CopyFilesTest, SourcesThatAreNoFileCountAsMissing) {
    fs::remove(floppy_ / "Zurerur.exe");
    // A directory under the file's name can be found but is not a file to copy, so it must end the
    // copying as an absent one does, before a number is used.
    fs::create_directory(floppy_ / "Zurerur.exe");
    FileCopier copier(console_, drives_, "A:\\");
    copier.CopyOneFile("Zurerur.exe");
    EXPECT_FALSE(copier.CopyOk());
    EXPECT_EQ(copier.FileNumber(), 1);

    // No folder is assigned to Q, so the path cannot be resolved at all.
    FileCopier noDrive(console_, drives_, "Q:\\");
    noDrive.CopyOneFile("Zurerur.exe");
    EXPECT_FALSE(noDrive.CopyOk());
}

TEST_F(CopyFilesTest, ReadOnlySourceIsCopiedAndTheCopyCanBeReplacedLater) {
    fs::permissions(floppy_ / "RhymTab.dat", fs::perms(0444));
    // With the floppy folder read-only too, the copier cannot get by with creating or changing
    // anything beside the source.
    fs::permissions(floppy_, fs::perms(0555));
    FileCopier copier(console_, drives_, "A:\\");
    copier.CopyOneFile("RhymTab.dat");
    // The second copy has to replace the first. The copy has mode 0644 although its source has
    // 0444, because the owner's read and write bits are added.
    copier.CopyOneFile("RhymTab.dat");
    EXPECT_TRUE(copier.CopyOk());
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "RhymTab.dat"), ReadFileBytes(floppy_ / "RhymTab.dat"));
    EXPECT_EQ(ModeOf(home_ / "Rhyme" / "RhymTab.dat"), 0644u);
    EXPECT_EQ(ModeOf(floppy_ / "RhymTab.dat"), 0444u);
}

TEST_F(CopyFilesTest, CopiesTakeTheSourcesModeLessTheUmaskKeepingReadAndWriteForTheOwner) {
    struct Case {
        mode_t umask;
        mode_t source;
        mode_t copy;
    };
    // The result is the source's permission bits less the umask, with 0600 added. For umask 0277
    // and source 0755 that is 0500, then 0700. For 04755 the set-user-ID bit is dropped.
    const Case cases[] = {
        {022, 0755, 0755}, {022, 0777, 0755},  {077, 0755, 0700}, {077, 0644, 0600},
        {002, 0775, 0775}, {0277, 0755, 0700}, {0, 04755, 0755},  {022, 0444, 0644},
    };
    // The umask belongs to the whole process and can be read only by setting it, so it is saved
    // here and put back at the end. The loop uses EXPECT, not ASSERT, so that a failing case still
    // reaches the restore.
    const mode_t saved = umask(0);
    for (const Case& c : cases) {
        umask(c.umask);
        // The former copy is removed so that the mode comes from this case and not from a file
        // left by the one before.
        fs::remove(home_ / "Rhyme" / "Go.txt");
        fs::permissions(floppy_ / "Go.txt", static_cast<fs::perms>(c.source));
        FileCopier copier(console_, drives_, "A:\\");
        copier.CopyOneFile("Go.txt");
        EXPECT_TRUE(copier.CopyOk());
        EXPECT_EQ(ModeOf(home_ / "Rhyme" / "Go.txt"), c.copy) << std::oct << c.umask << " " << c.source;
    }
    umask(saved);
}

TEST_F(CopyFilesTest, ASourceThatIsTheCopyIsNeverEmptied) {
    // With the floppy's root as the current directory, source and destination are one file.
    // Opening it for writing with truncation would destroy the source.
    ASSERT_TRUE(drives_.ChangeDirectory("A:\\"));
    FileCopier copier(console_, drives_, "A:\\");
    copier.CopyOneFile("Zurerur.exe");
    EXPECT_EQ(LastLine(), "  Copying file 1") << "no dots: nothing was copied";
    EXPECT_EQ(CopyFiles(console_, drives_, "a:\\"), Outcome::GoOn);
    // The sizes are worked out again as the fixture did, 5000, then 998 and so on, so that the
    // files are compared with their first content and not with themselves.
    std::size_t size = 5000;
    for (const char* name : kCopyList) {
        EXPECT_EQ(ReadFileBytes(floppy_ / name), SampleBytes(name, size)) << name;
        size = size * 3 % 7001;
    }

    // A hard link in the destination is the same file too.
    ASSERT_TRUE(drives_.ChangeDirectory("C:\\Rhyme"));
    std::string help = ReadFileBytes(floppy_ / "Help.dat");
    // The two paths differ but lead to the same file, so comparing path names would not be enough
    // to protect the source.
    fs::create_hard_link(floppy_ / "Help.dat", home_ / "Rhyme" / "Help.dat");
    FileCopier linked(console_, drives_, "A:\\");
    linked.CopyOneFile("Help.dat");
    EXPECT_TRUE(linked.CopyOk());
    EXPECT_EQ(ReadFileBytes(floppy_ / "Help.dat"), help);
}

TEST_F(CopyFilesTest, DestinationThatCannotBeCreatedEndsTheLineWithoutDots) {
    // A directory stands where the third file should go. The file has its number and its line
    // before the destination fails, so FileNumber moves on to 4, unlike for a missing source.
    fs::create_directory(home_ / "Rhyme" / "RhymFl.dat");
    FileCopier copier(console_, drives_, "A:\\");
    for (const char* name : kCopyList) copier.CopyOneFile(name);
    EXPECT_FALSE(copier.CopyOk());
    EXPECT_EQ(copier.FileNumber(), 4);
    EXPECT_EQ(LastLine(), "  Copying file 3");
    EXPECT_FALSE(fs::exists(home_ / "Rhyme" / "AlphaFl.dat"));
}

TEST_F(CopyFilesTest, AReadErrorFailsTheInstallation) {
    fs::remove(floppy_ / "RhymTab.dat");
    fs::create_symlink("/proc/self/mem", floppy_ / "RhymTab.dat");  // opens, then every read fails
    FileCopier copier(console_, drives_, "A:\\");
    for (const char* name : kCopyList) copier.CopyOneFile(name);
    EXPECT_FALSE(copier.CopyOk());
    EXPECT_EQ(copier.FileNumber(), 3);
    // The one dot goes with the first read, the one that fails.
    EXPECT_EQ(LastLine(), "  Copying file 2.");
}

TEST_F(CopyFilesTest, AShortWriteFailsTheInstallation) {
    // A file size limit stands for a full disk: writes stop at 3000 bytes.
    FileCopier copier(console_, drives_, "A:\\");
    {
        // The inner block lifts the limit before the checks. The first 2048 bytes fit and the
        // second block would reach 4096, so the line ends after two dots.
        const FileSizeLimit small(3000);
        ASSERT_TRUE(small.taken());
        for (const char* name : kCopyList) copier.CopyOneFile(name);
    }

    EXPECT_FALSE(copier.CopyOk());
    EXPECT_EQ(copier.FileNumber(), 2) << "the 5000-byte first file stops the copying";
    EXPECT_EQ(LastLine(), "  Copying file 1..");
    EXPECT_FALSE(fs::exists(home_ / "Rhyme" / "Zurerur.exe")) << "no copy cut short is left";
    // RhymTab.dat has 998 bytes and would fit under the limit, so its absence shows that the
    // copying stopped after the first failure.
    EXPECT_FALSE(fs::exists(home_ / "Rhyme" / "RhymTab.dat"));
}

// The names in dir that start with a dot: the copies not yet whole.
std::vector<std::string> HiddenNames(const fs::path& dir) {
    std::vector<std::string> names;
    // The iterator leaves out the entries for the directory itself and its parent, so an empty
    // result means that no hidden file is there.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(CopyFilesTest, ACopyEndedPartWayNeverStandsUnderItsName) {
    // The first block of Zurerur.exe is written when its second dot is due.
    const auto partWay = [](const console::TextScreen& s) {
        return s.RowText(s.CursorRow()).find("Copying file 1.") != std::string::npos;
    };
    struct Case {
        const char* what;
        bool killed;  // outright (SIGKILL), else Ctrl-Break
        const char* former;
    };
    const Case cases[] = {
        {"Ctrl-Break, a first installation", false, nullptr},
        {"Ctrl-Break, over an installation", false, "former program"},
        {"killed, a first installation", true, nullptr},
        {"killed, over an installation", true, "former program"},
    };
    const fs::path program = home_ / "Rhyme" / "Zurerur.exe";
    for (const Case& c : cases) {
        fs::remove(program);
        if (c.former) WriteFileBytes(program, c.former);
        if (c.killed) {
            // The kill is done in a child process because SIGKILL cannot be caught: no destructor
            // runs, and the hidden copy stays behind as it would after a real kill.
            const pid_t pid = fork();
            if (pid == 0) {
                MemoryConsole console(U"");
                console.BreakWhen([&](const console::TextScreen& s) {
                    if (partWay(s)) raise(SIGKILL);
                    return false;
                });
                FileCopier(console, drives_, "A:\\").CopyOneFile("Zurerur.exe");
                // Reached only if the kill did not happen, which the WIFSIGNALED check then
                // reports. _exit skips the destructors, so the child does not remove the scratch
                // directory its parent still uses.
                _exit(0);
            }
            int status = 0;
            // Waiting also reaps the child, so its process is gone before the next copy meets the
            // file it left.
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(status)) << c.what << ": status " << status;
            EXPECT_EQ(HiddenNames(home_ / "Rhyme").size(), 1u) << c.what << ": the copy part-way, hidden";
        } else {
            MemoryConsole console(U"");
            console.BreakWhen(partWay);
            // The break arrives as an exception, so the stack unwinds and the unfinished copy can
            // be removed on the way out.
            EXPECT_THROW(FileCopier(console, drives_, "A:\\").CopyOneFile("Zurerur.exe"), MemoryConsole::ProgramExit);
            EXPECT_EQ(HiddenNames(home_ / "Rhyme").size(), 0u) << c.what << ": the copy part-way is removed";
        }
        if (c.former)
            EXPECT_EQ(ReadFileBytes(program), c.former) << c.what;
        else
            EXPECT_FALSE(fs::exists(program)) << c.what;

        // The next installation copies it whole and clears what a killed one left.
        FileCopier copier(console_, drives_, "A:\\");
        copier.CopyOneFile("Zurerur.exe");
        EXPECT_TRUE(copier.CopyOk()) << c.what;
        EXPECT_EQ(ReadFileBytes(program), ReadFileBytes(floppy_ / "Zurerur.exe")) << c.what;
        EXPECT_EQ(HiddenNames(home_ / "Rhyme"), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(CopyFilesTest, AHiddenCopyOfAnInstallationStillRunningIsLeftAlone) {
    // The hidden name carries a process number. The parent of the test is a process that is still
    // running and is not this one, so the file counts as in use.
    const std::string running = ".Zurerur.exe." + std::to_string(getppid()) + "-0";
    // This name begins like a hidden copy but has no process number after the file name, so it
    // must not be taken for a leftover.
    const std::string other = ".Zurerur.exe.notes";
    WriteFileBytes(home_ / "Rhyme" / running, "part");
    WriteFileBytes(home_ / "Rhyme" / other, "kept");
    FileCopier copier(console_, drives_, "A:\\");
    copier.CopyOneFile("Zurerur.exe");
    EXPECT_TRUE(copier.CopyOk());
    std::vector<std::string> hidden = HiddenNames(home_ / "Rhyme");
    // Directory order is not fixed. Sorted, the name with a digit after the last dot comes before
    // the one with a letter.
    std::sort(hidden.begin(), hidden.end());
    EXPECT_EQ(hidden, (std::vector<std::string>{running, other}));
}

}  // namespace
}  // namespace install
