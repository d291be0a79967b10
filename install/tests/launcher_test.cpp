/*
 * Checks the two launchers written at the end of an installation: Rhyme.bat, which names the
 * program by its DOS path, and a shell script, which names it by its quoted host path. Install
 * runs PrepareDestination first, because WriteLauncher relies on the tidied path and on the
 * destination being the current directory. The tests then compare the files byte for byte, run the
 * script, and look at modes and at what is left when writing fails.
 */
#include "launcher.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

#include "file_size_limit.h"
#include "install_fixture.h"
#include "prepare_destination.h"

namespace install {
namespace {

class LauncherTest : public InstallFixture {
protected:
    // Prepares `dest` and writes the launchers there; whether the
    // installation goes on afterwards.
    bool Install(std::string dest) {
        // The path is taken by value because PrepareDestination may drop its trailing backslash,
        // and WriteLauncher must get the changed string.
        console::MemoryConsole console(U"");
        EXPECT_EQ(PrepareDestination(console, drives_, dest), Outcome::GoOn) << dest;
        // The bare name is looked up in the current directory, which is the destination after the
        // preparation.
        auto program = drives_.HostPath("Zurerur.exe");
        // A program already there is kept, so that a test can choose its spelling or write it
        // before a size limit applies.
        if (!fs::exists(*program)) WriteFileBytes(*program, "#!/bin/sh\n");
        return WriteLauncher(drives_, dest) == Outcome::GoOn;
    }
};

TEST_F(LauncherTest, RhymeBatByteForByte) {
    fs::create_directories(base_ / "d");
    drives_.Assign('D', (base_ / "d").string());
    struct Case {
        const char* dest;
        fs::path dir;
        const char* bytes;
    };
    // A root keeps its backslash as a path, but the text neither doubles it before Zurerur nor
    // passes it on as the argument. The last case finds the Rhyme directory made by the first, yet
    // writes RHYME as typed.
    const Case cases[] = {
        {"C:\\Rhyme", home_ / "Rhyme", "Echo Off\r\nC:\\Rhyme\\Zurerur C:\\Rhyme\r\n"},
        {"C:\\Rhyme\\", home_ / "Rhyme", "Echo Off\r\nC:\\Rhyme\\Zurerur C:\\Rhyme\r\n"},
        {"C:\\", home_, "Echo Off\r\nC:\\Zurerur C:\r\n"},
        {"D:\\", base_ / "d", "Echo Off\r\nD:\\Zurerur D:\r\n"},
        {"c:\\RHYME", home_ / "Rhyme", "Echo Off\r\nc:\\RHYME\\Zurerur c:\\RHYME\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Install(c.dest)) << c.dest;
        EXPECT_EQ(ReadFileBytes(c.dir / "Rhyme.bat"), c.bytes) << c.dest;
    }
}

TEST_F(LauncherTest, ReplacesTheShippedRhymeBat) {
    fs::create_directories(home_ / "Rhyme");
    // The generated text is 37 bytes long, so writing over this longer content without cutting it
    // would leave a tail.
    WriteFileBytes(home_ / "Rhyme" / "Rhyme.bat",
                   "shipped content that is longer than the launcher itself ...........");
    EXPECT_TRUE(Install("C:\\Rhyme"));
    EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Rhyme.bat"), "Echo Off\r\nC:\\Rhyme\\Zurerur C:\\Rhyme\r\n");
}

TEST_F(LauncherTest, ShellQuoting) {
    EXPECT_EQ(ShellQuoted("/home/a b"), "'/home/a b'");
    // Nothing is special between single quotes except the quote itself, so that one closes the
    // string, adds an escaped quote and opens it again. The characters in the next line need no
    // change.
    EXPECT_EQ(ShellQuoted("it's"), "'it'\\''s'");
    EXPECT_EQ(ShellQuoted("$(x) `y` \"z\" \\"), "'$(x) `y` \"z\" \\'");
    EXPECT_EQ(ShellLauncherText("/r/Zurerur.exe", "/r"),
              "#!/bin/sh\n# Starts Tavin Zurerur Dictionary with the rhyme data installed beside it.\n"
              "exec '/r/Zurerur.exe' '/r'\n");
}

TEST_F(LauncherTest, ShellLauncherStartsTheProgramWithItsDirectoryWhateverThePathHolds) {
    const std::string nasty = "it's $(touch pwned) `touch pwned` \"q\" ; * \\ \nnew line";
    fs::create_directories(base_ / nasty);
    drives_.Assign('E', (base_ / nasty).string());
    EXPECT_TRUE(Install("E:\\Rhyme"));
    fs::path dir = base_ / nasty / "Rhyme";
    // The program is replaced by a script that writes its own path and its arguments, with a bar
    // after each, to a file beside the installation directory. A path split at a space would show
    // as extra pieces.
    WriteFileBytes(dir / "Zurerur.exe", "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > \"$1/../args\"\n");
    fs::permissions(dir / "Zurerur.exe", fs::perms(0755));
    EXPECT_NE(ModeOf(dir / kShellLauncherName) & S_IXUSR, 0u);

    // The launcher is started from another directory, so it has to find the program by its full
    // path. A command run from the path's text would leave pwned in base_, where the last check
    // looks.
    std::string command =
        "cd " + ShellQuoted(base_.string()) + " && " + ShellQuoted((dir / kShellLauncherName).string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(base_ / nasty / "args"), (dir / "Zurerur.exe").string() + "|" + dir.string() + "|");
    EXPECT_FALSE(fs::exists(base_ / "pwned"));
}

TEST_F(LauncherTest, ShellLauncherUsesTheInstalledProgramsSpelling) {
    fs::create_directories(home_ / "Rhyme");
    // The host tells capitals from small letters and DOS names do not. The script must name the
    // file as it is spelled on the disk, or the shell would not find it.
    WriteFileBytes(home_ / "Rhyme" / "ZURERUR.EXE", "");
    EXPECT_TRUE(Install("C:\\Rhyme"));
    std::string script = ReadFileBytes(home_ / "Rhyme" / kShellLauncherName);
    EXPECT_NE(script.find(ShellQuoted((home_ / "Rhyme" / "ZURERUR.EXE").string())), std::string::npos) << script;
}

TEST_F(LauncherTest, LauncherModesFollowTheUmask) {
    const mode_t saved = umask(0);
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        umask(mask);
        // Starting without the directory makes the modes come from newly created files. Umask 022
        // gives 0644 for the batch file and 0755 for the script.
        fs::remove_all(home_ / "Rhyme");
        EXPECT_TRUE(Install("C:\\Rhyme"));
        EXPECT_EQ(ModeOf(home_ / "Rhyme" / "Rhyme.bat"), 0666 & ~mask) << std::oct << mask;
        EXPECT_EQ(ModeOf(home_ / "Rhyme" / kShellLauncherName), 0777 & ~mask) << std::oct << mask;
    }
    umask(saved);
}

// A full disk (here the file-size limit) leaves no launcher cut short: the
// one there before stays, and no temporary file is left beside it.
TEST_F(LauncherTest, ALauncherThatCannotBeWrittenWholeLeavesTheFormerOne) {
    // With 0 not even the first byte can be written; with 20 a part of the 37-byte batch file
    // fits, so a launcher cut short would show up.
    for (rlim_t limit : {rlim_t{0}, rlim_t{20}}) {
        fs::remove_all(home_ / "Rhyme");
        fs::create_directories(home_ / "Rhyme");
        // The program must be there before the limit applies, since Install could not write its
        // content under it.
        WriteFileBytes(home_ / "Rhyme" / "Zurerur.exe", "#!/bin/sh\n");
        // The second round uses the same directory, which the first has just shown to hold nothing
        // but the program.
        for (bool before : {false, true}) {
            if (before) {
                WriteFileBytes(home_ / "Rhyme" / "Rhyme.bat", "former batch");
                WriteFileBytes(home_ / "Rhyme" / kShellLauncherName, "former launcher");
            }
            bool written = false;
            {
                const FileSizeLimit small(limit);
                ASSERT_TRUE(small.taken());
                written = Install("C:\\Rhyme");
            }

            EXPECT_FALSE(written) << limit;
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(home_ / "Rhyme")) names.push_back(entry.path().filename());
            // Byte order puts capitals before small letters, so zurerur comes last. Hidden names
            // are listed too, so a temporary file left behind would break the comparison.
            std::sort(names.begin(), names.end());
            const std::vector<std::string> expected =
                before ? std::vector<std::string>{"Rhyme.bat", "Zurerur.exe", "zurerur"}
                       : std::vector<std::string>{"Zurerur.exe"};
            EXPECT_EQ(names, expected) << limit;
            if (before) {
                EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / "Rhyme.bat"), "former batch");
                EXPECT_EQ(ReadFileBytes(home_ / "Rhyme" / kShellLauncherName), "former launcher");
            }
        }
    }
}

TEST_F(LauncherTest, ALauncherThatCannotBeWrittenFailsTheInstallation) {
    for (const char* blocker : {"Rhyme.bat", kShellLauncherName}) {
        fs::remove_all(home_ / "Rhyme");
        // A directory in the launcher's place cannot be replaced by a file. Blocking one name at a
        // time shows that either launcher alone is enough to fail the step.
        fs::create_directories(home_ / "Rhyme" / blocker);
        EXPECT_FALSE(Install("C:\\Rhyme")) << blocker;
    }
}

}  // namespace
}  // namespace install
