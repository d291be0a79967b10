/*
 * Checks windows on a desktop: their frames, their order, tiling, dragging, zooming and following
 * the terminal's size. Input is queued on an in-memory terminal, runUntilIdle handles it and
 * draws, and the test then compares bounds or rows of the screen. Bounds are relative to the
 * desktop, which begins at screen row 1, so a mouse row is one more than the desktop row it hits.
 * Right and bottom edges are exclusive.
 */
#include <gtest/gtest.h>

#include "testing/test_program.h"
#include "window.h"

namespace {

// A 40x12 terminal with a program on it, which leaves a desktop of 40x10 between the menu bar and
// the status line. The order of the members matters: app needs term, and desk needs the desktop
// that app's constructor makes.
struct Desk {
    MemoryTerminal term{{40, 12}};
    TestProgram app{term};
    TDeskTop& desk = *TProgram::deskTop;

    // The desktop takes ownership; the returned pointer is good until the window is closed. A
    // newly opened window stands in front and becomes current.
    TWindow* open(TRect r, std::string title, int16_t number, bool tileable = true) {
        auto w = std::make_unique<TWindow>(r, std::move(title), number);
        if (tileable) w->options |= ofTileable;
        return desk.insert(std::move(w));
    }
};

}  // namespace

TEST(Window, FrameShowsTitleNumberAndIconsOnlyWhileActive) {
    Desk d;
    d.open(TRect(0, 0, 24, 5), "Poem", 3);
    TWindow* front = d.open(TRect(10, 4, 34, 10), "Other", 4);
    d.app.runUntilIdle();
    // Screen row 1 is the desktop's first row.
    EXPECT_EQ(d.term.text(0, 1, 24), "┌──────── Poem ──3─────┐");
    EXPECT_EQ(d.term.text(10, 5, 24), "╔═[■]═══ Other ══4═[↑]═╗");
    // The last two cells are drawn with single lines: this is the corner by which the window is
    // resized.
    EXPECT_EQ(d.term.text(10, 10, 24), "╚═════════════════════─┘");
    EXPECT_EQ(d.term.attrAt(11, 5), 0x1F);
    // Column 13 is the square of the close icon, three cells from the window's left edge at 10.
    EXPECT_EQ(d.term.attrAt(13, 5), 0x1A) << "icons in their own colour";
    EXPECT_EQ(d.term.attrAt(1, 1), 0x17) << "a passive frame";
    // Column 34 is the first one right of the window, as its right edge is exclusive.
    EXPECT_EQ(d.term.attrAt(34, 6), 0x08) << "the active window casts a shadow";

    front->zoom();
    d.app.runUntilIdle();
    EXPECT_EQ(d.term.text(0, 1, 40), "╔═[■]═══════════ Other ══════════4═[↕]═╗");
    // The second zoom goes back to the bounds from before the first.
    front->zoom();
    EXPECT_EQ(front->getBounds(), TRect(10, 4, 34, 10));
}

TEST(Window, NextAndPreviousReachEveryVisibleWindow) {
    Desk d;
    d.open(TRect(0, 0, 20, 6), "A", 1);
    TWindow* hidden = d.open(TRect(0, 0, 20, 6), "H", 2);
    hidden->hide();
    d.open(TRect(0, 0, 20, 6), "B", 3);
    TWindow* c = d.open(TRect(0, 0, 20, 6), "C", 4);
    ASSERT_EQ(d.desk.current, c);

    std::string seen;
    // From front to back the windows stand C, B, H, A. Next brings up A, then B, since the hidden
    // H is passed over, and then C.
    for (int i = 0; i < 3; ++i) {
        TEvent next = TEvent::commandEvent(cmNext);
        d.desk.handleEvent(next);
        seen += static_cast<TWindow*>(d.desk.current)->title;
    }
    EXPECT_EQ(seen, "ABC") << "Next brings the back-most window to the front";
    seen.clear();
    // Now C, B and A stand front to back. Sending C back shows B, sending B back shows A, and
    // sending A back shows C.
    for (int i = 0; i < 3; ++i) {
        TEvent prev = TEvent::commandEvent(cmPrev);
        d.desk.handleEvent(prev);
        seen += static_cast<TWindow*>(d.desk.current)->title;
    }
    EXPECT_EQ(seen, "BAC") << "Previous sends the front window to the back";
    EXPECT_FALSE(hidden->getState(sfSelected));
}

TEST(Window, TileAndCascadeArrangeOnlyTileableVisibleWindows) {
    MemoryTerminal term({80, 25});
    TestProgram app(term);
    TDeskTop& desk = *TProgram::deskTop;
    auto open = [&](TRect r, bool tileable) {
        auto w = std::make_unique<TWindow>(r, "w", wnNoNumber);
        if (tileable) w->options |= ofTileable;
        return desk.insert(std::move(w));
    };
    TWindow* fixed = open(TRect(63, 0, 80, 23), false);
    TWindow* w1 = open(TRect(0, 16, 62, 23), true);
    TWindow* w2 = open(TRect(0, 0, 61, 14), true);
    const TRect area(0, 0, 61, 23);

    desk.tile(area);
    // Two windows share 23 rows: 23 / 2 = 11 for the first, and the last takes the remaining 12.
    EXPECT_EQ(w2->getBounds(), TRect(0, 0, 61, 11)) << "the front window first";
    EXPECT_EQ(w1->getBounds(), TRect(0, 11, 61, 23));
    EXPECT_EQ(fixed->getBounds(), TRect(63, 0, 80, 23));

    TWindow* w3 = open(TRect(5, 5, 30, 12), true);
    TWindow* w4 = open(TRect(5, 5, 30, 12), true);
    // Four windows make two columns of two, filled downwards from the front window. The 61 columns
    // split into 30 and 31, the 23 rows into 11 and 12.
    desk.tile(area);
    EXPECT_EQ(w4->getBounds(), TRect(0, 0, 30, 11));
    EXPECT_EQ(w3->getBounds(), TRect(0, 11, 30, 23));
    EXPECT_EQ(w2->getBounds(), TRect(30, 0, 61, 11));
    EXPECT_EQ(w1->getBounds(), TRect(30, 11, 61, 23));

    desk.cascade(area);
    EXPECT_EQ(w1->getBounds(), TRect(0, 0, 61, 23)) << "the back-most window at the corner";
    // Each window starts one cell further right and down than the one behind it. The front one of
    // four is three steps in, and all keep the area's bottom-right corner.
    EXPECT_EQ(w4->getBounds(), TRect(3, 3, 61, 23));
    EXPECT_EQ(fixed->getBounds(), TRect(63, 0, 80, 23));
}

TEST(Window, MovedByTitleResizedByCornerAndClosedByIcon) {
    Desk d;
    TWindow* w = d.open(TRect(2, 2, 22, 8), "Drag", 1);
    d.app.runUntilIdle();
    // Drag the title one row down and five columns right (screen = desktop + 1 row).
    d.term.mouse(MouseAction::Down, 10, 3).mouse(MouseAction::Move, 15, 4).mouse(MouseAction::Up, 15, 4, 0);
    d.app.runUntilIdle();
    // The title was grabbed at desktop (10, 2), 8 columns right of the window's corner. The
    // pointer ends at desktop (15, 3), so the corner lands at (7, 3) and the size stays 20x6.
    EXPECT_EQ(w->getBounds(), TRect(7, 3, 27, 9));
    // Grow by the bottom-right corner.
    d.term.mouse(MouseAction::Down, 26, 9).mouse(MouseAction::Move, 30, 10).mouse(MouseAction::Up, 30, 10, 0);
    d.app.runUntilIdle();
    // The corner went from desktop (26, 8) to (30, 9), so 20x6 becomes 24x7.
    EXPECT_EQ(w->getBounds(), TRect(7, 3, 31, 10));
    // A window is never moved above the desktop's top row, nor smaller than its minimum.
    d.term.mouse(MouseAction::Down, 20, 4).mouse(MouseAction::Move, 20, 0).mouse(MouseAction::Up, 20, 0, 0);
    d.term.mouse(MouseAction::Down, 30, 7).mouse(MouseAction::Move, 10, 2).mouse(MouseAction::Up, 10, 2, 0);
    d.app.runUntilIdle();
    // The first drag asks for row -1 and is stopped at 0. The second asks for a size of 4x2 and is
    // held at the minimum of 16x6.
    EXPECT_EQ(w->getBounds(), TRect(7, 0, 23, 6));

    // Column 9 is the window's left edge at 7 plus 2, the opening bracket of the icon, so the
    // bracket counts as part of it.
    d.term.click(9, 1);  // the close icon
    d.app.runUntilIdle();
    EXPECT_TRUE(d.desk.subviews().size() == 1) << "only the background is left";
}

TEST(Window, KeyboardSizeMoveAfterResizeCommand) {
    Desk d;
    TWindow* w = d.open(TRect(2, 2, 22, 8), "Keys", 1);
    d.app.runUntilIdle();
    d.app.putEvent(TEvent::commandEvent(cmResize));
    // Three plain arrows move the window from (2, 2) to (4, 3), Shift with Right widens it from 20
    // to 21, and Enter keeps the result.
    d.term.key(kbRight).key(kbRight).key(kbDown).key(kbRight, kbShift).key(kbEnter);
    d.app.runUntilIdle();
    EXPECT_EQ(w->getBounds(), TRect(4, 3, 25, 9));
    d.app.putEvent(TEvent::commandEvent(cmResize));
    d.term.key(kbLeft).key(kbEsc);
    d.app.runUntilIdle();
    EXPECT_EQ(w->getBounds(), TRect(4, 3, 25, 9)) << "Esc puts the window back";
}

TEST(Window, DesktopAndWindowsFollowTheTerminalSize) {
    Desk d;
    TWindow* w = d.open(TRect(0, 0, 20, 5), "Grow", 1);
    d.term.resize({80, 22});
    d.app.runUntilIdle();
    EXPECT_EQ(d.desk.getBounds(), TRect(0, 1, 80, 21));
    // The desktop doubles from 40x10 to 80x20, and the window doubles with it from 20x5 to 40x10.
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 40, 10)) << "in proportion to the desktop";
    EXPECT_EQ(d.term.rowText(21).size(), 80u);
}

TEST(Window, AfterAnyResizesWindowsLieInsideAndGrowBackToTheirPlaces) {
    // Windows laid out as a program lays out its own: one growing to the
    // right and down, one along the bottom, one along the right edge, one
    // in proportion to the desktop, and a centred one.
    struct Layout {
        Desk d;
        std::vector<TWindow*> windows;
        Layout() {
            auto open = [&](TRect r, uint8_t grow) {
                TWindow* w = d.open(r, "W", static_cast<int16_t>(windows.size() + 1));
                w->growMode = grow;
                windows.push_back(w);
            };
            open(TRect(0, 0, 20, 6), gfGrowHiX | gfGrowHiY);
            open(TRect(0, 4, 21, 10), gfGrowLoY | gfGrowHiX | gfGrowHiY);
            open(TRect(24, 0, 40, 10), gfGrowLoX | gfGrowHiX | gfGrowHiY);
            open(TRect(5, 2, 25, 8), gfGrowAll | gfGrowRel);
            // And a dialog in the middle.
            auto dialog = std::make_unique<TWindow>(TRect(0, 0, 24, 7), "D", 5);
            dialog->options |= ofCentered;
            // With no grow flags its place comes from centring alone: 24 columns in 40 start at
            // (40 - 24) / 2 = 8.
            dialog->growMode = 0;
            windows.push_back(d.desk.insert(std::move(dialog)));
        }
        void resize(TerminalSize size) {
            d.term.resize(size);
            d.app.runUntilIdle();
        }
    };
    // Each sequence passes through a size with less room than the 16x6 minimum of a window. If a
    // resize started from the squeezed result of the one before, the first place would be lost and
    // the comparison below would fail.
    const std::vector<std::vector<TerminalSize>> sequences = {
        {{1, 1}, {40, 12}},
        {{10, 3}, {40, 12}},
        {{20, 5}, {40, 12}},
        {{1, 1}, {100, 30}},
        {{10, 3}, {1, 1}, {20, 5}, {60, 20}},
        {{100, 30}, {16, 6}, {40, 12}},
        {{39, 11}, {38, 10}, {37, 9}, {17, 7}, {80, 25}},
    };
    for (const std::vector<TerminalSize>& sequence : sequences) {
        // A fresh layout for each sequence, so no earlier resize has a say in the result.
        Layout resized;
        for (const TerminalSize size : sequence) {
            SCOPED_TRACE(testing::Message() << "resized to " << size.width << "x" << size.height);
            resized.resize(size);
            for (TWindow* w : resized.windows)
                EXPECT_TRUE(LiesInsideItsOwner(*w))
                    << "window " << w->number << " at " << testing::PrintToString(w->getBounds());
        }
        // As if the terminal had gone straight to the last size.
        Layout direct;
        // When the last size is the starting 40x12, direct stays as it was laid out, so the
        // resized windows must be back at their first places.
        if (sequence.back() != TerminalSize{40, 12}) direct.resize(sequence.back());
        for (std::size_t i = 0; i < direct.windows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "window " << i + 1 << " after " << sequence.size() << " resizes to "
                                            << sequence.back().width << "x" << sequence.back().height);
            EXPECT_EQ(resized.windows[i]->getBounds(), direct.windows[i]->getBounds());
        }
    }
}

TEST(Window, AZoomedWindowUnzoomsToItsPlaceAtTheNewSize) {
    // Each Desk keeps the reference to its own desktop that it took when built, so the loops below
    // go through d and not through TProgram::deskTop.
    Desk zoomed, plain;
    for (Desk* d : {&zoomed, &plain}) {
        TWindow* w = d->open(TRect(0, 4, 21, 10), "W", 1);
        w->growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    }
    TWindow* w = dynamic_cast<TWindow*>(zoomed.desk.current);
    ASSERT_NE(w, nullptr);
    w->zoom();
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 40, 10));
    for (Desk* d : {&zoomed, &plain}) {
        d->term.resize({20, 8}).resize({60, 20});
        d->app.runUntilIdle();
    }
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 60, 18)) << "a zoomed window fills the desktop at every size";
    w->zoom();
    // The window in plain went through the same sizes without a zoom, so the zoom must have left
    // no trace.
    EXPECT_EQ(w->getBounds(), plain.desk.current->getBounds());
    // From 40x10 to 60x18 the desktop gains 20 columns and 8 rows. The right edge goes from 21 to
    // 41, the top from 4 to 12 and the bottom from 10 to 18.
    EXPECT_EQ(w->getBounds(), TRect(0, 12, 41, 18));
}

TEST(Window, InputRunningOutEndsADragByMouseOrKeyboard) {
    Desk d;
    TWindow* w = d.open(TRect(2, 2, 22, 8), "Drag", 1);
    // No Up event is queued, so the drag loop has to end when it finds no more input.
    d.term.mouse(MouseAction::Down, 10, 3).mouse(MouseAction::Move, 12, 4);
    d.app.runUntilIdle();
    EXPECT_EQ(w->getBounds(), TRect(4, 3, 24, 9)) << "moved as far as the mouse went";
    d.app.putEvent(TEvent::commandEvent(cmResize));
    d.term.key(kbRight);
    d.app.runUntilIdle();
    // One step right without Enter or Esc: the end of input keeps the window where the key brought
    // it.
    EXPECT_EQ(w->getBounds(), TRect(5, 3, 25, 9));
}

TEST(Window, ATitleTooWideKeepsItsEnd) {
    MemoryTerminal term{{40, 12}};
    TestProgram app{term};
    TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(0, 0, 30, 6), "/home/writer/poems/winter.rhy", 1));
    app.runUntilIdle();
    // Of the title's 29 characters the last 15 stay behind an ellipsis: 6 cells of frame and icon,
    // 16 of title and 8 for the number and the zoom icon fill the 30 columns.
    EXPECT_EQ(term.text(0, 1, 30), "╔═[■] …oems/winter.rhy 1═[↑]═╗");
}
