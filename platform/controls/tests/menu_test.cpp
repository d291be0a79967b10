/*
 * Feeds keys and mouse actions to an application with a menu bar and a status line, and checks
 * which commands come out and what the screen shows. Input is queued on the MemoryTerminal; run()
 * empties the command log, processes the queue and returns the commands that reached the program.
 * An open menu closes when the input runs out, so its picture is checked in a then() callback
 * queued behind the keys that open it. The set of disabled commands is shared by all views, so the
 * fixture sets it up and clears it again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "menu_bar.h"
#include "status_line.h"
#include "testing/test_program.h"
#include "window.h"

namespace {

enum : Command { cmOpen = 100, cmNew = 101, cmPrint = 85, cmShowClip = 105, cmHelpFile = 123, cmRhymeWord = 201 };

// The tildes enclose the hot letter. A key code and its text are given separately: the code
// triggers the item, the text is only shown. The tests count key presses and screen rows from the
// order of the items, so a new or moved item changes their expectations.
std::vector<TMenuItem> WriterMenu() {
    return {
        SubMenu("  ~F~ile  ",
                {
                    MenuItem("~O~pen...", cmOpen, kbAltF2, "Alt-F2"),
                    MenuItem("~N~ew", cmNew),
                    MenuItem("~S~ave", cmSave, kbF9, "F9"),
                    MenuItem("Save ~a~s...", cmSaveAs),
                    MenuLine(),
                    MenuItem("~P~rint", cmPrint),
                    MenuItem("E~x~it", cmQuit, kbAltX, "Alt-X"),
                }),
        SubMenu("  ~E~dit  ",
                {
                    MenuItem("~U~ndo", cmUndo),
                    MenuLine(),
                    MenuItem("Cu~t~", cmCut, kbShiftDel, "Shift-Del"),
                    MenuItem("~S~how clipboard", cmShowClip),
                }),
        SubMenu("  ~W~indows  ",
                {
                    MenuItem("~Z~oom", cmZoom, kbF8, "F8"),
                    MenuItem("~C~lose", cmClose, kbAltF3, "Alt-F3"),
                }),
    };
}

// The range 0 to 0xFFFF makes this one definition serve every help context.
std::vector<TStatusDef> WriterStatus() {
    return {{0,
             0xFFFF,
             {
                 {"  ~F1~ Help", kbF1, cmHelpFile},
                 {" ~F4~ Rhyme ", kbF4, cmRhymeWord},
                 {" ~F10~ Menu", kbF10, cmMenu},
                 {"", kbCtrlF5, cmResize},
             }}};
}

// A program with the menu and status line above that notes every command
// that reaches it.
class MenuProgram : public TApplication {
public:
    // initViews() has to be called from this class's constructor: during the base constructor the
    // virtual calls would not yet reach the overrides of initMenuBar and initStatusLine below.
    explicit MenuProgram(MemoryTerminal& terminal) : TApplication(terminal) { initViews(); }

    std::unique_ptr<TView> initMenuBar(const TRect& r) override {
        return std::make_unique<TMenuBar>(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1), WriterMenu());
    }
    std::unique_ptr<TView> initStatusLine(const TRect& r) override {
        // The line takes the last row of r, row 15 on the fixture's 16-row terminal; the menu bar
        // takes row 0.
        return std::make_unique<TStatusLine>(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y), WriterStatus());
    }
    void handleEvent(TEvent& event) override {
        // The base class goes first and uses up the commands it knows; what is still a command
        // afterwards is noted and cleared. With no window on the desktop, cmZoom and cmClose get
        // this far too.
        TApplication::handleEvent(event);
        if (event.what == evCommand) {
            commands.push_back(event.message.command);
            clearEvent(event);
        }
    }

    std::vector<Command> commands;
};

struct MenuTest : ::testing::Test {
    // The program is already built when this body runs. Emptying the set first leaves exactly
    // Save, Undo and Cut disabled, whatever ran before.
    MenuTest() {
        TView::setDisabledCommands({});
        TView::disableCommands({cmSave, cmUndo, cmCut});
    }
    // The set is static and outlives the fixture, so it must not be left changed for other tests.
    ~MenuTest() override { TView::setDisabledCommands({}); }

    // Returns a copy, which a later run() does not alter. Input queued since the last run is
    // processed here, not when it is queued.
    std::vector<Command> run() {
        app.commands.clear();
        app.runUntilIdle();
        return app.commands;
    }

    // Declared before app, which holds on to it, and so destroyed after it.
    MemoryTerminal term{{60, 16}};
    MenuProgram app{term};
};

using Commands = std::vector<Command>;

}  // namespace

TEST_F(MenuTest, PullDownShowsKeyTextsSeparatorAndDimDisabledItems) {
    term.key(kbAltF);
    // Only queued here; it runs inside run() below, once Alt-F has opened the box. Rendering comes
    // first because the checks read the terminal's cells.
    term.then([&] {
        app.render();
        EXPECT_EQ(Rows(term, 0, 10, 0, 30), (std::vector<std::string>{
                                                "    File      Edit      Window",
                                                "░┌──────────────────┐░░░░░░░░░",
                                                "░│ Open...   Alt-F2 │░░░░░░░░░",
                                                "░│ New              │░░░░░░░░░",
                                                "░│ Save          F9 │░░░░░░░░░",
                                                "░│ Save as...       │░░░░░░░░░",
                                                "░├──────────────────┤░░░░░░░░░",
                                                "░│ Print            │░░░░░░░░░",
                                                "░│ Exit       Alt-X │░░░░░░░░░",
                                                "░└──────────────────┘░░░░░░░░░",
                                            }))
            << term.dump();
        // The high digit of an attribute is the background, the low one the text: 0x24 is red on
        // green, 0x78 dark grey on light grey. The box covers columns 1 to 20, so column 3 holds
        // the first letter of an item, column 4 its second and column 21 the shadow.
        EXPECT_EQ(term.attrAt(4, 0), 0x24) << "the open title in green with a red hot letter";
        EXPECT_EQ(term.attrAt(14, 0), 0x74) << "other hot letters red on grey";
        EXPECT_EQ(term.attrAt(4, 2), 0x20) << "the first item highlighted";
        EXPECT_EQ(term.attrAt(3, 3), 0x74);
        EXPECT_EQ(term.attrAt(4, 3), 0x70);
        EXPECT_EQ(term.attrAt(3, 4), 0x78) << "a disabled item is dim, its hot letter too";
        EXPECT_EQ(term.attrAt(21, 4), 0x08) << "the box casts a shadow";
        // One Esc closes the box, the other leaves the bar.
        term.key(kbEsc).key(kbEsc);
    });
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(term.text(1, 1, 10), "░░░░░░░░░░") << "closed";
}

TEST_F(MenuTest, KeyboardMovesPassOverDisabledItemsAndChoose) {
    // Down from Open skips nothing; Up from Open wraps to Exit.
    term.key(kbAltF).key(kbDown).key(kbEnter);
    EXPECT_EQ(run(), Commands{cmNew});
    // The first Down reaches New and the second goes on to Save as.
    term.key(kbAltF).key(kbDown).key(kbDown).key(kbEnter);
    EXPECT_EQ(run(), Commands{cmSaveAs}) << "Save is disabled and passed over";
    term.key(kbAltF).key(kbUp).key(kbUp).key(kbEnter);
    EXPECT_EQ(run(), Commands{cmPrint}) << "wraps, and passes over the separator";
    // Show clipboard is the only enabled item in this box, so both End and Home stop there.
    term.key(kbAltE).key(kbEnd).key(kbHome).key(kbEnter);
    EXPECT_EQ(run(), Commands{cmShowClip}) << "Undo and Cut are disabled";
    // F10 only highlights the first title; Right moves, Down opens.
    term.key(kbF10).key(kbRight).key(kbRight).key(kbDown).key(kbEnter);
    // Two Rights lead from File to Windows, whose box opens with Zoom highlighted.
    EXPECT_EQ(run(), Commands{cmZoom});
    // Left and Right move between open pull-downs, wrapping around.
    term.key(kbAltW).key(kbRight).key(kbLeft).key(kbDown).key(kbEnter);
    // Right wraps from Windows to File and Left wraps back. The box opens on Zoom again, so a
    // single Down gives Close.
    EXPECT_EQ(run(), Commands{cmClose});
    // Hot letters choose inside a box, plain or with Alt; a disabled one does nothing.
    term.key(kbAltF).type("s").type("p");
    // The s belongs to the disabled Save; the menu stays open, so the p still finds Print.
    EXPECT_EQ(run(), Commands{cmPrint});
    term.key(kbAltF).key(kbAltN);
    EXPECT_EQ(run(), Commands{cmNew});
    // An Alt letter of another title switches to it.
    term.key(kbAltF).key(kbAltW).type("z");
    EXPECT_EQ(run(), Commands{cmZoom});
}

TEST_F(MenuTest, EscClosesTheBoxFirstAndThenTheBar) {
    term.key(kbAltF).key(kbEsc);
    term.then([&] {
        app.render();
        EXPECT_EQ(term.attrAt(4, 0), 0x24) << "the title stays highlighted";
        EXPECT_EQ(term.text(1, 1, 3), "░░░") << "the box is gone";
        // The second Esc is queued from here so that the checks above see the bar still active.
        term.key(kbEsc);
    });
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(term.attrAt(4, 0), 0x74);
}

TEST_F(MenuTest, KeyTextKeysChooseTheirItemsWhileTheMenuIsClosed) {
    term.key(kbAltF2).key(kbF8).key(kbF9).key(kbShiftDel);
    EXPECT_EQ(run(), (Commands{cmOpen, cmZoom})) << "F9 and Shift-Del belong to disabled commands";
    // The menu notices the change without being rebuilt: the same F9 that was ignored above now
    // gives its command.
    TView::enableCommand(cmSave);
    term.key(kbF9);
    EXPECT_EQ(run(), Commands{cmSave});
    term.key(kbAltX);
    // Called directly because run() drops the result, which is true when the program has ended and
    // false when only the input ran out.
    EXPECT_TRUE(app.runUntilIdle()) << "Alt-X quits";
}

TEST_F(MenuTest, MouseOpensChoosesAndClosesMenus) {
    // Click a title, then an item.
    term.click(4, 0).click(4, 3);
    EXPECT_EQ(run(), Commands{cmNew});
    // Press on a title, drag through the items, release on one.
    term.mouse(MouseAction::Down, 15, 0)
        .mouse(MouseAction::Move, 15, 1)
        .mouse(MouseAction::Move, 15, 2)
        .mouse(MouseAction::Move, 15, 5)
        .mouse(MouseAction::Up, 15, 5, 0);
    // Row 1 is the upper border; Undo, the separator, Cut and Show clipboard follow on rows 2 to
    // 5.
    EXPECT_EQ(run(), Commands{cmShowClip});
    // Dragging along the bar switches pull-downs.
    term.mouse(MouseAction::Down, 4, 0)
        .mouse(MouseAction::Move, 15, 0)
        .mouse(MouseAction::Move, 27, 0)
        .mouse(MouseAction::Move, 27, 2)
        .mouse(MouseAction::Up, 27, 2, 0);
    // Column 27 lies in the title Windows, and row 2 is the first item of its box.
    EXPECT_EQ(run(), Commands{cmZoom});
    // Releasing on a disabled item chooses nothing and leaves the box open.
    term.click(4, 0).click(4, 4);
    // The click landed on row 4, Save. The callback looks at the box before the input runs out,
    // which would close it as well.
    term.then([&] {
        app.render();
        EXPECT_EQ(term.text(1, 1, 3), "┌──");
        term.click(40, 10);  // outside: closes
    });
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(term.text(1, 1, 3), "░░░");
    // A second click on the open title closes the menu.
    term.click(4, 0).click(4, 0);
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(term.text(1, 1, 3), "░░░");
}

TEST_F(MenuTest, StatusLineShowsItsKeysAndTurnsThemIntoCommands) {
    // Disabled on top of the fixture's three commands; the destructor enables it again.
    TView::disableCommand(cmRhymeWord);
    app.runUntilIdle();
    // The first text fills columns 0 to 8, the second 10 to 19 and the third 21 to 29. The item
    // with the empty text takes no room.
    EXPECT_EQ(term.rowText(15), "  F1 Help  F4 Rhyme   F10 Menu                              ")
        << "the texts as given, a blank between two";
    EXPECT_EQ(term.attrAt(2, 15), 0x74) << "the key name in red";
    EXPECT_EQ(term.attrAt(5, 15), 0x70);
    EXPECT_EQ(term.attrAt(14, 15), 0x78) << "a disabled command dims its item";

    term.key(kbF1).key(kbF4).key(kbCtrlF5, 0);
    EXPECT_EQ(run(), (Commands{cmHelpFile, cmResize})) << "F4 is disabled; Ctrl-F5 has no text but works";
    // Column 5 is on Help, 15 on the disabled Rhyme and 40 to the right of all items, so one click
    // of the three counts.
    term.click(5, 15).click(15, 15).click(40, 15);
    EXPECT_EQ(run(), Commands{cmHelpFile});
    // Pressing on one item and releasing on another chooses nothing.
    term.mouse(MouseAction::Down, 5, 15).mouse(MouseAction::Move, 20, 15).mouse(MouseAction::Up, 20, 15, 0);
    EXPECT_TRUE(run().empty());
}

TEST_F(MenuTest, StatusKeysWorkWhileTheMenuIsOpenAndCloseIt) {
    term.key(kbAltF).key(kbF1);
    // The key isn't lost in closing the menu: its command still reaches the program.
    EXPECT_EQ(run(), Commands{cmHelpFile});
    EXPECT_EQ(term.text(1, 1, 3), "░░░");
    term.key(kbAltF).key(kbF10);
    EXPECT_TRUE(run().empty()) << "F10 closes an open menu";
}

TEST_F(MenuTest, InputRunningOutClosesAnOpenMenu) {
    term.key(kbAltF).key(kbDown);
    // False means that the program did not quit, although the menu was open when the input ended.
    EXPECT_FALSE(app.runUntilIdle());
    EXPECT_EQ(term.text(1, 1, 3), "░░░");
    EXPECT_TRUE(app.commands.empty());
}

TEST_F(MenuTest, AClickSelectsAWindowAfterEveryWayOfLeavingTheMenu) {
    TDeskTop& desk = *TProgram::deskTop;
    // The windows lie one above the other without overlapping, so either can be clicked whichever
    // is in front. Both end at column 40, which leaves bare desktop for the click outside at
    // column 50.
    TWindow* back = desk.insert(std::make_unique<TWindow>(TRect(0, 6, 40, 12), "Back", 1));
    TWindow* front = desk.insert(std::make_unique<TWindow>(TRect(0, 0, 40, 6), "Front", 2));
    struct Case {
        const char* name;
        std::function<void(MemoryTerminal&)> use;
    };
    const Case cases[] = {
        {"an item chosen by key", [](MemoryTerminal& t) { t.key(kbAltF).key(kbDown).key(kbEnter); }},
        {"an item chosen by hot letter", [](MemoryTerminal& t) { t.key(kbAltF).type("n"); }},
        {"an item chosen by mouse", [](MemoryTerminal& t) { t.click(4, 0).click(4, 3); }},
        {"a box closed with Esc twice", [](MemoryTerminal& t) { t.key(kbAltF).key(kbEsc).key(kbEsc); }},
        {"a box closed by a click outside", [](MemoryTerminal& t) { t.click(4, 0).click(50, 14); }},
        {"a box left for another", [](MemoryTerminal& t) { t.key(kbAltF).key(kbRight).key(kbEsc); }},
        {"the bar alone", [](MemoryTerminal& t) { t.key(kbF10).key(kbEsc); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure that the window about to be clicked is not the current one already.
        front->select();
        c.use(term);
        // The menu is finished with before the click is queued, so the click can't be taken as
        // part of it.
        run();
        // A point inside the frame, turned into screen coordinates: for the window at desktop row
        // 6 it is row 6 + 2 + 1 = 9, as the menu bar takes the top row.
        const TPoint inside = back->makeGlobal({5, 2});
        term.click(inside.x, inside.y);
        run();
        EXPECT_TRUE(back->getState(sfSelected)) << "a click on a window behind brings it forward";
        // Being current on the desktop isn't enough: the desktop must be selected too for the
        // window to have the focus.
        EXPECT_EQ(desk.current, back);
        EXPECT_TRUE(desk.getState(sfSelected));
        EXPECT_TRUE(back->getState(sfFocused));
        // The clicked window is now in front, so the names change places and the next case clicks
        // the other one.
        std::swap(back, front);
    }
}

TEST(StatusLine, OffersTheKeysOfTheFocusedViewsHelpContext) {
    struct Program : TApplication {
        explicit Program(MemoryTerminal& t) : TApplication(t) { initViews(); }
        std::unique_ptr<TView> initStatusLine(const TRect& r) override {
            return std::make_unique<TStatusLine>(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y),
                                                 std::vector<TStatusDef>{
                                                     {0, 99, {{"~F1~ Help", kbF1, cmHelpFile}}},
                                                     {100, 199, {{"~F4~ Rhyme", kbF4, cmRhymeWord}}},
                                                 });
        }
    };
    MemoryTerminal term({40, 10});
    Program app(term);
    app.runUntilIdle();
    EXPECT_EQ(term.rowText(9).substr(0, 12), "F1 Help     ");
    TWindow* w = TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(0, 0, 20, 6), "W", 1));
    // Nothing tells the status line of this change. The keys below go to it before the program
    // runs again, so it has to look up the context itself when a key arrives.
    w->helpCtx = 150;
    TEvent f1 = TEvent::keyEvent(kbF1);
    TEvent f4 = TEvent::keyEvent(kbF4);
    TProgram::statusLine->handleEvent(f1);
    TProgram::statusLine->handleEvent(f4);
    EXPECT_EQ(f1.what, evKeyDown) << "F1 belongs to the other context";
    // The key event is turned into a command in place; the one for F1 comes back untouched.
    EXPECT_EQ(f4.what, evCommand);
    EXPECT_EQ(f4.message.command, cmRhymeWord);
    app.runUntilIdle();
    // The new text is drawn only once the program has run.
    EXPECT_EQ(term.rowText(9).substr(0, 12), "F4 Rhyme    ");
}
