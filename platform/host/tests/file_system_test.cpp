/*
 * Checks path handling in two parts: functions that work on the text of a path alone, with a table
 * of cases, and functions that ask the system, on a scratch directory holding a file, a directory
 * and two links. Failures are checked by the reason text they hand back.
 */
#include "file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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
    // "/home/poet/../x/.." loses poet, then x, and leaves "/home". In "a/../../b" the first ".."
    // cancels a, while the second has nothing left to cancel and stays, giving "../b". At the root
    // ".." goes nowhere, so "/.." is "/", its own parent.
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
        // An empty last means the row does not check it.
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
    // A directory is listed in no fixed order, so sort before using indexes. Bytes are compared,
    // which puts capitals first: Poem.Rhy, Sub, dangling, link. The count of 4 also shows that "."
    // and ".." are left out.
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "Poem.Rhy");
    EXPECT_FALSE(entries[0].isDirectory);
    EXPECT_EQ(entries[0].size, 12u);
    EXPECT_GT(entries[0].modified, 0);
    EXPECT_EQ(entries[1].name, "Sub");
    EXPECT_TRUE(entries[1].isDirectory);
    // A link whose target is missing is still listed, as something other than a directory.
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
    EXPECT_EQ(fs::path(CurrentDirectory()), fs::canonical(dir / "Sub"));
    // The current directory belongs to the whole process; go back, or later tests would start in a
    // directory of this test.
    ASSERT_TRUE(ChangeDirectory(before));
}

}  // namespace
}  // namespace host
