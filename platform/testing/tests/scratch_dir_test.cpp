// The scratch directory asked for in a base of the caller's choice: made there
// where it can be, else in the temporary directory, and removed when done.
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(ScratchDir, IsMadeInTheBaseAskedFor) {
    const ScratchDir base;
    fs::path made;
    {
        const ScratchDir dir(base.path());
        made = dir.path();
        EXPECT_EQ(made.parent_path(), base.path());
        EXPECT_TRUE(fs::is_directory(made));
    }
    EXPECT_FALSE(fs::exists(made));
}

TEST(ScratchDir, FallsBackToTheTemporaryDirectoryWhereTheBaseTakesNoDirectory) {
    const ScratchDir outer;
    const fs::path file = outer / "a-file";
    std::ofstream(file) << "not a folder";
    for (const fs::path& base : {outer / "missing", file}) {
        const ScratchDir dir(base);
        EXPECT_EQ(dir.path().parent_path(), fs::temp_directory_path()) << base;
        EXPECT_TRUE(fs::is_directory(dir.path())) << base;
    }
}

}  // namespace
