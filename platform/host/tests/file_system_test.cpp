/*
 * Tests path handling, directory listing and the current directory against real files in a scratch
 * directory. Path texts are checked without touching the disk, the rest by making entries and
 * comparing what the host calls report. The current directory belongs to the whole process, so the
 * tests that change it note it first, to be able to go back.
 */
#include "file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "permissions_bind.h"
#include "scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(FileSystem, PathsAsText) {
    struct Case {
        const char* path;
        const char* normal;
        const char* parent;
        const char* last;
    };
    // A ".." takes away the name before it. In "a/../../b" the first one cancels "a" and the
    // second has nothing left to cancel, so it stays in a relative path; at the root, as in "/..",
    // it is dropped.
    const Case cases[] = {
        {"/home/poet/verse", "/home/poet/verse", "/home/poet", "verse"},
        {"/home//poet/./verse/", "/home/poet/verse", "/home/poet", "verse"},
        {"/home/poet/../x/..", "/home", "/", "home"},
        {"/..", "/", "/", ""},
        {"/", "/", "/", "/"},
        {"a/../../b", "../b", "..", "b"},
        {"poem.rhy", "poem.rhy", ".", "poem.rhy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizePath(c.path), c.normal) << c.path;
        EXPECT_EQ(ParentPath(c.path), c.parent) << c.path;
        // An empty last skips the check; the row for "/" covers that normal form.
        if (*c.last) {
            EXPECT_EQ(LastComponent(NormalizePath(c.path)), c.last) << c.path;
        }
    }
    EXPECT_EQ(JoinPath("/home/poet", "a.rhy"), "/home/poet/a.rhy");
    EXPECT_EQ(JoinPath("/", "a.rhy"), "/a.rhy");
    EXPECT_EQ(JoinPath("/home/poet", "/tmp/b"), "/tmp/b") << "an absolute name stays";
}

TEST(FileSystem, ListsStatsAndChangesDirectory) {
    const ScratchDir scratch;
    const fs::path& dir = scratch.path();
    fs::create_directories(dir / "Sub");
    std::ofstream(dir / "Poem.Rhy") << "twelve bytes";
    fs::create_symlink(dir / "Sub", dir / "link");
    fs::create_symlink(dir / "missing", dir / "dangling");

    std::vector<DirEntry> entries;
    ASSERT_TRUE(ListDirectory(dir.string(), entries));
    // Sorting makes the indexes below hold whatever order the system lists in. Capitals sort
    // before small letters, so "Sub" comes before "dangling".
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    // Four means that "." and ".." are left out, and that a link is listed even when its target is
    // missing.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "Poem.Rhy");
    EXPECT_FALSE(entries[0].isDirectory);
    EXPECT_EQ(entries[0].size, 12u);
    EXPECT_GT(entries[0].modified, 0);
    EXPECT_EQ(entries[1].name, "Sub");
    EXPECT_TRUE(entries[1].isDirectory);
    EXPECT_EQ(entries[2].name, "dangling");
    EXPECT_FALSE(entries[2].isDirectory);
    EXPECT_TRUE(entries[3].isDirectory) << "a link to a directory counts as one";
    std::string why;
    EXPECT_FALSE(ListDirectory((dir / "none").string(), entries, &why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(StatPath((dir / "none").string()));
    EXPECT_TRUE(IsDirectory((dir / "Sub").string()));

    const std::string before = CurrentDirectory();
    std::string reason;
    EXPECT_FALSE(ChangeDirectory((dir / "Poem.Rhy").string(), &reason));
    EXPECT_EQ(reason, "Not a directory");
    EXPECT_EQ(CurrentDirectory(), before);
    ASSERT_TRUE(ChangeDirectory((dir / "Sub").string()));
    // The scratch path may itself lead through a link, so the expected path is resolved first.
    EXPECT_EQ(fs::path(CurrentDirectory()), fs::canonical(dir / "Sub"));
    ASSERT_TRUE(ChangeDirectory(before));
}

bool SystemTellsCurrentDirectory() {
    // With no buffer and size 0 the C library allocates what the path needs, so a null result does
    // not mean that a buffer was too small.
    char* cwd = ::getcwd(nullptr, 0);
    std::free(cwd);
    return cwd != nullptr;
}

TEST(FileSystem, WhereTheSystemCannotTellTheCurrentDirectoryTheLastOneKnownStands) {
    ScratchDir dir;
    const std::string before = CurrentDirectory();
    const std::string base = fs::canonical(dir.path()).string();

    // Removed from outside while the program is in it.
    fs::create_directory(base + "/gone");
    ASSERT_TRUE(ChangeDirectory(base + "/gone"));
    fs::remove(base + "/gone");
    // Without this the next check could pass merely because the system still knew the path.
    ASSERT_FALSE(SystemTellsCurrentDirectory());
    EXPECT_EQ(CurrentDirectory(), base + "/gone");
    RememberCurrentDirectory();
    EXPECT_EQ(CurrentDirectory(), "") << "a program started there knows none";
    ASSERT_TRUE(ChangeDirectory(base));
    EXPECT_EQ(CurrentDirectory(), base);

    // A path longer than PATH_MAX, entered a level at a time as a shell
    // does, below a directory that cannot be read: the system cannot tell
    // it from the last level on.
    const PermissionsBind bind;
    fs::create_directory(base + "/locked");
    std::string deep = base + "/locked";
    ASSERT_TRUE(ChangeDirectory("locked"));
    // 22 levels of 202 bytes with their slashes make 4444, above Linux's PATH_MAX of 4096, while
    // each name stays below the limit of 255.
    const std::string level(201, 'd');
    for (int i = 0; i < 22; ++i) {
        ASSERT_EQ(::mkdir(level.c_str(), 0700), 0);
        // Write and execute permission still let paths pass through the directory; only listing it
        // is refused.
        if (i == 21) fs::permissions(base + "/locked", fs::perms::owner_write | fs::perms::owner_exec);
        ASSERT_TRUE(ChangeDirectory(level));
        deep += "/" + level;
    }
    if (SystemTellsCurrentDirectory()) GTEST_SKIP() << "this system tells the deep directory";
    EXPECT_EQ(CurrentDirectory(), deep) << "entered by name from the one known";
    RememberCurrentDirectory();
    EXPECT_EQ(CurrentDirectory(), "") << "a program started there knows none";
    ASSERT_TRUE(ChangeDirectory(before));
    EXPECT_EQ(CurrentDirectory(), before);
}

}  // namespace
}  // namespace host
