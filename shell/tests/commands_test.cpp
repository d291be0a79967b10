#include <cstdlib>
#include <fstream>

#include "app_fixture.h"
#include "file_commands.h"
#include "program_commands.h"
#include "stdout_capture.h"

namespace fs = std::filesystem;

class Commands : public AppTest {
protected:
    void command(Command c) {
        app->putEvent(TEvent::commandEvent(c));
        run();
    }
};

TEST_F(Commands, MenuBarAndStatusLineShowTheProgramsMenus) {
    start();
    EXPECT_EQ(row(0), "    File      Edit      Search      Rhyme      Windows" + std::string(26, ' '));
    EXPECT_EQ(row(24), "  F1 Help  F4 Rhyme   F6 Previous window   F7 Next window   F10 Menu" + std::string(12, ' '));
    std::vector<std::string> file;
    term.key(kbAltF).then([&] {
        for (int y = 1; y <= 12; ++y) file.push_back(text(1, y, 20));
        term.key(kbEsc);
    });
    run();
    const std::vector<std::string> expected = {
        "┌──────────────────┐", "│ Open...   Alt-F2 │", "│ New              │", "│ Save          F9 │",
        "│ Save as...       │", "│ Delete...        │", "├──────────────────┤", "│ Print            │",
        "│ Change dir...    │", "│ DOS shell        │", "│ Exit       Alt-X │", "└──────────────────┘",
    };
    EXPECT_EQ(file, expected);
}

TEST_F(Commands, EditCommandsWaitForASelection) {
    start();
    std::vector<Attr> attrs;
    auto look = [&] {
        attrs.clear();
        for (int y : {2, 4, 5, 6, 7, 9}) attrs.push_back(term.attrAt(14, y));
        term.key(kbEsc);
    };
    term.key(kbAltE).then(look);
    run();
    // Undo, Cut, Copy, Paste, Show clipboard, Clear; the bar stands on the
    // first item that can be chosen.
    EXPECT_EQ(attrs, (std::vector<Attr>{0x78, 0x78, 0x78, 0x78, 0x20, 0x78})) << "dim while nothing is selected";
    term.type("rhyme").key(kbHome, kbShift).key(kbShiftDel);  // cut
    term.key(kbAltE).then(look);
    run();
    EXPECT_EQ(attrs, (std::vector<Attr>{0x20, 0x78, 0x78, 0x70, 0x70, 0x78})) << "undo and paste now";
}

TEST_F(Commands, ReservedCommandsAreTakenWithNoEffect) {
    start();
    const std::string before = term.dump();
    for (Command c : {Command(111), Command(112), Command(113)}) {
        TEvent e = TEvent::commandEvent(c);
        app->handleEvent(e);
        EXPECT_EQ(e.what, evNothing) << c;
    }
    run();
    EXPECT_EQ(term.dump(), before);
}

TEST_F(Commands, ShowCommandsBringTheSpecialWindowsForward) {
    start();
    term.key(kbAltF4);
    run();
    EXPECT_EQ(focusedWindow(), RhymeWindow());
    EXPECT_EQ(TProgram::deskTop->subviews().size(), 5u) << "no Rhyme Box: only the windows and the background";
    command(cmShowClip);
    EXPECT_EQ(focusedWindow(), ClipWindow());
    EXPECT_TRUE(ClipWindow()->getState(sfVisible));
}

TEST_F(Commands, PreviousAndNextGoRoundTheVisibleWindows) {
    start();
    std::vector<int16_t> numbers;
    for (KeyCode k : {kbF7, kbF7, kbF7, kbF6, kbF6, kbF6}) {
        term.key(k);
        run();
        numbers.push_back(focusedWindow()->number);
    }
    EXPECT_EQ(numbers, (std::vector<int16_t>{0, 2, 3, 2, 0, 3})) << "the hidden clipboard is passed over";
}

TEST_F(Commands, EachF1OpensTheHelpTextOverTheWholeDesktop) {
    start();
    term.key(kbF1).key(kbF1);
    run();
    const std::vector<TRhymeEditWindow*> windows = editWindows();
    ASSERT_EQ(windows.size(), 6u);
    for (TRhymeEditWindow* help : {windows[0], windows[1]}) {
        EXPECT_EQ(help->getBounds(), TRect(0, 0, 80, 23));
        EXPECT_EQ(help->number, 0);
        EXPECT_EQ(help->editor->text(), "Help text\r\nsecond line\r\n");
        EXPECT_EQ(help->getTitle(80), (dataDir / "Help.dat").string());
    }
    EXPECT_EQ(WindowCounter(), 3) << "help windows take no number";
}

TEST_F(Commands, TheShellGivesTheTerminalBackAndTakesItAgain) {
    start();
    const fs::path marker = root / "shell-ran";
    const fs::path script = root / "shell.sh";
    std::ofstream(script) << "#!/bin/sh\necho ran > '" << marker.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    setenv("COMSPEC", script.c_str(), 1);
    StdoutCapture out;
    command(cmDosShell);
    const std::string written = out.release();
    unsetenv("COMSPEC");
    EXPECT_EQ(written, "Type EXIT to return to Tavin Zurerur Dictionary...");
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_EQ(term.suspensions(), 1);
    EXPECT_FALSE(term.suspended());
    EXPECT_EQ(editWindows().size(), 4u);
}

TEST_F(Commands, DeletingTheProgramsOwnFilesWarnsFirst) {
    start();
    struct Case {
        std::string name;
        bool warns;
    };
    const Case cases[] = {
        {"/data/HELP.DAT", true}, {"/data/help.dat", true},     {"/anywhere/Zurerur.exe", true},
        {"AlphaTab.dat", true},   {"/poems/MYPOEM.RHY", false}, {"/poems/help.dat.rhy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string screen;
        term.then([&] {
            screen = term.dump();
            term.key(kbEsc);
        });
        EXPECT_FALSE(ConfirmDelete(c.name)) << "Esc deletes nothing";
        EXPECT_NE(screen.find(" " + c.name + " "), std::string::npos) << "titled with the file's path";
        EXPECT_EQ(screen.find("Deleting this file will cause the program") != std::string::npos, c.warns);
        EXPECT_EQ(screen.find("to stop working.") != std::string::npos, c.warns);
        EXPECT_NE(screen.find("Are you sure you want to delete the file?"), std::string::npos);
    }
    term.key(kbAltD);
    EXPECT_TRUE(ConfirmDelete("/poems/MYPOEM.RHY"));
}
