#include <gtest/gtest.h>

#include "list_viewer.h"
#include "testing/test_program.h"
#include "window.h"

namespace {

// A window holding a list of 20 words, 5 rows high, with its scroll bar;
// it counts the items selected.
struct ListWindow : TWindow {
    ListWindow() : TWindow(TRect(0, 0, 20, 7), "List", wnNoNumber) {
        // The bar goes in first because the list's constructor takes a pointer to it. The window
        // owns both views; bar and list only point to them.
        bar = insert(std::make_unique<TScrollBar>(TRect(19, 1, 20, 6)));
        list = insert(std::make_unique<TListBox>(TRect(1, 1, 19, 6), bar));
        std::vector<std::string> words;
        for (int i = 0; i < 20; ++i) words.push_back("word" + std::to_string(i));
        list->newList(words);
    }
    void handleEvent(TEvent& e) override {
        TWindow::handleEvent(e);
        if (e.what == evBroadcast && e.message.command == cmListItemSelected) chosen.push_back(list->focused);
    }
    TScrollBar* bar;
    TListBox* list;
    std::vector<int> chosen;
};

struct ListTest : ::testing::Test {
    // The order of these members matters: the program needs the terminal, the window needs the
    // program's desktop, and list refers into the window.
    MemoryTerminal term{{40, 12}};
    TestProgram app{term};
    ListWindow* w = TProgram::deskTop->insert(std::make_unique<ListWindow>());
    TListBox& list = *w->list;
};

}  // namespace

TEST_F(ListTest, KeysMoveTheFocusAndKeepItInView) {
    struct Step {
        KeyCode key;
        int focused;
        int top;
    };
    // Each step starts where the last one ended. PgDn moves by 4, one less than the height: from 1
    // to 5, and top becomes 1 so that rows 1 to 5 show.
    const Step steps[] = {
        {kbDown, 1, 0},   {kbPgDn, 5, 1}, {kbEnd, 19, 15}, {kbUp, 18, 15},
        {kbPgUp, 14, 14}, {kbHome, 0, 0}, {kbUp, 0, 0},    {kbCtrlPgDn, 19, 15},
    };
    for (const Step& s : steps) {
        term.key(s.key);
        app.runUntilIdle();
        EXPECT_EQ(list.focused, s.focused) << s.key;
        EXPECT_EQ(list.topItem, s.top) << s.key;
        EXPECT_EQ(w->bar->value, s.focused) << "the scroll bar follows";
    }
    EXPECT_EQ(Rows(term, 2, 7, 1, 18),
              (std::vector<std::string>{" word15           ", " word16           ", " word17           ",
                                        " word18           ", " word19           "}));
    // The list starts on screen row 2, so item 19 with top 15 is on row 2 + 4 = 6.
    EXPECT_EQ(term.attrAt(2, 6), 0x2F) << "the focused item of the focused list";
    EXPECT_EQ(term.attrAt(2, 5), 0x30);
    term.type(" ");
    app.runUntilIdle();
    EXPECT_EQ(w->chosen, std::vector<int>{19}) << "Space selects";
}

TEST_F(ListTest, MouseClickDragWheelScrollBarAndDoubleClick) {
    term.click(5, 4);  // the third row
    app.runUntilIdle();
    EXPECT_EQ(list.focused, 2);
    // Dragging below the list scrolls it.
    term.advance(500).mouse(MouseAction::Down, 5, 4).mouse(MouseAction::Move, 5, 9).mouse(MouseAction::Up, 5, 9, 0);
    app.runUntilIdle();
    EXPECT_EQ(list.focused, 4) << "to the last row in view";
    term.mouse(MouseAction::WheelDown, 5, 4, 0);
    app.runUntilIdle();
    // One wheel step moves the focus by 3; item 7 is on the bottom row, so top is 7 - 4 = 3.
    EXPECT_EQ(list.focused, 7);
    EXPECT_EQ(list.topItem, 3);
    term.advance(500).click(19, 6);  // the scroll bar's down arrow
    app.runUntilIdle();
    EXPECT_EQ(list.focused, 8) << "the list follows its scroll bar";
    term.advance(500).doubleClick(5, 2);
    app.runUntilIdle();
    // Moving to 8 scrolled top to 4, the item double-clicked. Nothing else is in chosen, so the
    // earlier single clicks, drag and wheel step selected nothing.
    EXPECT_EQ(w->chosen, std::vector<int>{4}) << "the top row";
}

TEST_F(ListTest, AListWithNoRowsKeepsItsFocusedItemOnTop) {
    list.changeBounds(TRect(1, 1, 19, 1));
    for (const KeyCode key : {kbDown, kbPgDn, kbEnd, kbUp, kbHome}) {
        term.key(key);
        app.runUntilIdle();
        EXPECT_EQ(list.topItem, list.focused) << key;
    }
}

TEST_F(ListTest, EmptyListSaysSo) {
    list.newList({});
    app.runUntilIdle();
    EXPECT_EQ(term.text(1, 2, 10), " <empty>  ");
    term.key(kbDown).type(" ");
    app.runUntilIdle();
    // The focus stays at 0 even though no item has that index, and Space sends no broadcast.
    EXPECT_EQ(list.focused, 0);
    EXPECT_TRUE(w->chosen.empty());
}
