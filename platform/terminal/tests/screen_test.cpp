#include <gtest/gtest.h>

#include "memory_terminal.h"
#include "screen.h"

namespace {

void Put(Screen& s, int x, int y, std::u32string_view text, Attr attr = 0x07) {
    for (char32_t ch : text) s.at(x++, y) = Cell{ch, attr};
}

}  // namespace

TEST(Screen, SendsEverythingFirstThenOnlyWhatChanged) {
    MemoryTerminal term({20, 3});
    Screen screen(term.size());
    Put(screen, 0, 0, U"hello");
    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), 60u);
    EXPECT_EQ(term.rowText(0), "hello               ");

    Put(screen, 1, 0, U"a");
    Put(screen, 10, 2, U"x", 0x1E);
    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), 62u);
    EXPECT_EQ(term.rowText(0), "hallo               ");
    EXPECT_EQ(term.attrAt(10, 2), 0x1E);

    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), 62u) << "an unchanged frame sends nothing";
}

TEST(Screen, ResendsAllAfterTheTerminalLostItsContent) {
    MemoryTerminal term({10, 2});
    Screen screen(term.size());
    screen.present(term);
    const auto before = term.cellsWritten();
    term.suspend();
    term.resume();
    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), before + 20);
}

TEST(Screen, NeverSplitsAWideCharacterFromItsTail) {
    MemoryTerminal term({10, 1});
    Screen screen(term.size());
    screen.at(2, 0) = Cell{U'\u65E5', 0x07};
    screen.at(3, 0) = Cell{Cell::kWideTail, 0x07};
    screen.present(term);
    const auto before = term.cellsWritten();
    screen.at(3, 0).attr = 0x70;  // only the tail changes
    screen.at(2, 0).attr = 0x70;
    screen.present(term);
    EXPECT_EQ(term.cellsWritten(), before + 2);
    EXPECT_EQ(term.rowText(0), "  \u65E5      ");
}
