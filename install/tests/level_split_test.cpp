/*
 * Checks how a DOS path is cut into directory levels: at most five, of at most eight characters
 * each, with characters that IsLevelChar refuses dropped.
 */
#include "level_split.h"

#include <gtest/gtest.h>

namespace install {
namespace {

TEST(SplitLevelsTest, Cases) {
    struct Case {
        const char* path;
        int count;
        Levels levels;
    };
    // An empty level counts in the middle but not at the end. After the fifth level further
    // backslashes no longer divide, so e\f\g runs together as efg.
    const Case cases[] = {
        {"C:\\Rhyme", 1, {"Rhyme"}},
        {"C:\\Rhyme\\", 1, {"Rhyme"}},
        {"C:\\", 0, {}},
        {"C:", 0, {}},
        {"", 0, {}},
        {"C:\\VERYLONGNAME", 1, {"VERYLONG"}},
        {"C:\\RHYME.DIR", 1, {"RHYME.DI"}},
        {"C:\\Rhyme\\\\Sub", 3, {"Rhyme", "", "Sub"}},
        {"C:\\\\", 1, {"", ""}},
        {"C:\\a\\b\\c\\d\\e\\f\\g", 5, {"a", "b", "c", "d", "efg"}},
        {"C:\\a\\b\\c\\d\\eeeeee\\ffff", 5, {"a", "b", "c", "d", "eeeeeeff"}},
        {"C:\\My Rhymes", 1, {"MyRhymes"}},
        {"C:\\M\xC3\xBCsik\\x\x7f", 2, {"Msik", "x"}},
        {"C:\\Rhyme\\ ", 1, {"Rhyme"}},
        {"C:\\123456789\\x", 2, {"12345678", "x"}},
        {"D:RHYME", 0, {}},
        {"\\Rhyme\\Sub", 1, {"Sub"}},
    };
    for (const Case& c : cases) {
        Levels levels;
        // Unused entries must come back empty, even for an empty path.
        levels.fill("stale");
        EXPECT_EQ(SplitLevels(c.path, levels), c.count) << c.path;
        EXPECT_EQ(levels, c.levels) << c.path;
    }
}

TEST(SplitLevelsTest, LevelCharacters) {
    EXPECT_FALSE(IsLevelChar(' '));
    EXPECT_TRUE(IsLevelChar('!'));
    // The accepted range runs from ! to ~, less the backslash that separates levels.
    EXPECT_TRUE(IsLevelChar('~'));
    EXPECT_FALSE(IsLevelChar('\\'));
    EXPECT_FALSE(IsLevelChar(127));
    EXPECT_FALSE(IsLevelChar(200));
    EXPECT_FALSE(IsLevelChar('\t'));
}

}  // namespace
}  // namespace install
