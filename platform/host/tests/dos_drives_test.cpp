/*
 * Checks how DOS paths are mapped to host paths, on real directories made anew for each test:
 * floppy stands for drive A and home for drive C. The tests assign roots, pick a start drive from
 * a host directory, then compare what HostPath and CurrentDirectory give. Names are looked up
 * regardless of case, so they need a host file system that tells cases apart.
 */
#include "dos_drives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

class DosDrivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = scratch_.path();
        fs::create_directories(base_ / "floppy" / "DIST");
        fs::create_directories(base_ / "home" / "Poems");
        std::ofstream(base_ / "floppy" / "DIST" / "ZURERUR.EXE") << "x";
        // The directories must exist by now, as canonical throws for a missing path. Its result
        // has no trailing slash, so the tests can append "/DIST" or "/Poems" to it.
        floppy_ = fs::canonical(base_ / "floppy").string();
        home_ = fs::canonical(base_ / "home").string();
    }

    DosDrives Drives() const {
        DosDrives drives;
        drives.Assign('A', floppy_);
        drives.Assign('C', home_);
        return drives;
    }

    ScratchDir scratch_;
    fs::path base_;
    std::string floppy_, home_;
};

TEST_F(DosDrivesTest, DrivesFromTheEnvironment) {
    std::map<std::string, std::string> variables = {
        {"RHYME_DRIVE_b", floppy_ + "/DIST"}, {"RHYME_DRIVE_C", home_ + "/Poems"}, {"RHYME_DRIVE_D", ""}};
    // Like getenv, this gives null for an unset variable, which differs from the empty text of
    // RHYME_DRIVE_D: null lets a default apply, empty means no drive.
    auto environment = [&](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
    DosDrives drives = DosDrives::FromEnvironment(environment, floppy_, home_);
    EXPECT_TRUE(drives.HasDrive('A')) << "unset, A is the program's directory";
    EXPECT_TRUE(drives.HasDrive('b')) << "either case of the variable's letter";
    EXPECT_FALSE(drives.HasDrive('D')) << "set but empty";
    EXPECT_FALSE(drives.HasDrive('E'));
    EXPECT_EQ(*drives.HostPath("B:\\zurerur.exe"), floppy_ + "/DIST/ZURERUR.EXE");
    EXPECT_EQ(*drives.HostPath("C:\\"), home_ + "/Poems") << "the variable wins over the default";
    EXPECT_EQ(*drives.HostPath("A:\\"), floppy_);

    DosDrives defaults = DosDrives::FromEnvironment([](const char*) { return nullptr; }, floppy_, home_);
    EXPECT_EQ(*defaults.HostPath("c:\\poems"), home_ + "/Poems");
    for (char letter : std::string("BDEZ")) EXPECT_FALSE(defaults.HasDrive(letter)) << letter;
}

TEST_F(DosDrivesTest, StartDriveIsTheLongestMatchingRoot) {
    DosDrives drives = Drives();
    drives.Assign('B', floppy_ + "/DIST");
    drives.StartIn(floppy_ + "/DIST");
    EXPECT_EQ(drives.CurrentDirectory(), "B:\\");
    drives.StartIn(floppy_);
    EXPECT_EQ(drives.CurrentDirectory(), "A:\\");
    drives.StartIn(home_ + "/Poems/");
    EXPECT_EQ(drives.CurrentDirectory(), "C:\\Poems");
    EXPECT_EQ(drives.CurrentHostDirectory(), home_ + "/Poems");
    // This directory holds both roots but lies under neither, so no drive becomes current and the
    // earlier C:\Poems is dropped.
    drives.StartIn(base_.string());
    EXPECT_EQ(drives.CurrentDirectory(), "");
    EXPECT_EQ(drives.CurrentHostDirectory(), "");
    EXPECT_FALSE(drives.HostPath("Rhyme.bat")) << "a bare name needs a current drive";

    DosDrives prefix;
    prefix.Assign('D', home_ + "/Po");  // no such directory: a prefix of the text only
    // The text "/Po" starts "/Poems", but a root matches whole components only; otherwise the
    // rest, "ems", would pass for a directory on D.
    prefix.StartIn(home_ + "/Poems");
    EXPECT_EQ(prefix.CurrentDirectory(), "");
}

TEST_F(DosDrivesTest, EachDriveKeepsItsOwnCurrentDirectory) {
    DosDrives drives = Drives();
    drives.StartIn(floppy_);
    ASSERT_TRUE(drives.ChangeDirectory("dist"));
    EXPECT_EQ(drives.CurrentDirectory(), "A:\\DIST") << "found regardless of case, shown as stored";
    ASSERT_TRUE(drives.ChangeDirectory("C:\\Poems"));
    EXPECT_EQ(drives.CurrentDirectory(), "C:\\Poems") << "a drive letter makes the drive current";
    // No backslash follows the colon, so the name is looked up in A's own directory, still DIST
    // from the first change, although C is current.
    EXPECT_EQ(*drives.HostPath("A:zurerur.exe"), floppy_ + "/DIST/ZURERUR.EXE") << "A: keeps its directory";
    EXPECT_EQ(*drives.HostPath("\\new.txt"), home_ + "/new.txt");
    // From C:\Poems, ".." leads to the root, "x" is added, "." changes nothing and "y" is added.
    // Neither x nor y exists, which is no failure here.
    EXPECT_EQ(*drives.HostPath("..\\x\\.\\y"), home_ + "/x/y");
    EXPECT_FALSE(drives.HostPath("C:\\..")) << "nothing above a root";
    EXPECT_FALSE(drives.HostPath("a/b")) << "a slash can stand in no host name";
}

TEST_F(DosDrivesTest, ChangeDirectoryFailures) {
    DosDrives drives = Drives();
    drives.Assign('Q', (base_ / "missing").string());
    drives.StartIn(home_);
    // In order: a root that is missing, a drive not assigned, two characters that are no drive
    // letters, a name not found, a step above the root, and a file. Counted from 'A', the
    // backslash would be 27 and '1' would be -16, both outside 0 to 25. The paths on other drives
    // must not make those drives current either.
    for (const char* path : {"Q:\\", "X:\\", "\\:\\", "1:\\", "Nowhere", "C:\\..", "A:\\DIST\\ZURERUR.EXE"})
        EXPECT_FALSE(drives.ChangeDirectory(path)) << path;
    EXPECT_EQ(drives.CurrentDirectory(), "C:\\");
}

TEST_F(DosDrivesTest, AmongSpellingsThatDifferOnlyInCaseTheSmallestIsTaken) {
    DosDrives drives = Drives();
    drives.StartIn(home_);
    for (const char* name : {"go.txt", "Go.Txt", "GO.TXT"}) std::ofstream(home_ + "/" + name) << name;
    // None of the three is spelled exactly so, and the choice falls to byte order: 'O' (0x4F)
    // sorts before 'o' (0x6F), which puts GO.TXT first.
    EXPECT_EQ(*drives.HostPath("Go.txt"), home_ + "/GO.TXT");
    EXPECT_EQ(*drives.HostPath("go.txt"), home_ + "/go.txt") << "the spelling given comes first";
}

TEST_F(DosDrivesTest, NewComponentsAreCreatedAsTyped) {
    DosDrives drives = Drives();
    drives.StartIn(home_);
    EXPECT_TRUE(drives.MakeDirectory("Rhyme"));
    EXPECT_FALSE(drives.MakeDirectory("RHYME")) << "it exists, in another case";
    EXPECT_TRUE(fs::is_directory(home_ + "/Rhyme"));
    EXPECT_FALSE(fs::exists(home_ + "/RHYME"));
    ASSERT_TRUE(drives.ChangeDirectory("rhyme"));
    EXPECT_EQ(drives.CurrentDirectory(), "C:\\Rhyme");
    // Only the last component is new and keeps its typed spelling; the directory before it has the
    // spelling on disk, Rhyme, though it was entered as "rhyme".
    EXPECT_EQ(*drives.HostPath("Go.TXT"), home_ + "/Rhyme/Go.TXT");
}

}  // namespace
}  // namespace host
