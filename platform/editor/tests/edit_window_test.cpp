/*
 * Drives whole edit windows on a test terminal and checks what reaches the screen. A test sets up
 * an EditorScreen, loads a text or queues keys, and calls run() before it reads the terminal, so
 * that the rows show the finished state. The early tests compare rows, bounds and titles; the last
 * two count written cells and terminal scrolls, to hold redrawing to what really changed.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "scratch_dir.h"

TEST(EditWindow, FrameCarriesIndicatorAndScrollBarsWhileActive) {
    EditorScreen s;
    s.load("Roses are red,\r\nviolets are blue");
    s.term.key(kbDown).key(kbEnd);
    s.run();
    // The window's top row is terminal row 1, so its bottom row, 9 within the window, is terminal
    // row 10.
    EXPECT_EQ(s.term.rowText(1), "╔═[■]══════════ Untitled ════════1═[↕]═╗");
    EXPECT_EQ(s.term.rowText(3), "║violets are blue                      ■");
    // "violets are blue" has 16 characters, so End puts the cursor at column 16, which the
    // indicator shows as 17.
    EXPECT_EQ(s.term.rowText(10), "╚══════ 2:17 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘")
        << "the colon stands in the indicator's eighth column";
    EXPECT_EQ(s.term.text(39, 2, 1) + s.term.text(39, 9, 1), "▲▼");

    s.term.type("!");
    s.run();
    EXPECT_EQ(s.term.rowText(10), "╚═☼════ 2:18 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘") << "☼ marks a modified text";
    s.window->setState(sfDragging, true);
    s.run();
    EXPECT_EQ(s.term.rowText(10), "└─☼──── 2:18 ─────◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘") << "single lines while dragged";
    s.window->setState(sfDragging, false);

    // Behind another window the parts are hidden and the frame is plain.
    s.window->locate(TRect(0, 0, 20, 10));
    // The new window becomes the active one, which leaves the first, now 20 wide, in the
    // background.
    TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(20, 0, 40, 10), "", 2));
    s.run();
    EXPECT_EQ(s.term.text(0, 10, 20), "└──────────────────┘");
    EXPECT_EQ(s.term.text(19, 5, 1), "│");
    EXPECT_EQ(s.term.text(20, 10, 20), "╚══════ 1:1 ══════─┘") << "too narrow for a horizontal bar";
}

TEST(EditWindow, PartsKeepTheirPlacesOnTheFrame) {
    EditorScreen s;
    auto bounds = [](TView* v) { return v->getBounds(); };
    // The bar runs from column 18 to two before the window's right edge: 40 - 2 = 38 here, 30 - 2
    // = 28 after the resize below. The indicator keeps its 14 cells at either width.
    EXPECT_EQ(bounds(s.window->hScrollBar), TRect(18, 9, 38, 10));
    EXPECT_EQ(bounds(s.window->vScrollBar), TRect(39, 1, 40, 9));
    EXPECT_EQ(bounds(s.window->indicator), TRect(2, 9, 16, 10));
    EXPECT_EQ(bounds(&s.ed), TRect(1, 1, 39, 9));
    s.window->locate(TRect(0, 0, 30, 8));
    EXPECT_EQ(bounds(s.window->hScrollBar), TRect(18, 7, 28, 8));
    EXPECT_EQ(bounds(s.window->vScrollBar), TRect(29, 1, 30, 7));
    EXPECT_EQ(bounds(s.window->indicator), TRect(2, 7, 16, 8));
    EXPECT_EQ(bounds(&s.ed), TRect(1, 1, 29, 7));
    // A window narrower than the bar's start (the Rhyme window is 17 wide)
    // gets an empty horizontal bar instead of a reversed one.
    s.window->locate(TRect(0, 0, 17, 10));
    // 17 - 2 = 15 would lie left of the start at 18, so both ends are 18.
    EXPECT_EQ(bounds(s.window->hScrollBar), TRect(18, 9, 18, 10));
    s.run();
    EXPECT_EQ(s.term.text(0, 10, 17), "╚══════ 1:1 ════┘");
}

TEST(EditWindow, GrowingBackShowsTheLineFromItsStartAgain) {
    EditorScreen s;
    s.load("The night is long and I am here\r\nsecond");
    s.term.key(kbEnd);
    s.run();
    // The cursor stands at column 31 after End, but a window 12 wide shows only 10 columns of
    // text.
    s.window->locate(TRect(0, 0, 12, 6));
    s.run();
    EXPECT_GT(s.ed.delta.x, 0) << "the narrow window scrolls to keep the cursor in view";
    s.window->locate(TRect(0, 0, 40, 10));
    s.run();
    // All 31 characters fit into 38 columns again, so a remaining offset would hide the line's
    // start for no reason.
    EXPECT_EQ(s.ed.delta.x, 0);
    EXPECT_EQ(s.term.rowText(2), "║The night is long and I am here       ▲");
}

TEST(EditWindow, TitleFollowsTheEditor) {
    const ScratchDir dir;
    const std::string name = (dir.path() / "poem.rhy").string();  // a new file: nothing to load
    EditorScreen s(name);
    EXPECT_EQ(s.window->getTitle(80), name);
    // The title is worked out on each call: without a name it is "Untitled", and being the
    // clipboard takes precedence over that.
    s.ed.fileName.clear();
    EXPECT_EQ(s.window->getTitle(80), "Untitled");
    TEditor::clipboard = &s.ed;
    EXPECT_EQ(s.window->getTitle(80), "Clipboard");
    s.run();
    EXPECT_EQ(s.term.rowText(1), "╔═[■]═════════ Clipboard ════════1═[↕]═╗");
    EXPECT_NE(message(s.window, evBroadcast, cmUpdateTitle, nullptr), nullptr) << "the window takes cmUpdateTitle";
}

// What a keystroke sends to the terminal depends on what changes on the
// screen, not on how long the text is.
TEST(EditWindow, KeystrokesWriteTheSameCellsWhateverTheTextLength) {
    // Runs the same six keys on a text of about textLength bytes and returns the cells each one
    // wrote, in the order of the calls below.
    auto cellsFor = [](std::size_t textLength) {
        EditorScreen s;
        std::string text;
        // A line with a four-digit number takes 24 bytes, so the 40 held back keep the text below
        // textLength.
        for (int n = 1; text.size() + 40 < textLength; ++n) text += "Line " + std::to_string(n) + " of the verse\r\n";
        s.load(text);
        s.term.key(kbDown).key(kbDown);
        // Draws the first frame before counting, so that its cells are not charged to the first
        // key.
        s.run();
        std::vector<uint64_t> cells;
        auto measure = [&](auto keys) {
            const uint64_t before = s.term.cellsWritten();
            keys();
            // Each key gets a run of its own; otherwise several changes would merge into one
            // count.
            s.run();
            cells.push_back(s.term.cellsWritten() - before);
        };
        measure([&] { s.term.type("x"); });
        measure([&] { s.term.key(kbBack); });
        measure([&] { s.term.key(kbDown); });
        measure([&] { s.term.key(kbRight); });
        measure([&] { s.term.key(kbEnter); });
        measure([&] { s.term.key(kbPgDn); });
        return cells;
    };
    std::vector<uint64_t> small = cellsFor(2000);
    // The 100 bytes left free give the typed character and the new line room below the size limit.
    std::vector<uint64_t> large = cellsFor(kMaxTextSize - 100);
    // Only the scroll bar's thumb stands elsewhere after a page.
    EXPECT_LE(large.back(), small.back() + 2);
    // The page-down count, checked above with its allowance of two cells, is taken off so that the
    // other five must match exactly.
    small.pop_back();
    large.pop_back();
    EXPECT_EQ(large, small);
    // 38 is the width of the text area in a 40-column window, 14 that of the indicator.
    EXPECT_LE(small[0], 38u + 14u) << "the rest of one row and the indicator";
    EXPECT_LE(small[2], 14u) << "a cursor move rewrites the indicator only";
}

// Lines that only move up or down are scrolled by the terminal: when the
// view scrolls, and below a line that is split or joined.
TEST(EditWindow, LinesThatOnlyMovedAreScrolledByTheTerminal) {
    std::string text;
    for (int n = 0; n < 30; ++n) {
        // Each line starts seven letters further on than the one above, so neighbouring lines
        // differ in every column and rewriting a shifted row would show in the cell count.
        for (int k = 0; k < 30; ++k) text += static_cast<char>('a' + (n * 7 + k) % 26);
        text += "\r\n";
    }
    struct Case {
        const char* what;
        int downs, ups;  // before the key
        KeyCode key;
        TerminalRect moved;
        int lines;
    };
    // The text area in terminal coordinates: 38 columns and 8 rows, with the right and bottom
    // edges exclusive.
    const TerminalRect view{1, 2, 39, 10};
    const Case cases[] = {
        {"down past the bottom", 7, 0, kbDown, view, -1},
        {"up past the top", 10, 7, kbUp, view, 1},
        {"a line split", 3, 0, kbEnter, {1, 6, 39, 10}, 1},
        {"a line joined", 3, 0, kbBack, {1, 5, 39, 10}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorScreen s;
        s.load(text);
        for (int i = 0; i < c.downs; ++i) s.term.key(kbDown);
        for (int i = 0; i < c.ups; ++i) s.term.key(kbUp);
        s.run();
        const std::size_t scrolled = s.term.scrolls().size();
        const uint64_t before = s.term.cellsWritten();
        s.term.key(c.key);
        s.run();
        // Must hold before back() is used below, as the list could otherwise be empty.
        ASSERT_EQ(s.term.scrolls().size(), scrolled + 1);
        EXPECT_EQ(s.term.scrolls().back().first, c.moved);
        EXPECT_EQ(s.term.scrolls().back().second, c.lines);
        // For one line this allows 38 + 14 + 38 = 90 cells, far below the 8 * 38 = 304 of the
        // whole text area.
        EXPECT_LE(s.term.cellsWritten() - before, 38u * std::abs(c.lines) + 14u + 38u)
            << "the rows that came in, the indicator, what the edit changed";
    }
}
