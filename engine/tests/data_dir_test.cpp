#include <gtest/gtest.h>

#include "rhyme_engine.h"

namespace {

struct DataDirCase {
    std::string given;
    std::string expected;  // in both the caller's string and DataDir
};

TEST(SetDataDir, EndsANonEmptyDirectoryInTheSeparator) {
    const std::string longDir = "/" + std::string(150, 'd');
    const DataDirCase cases[] = {
        {"rhyme", "rhyme/"},
        {"/usr/share/rhyme/", "/usr/share/rhyme/"},
        {"", ""},
        {"/", "/"},
        {"a b", "a b/"},
        // Longer than the 80 characters of the original limit: kept whole,
        // since a cut path would name another directory.
        {longDir, longDir + "/"},
    };
    for (const DataDirCase& c : cases) {
        RhymeEngine engine;
        std::string dir = c.given;
        engine.SetDataDir(dir);
        EXPECT_EQ(dir, c.expected) << "given \"" << c.given << "\"";
        EXPECT_EQ(engine.DataDir(), c.expected) << "given \"" << c.given << "\"";
    }
}

TEST(SetDataDir, SecondCallWithTheAcceptedValueChangesNothing) {
    RhymeEngine engine;
    std::string dir = "data";
    engine.SetDataDir(dir);
    engine.SetDataDir(dir);
    EXPECT_EQ(dir, "data/");
    EXPECT_EQ(engine.DataDir(), "data/");
}

}  // namespace
