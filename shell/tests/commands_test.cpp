/*
 * Drives the running program through its menus, keys and command numbers and compares the screen,
 * the focus and the window list with what is expected. Menus and dialogs hold control until they
 * are answered, so what they show is read in callbacks queued with then(), which also queue the
 * key that closes them. Many expected figures rest on the state after Start: four edit windows,
 * the clipboard hidden among them, and a window counter of 3.
 */
#include <cstdlib>
#include <fstream>

#include "app_fixture.h"
#include "file_commands.h"
#include "program_commands.h"
#include "saved_env.h"
#include "stdout_capture.h"

namespace fs = std::filesystem;

class Commands : public AppTest {};

TEST_F(Commands, MenuBarAndStatusLineShowTheProgramsMenus) {
    Start();
    // Both rows are compared at the full width of 80, so the padding counts: 54 + 26 here and 68 +
    // 12 for the status line.
    EXPECT_EQ(Row(0), "    File      Edit      Search      Rhyme      Windows" + std::string(26, ' '));
    EXPECT_EQ(Row(24), "  F1 Help  F4 Rhyme   F6 Previous window   F7 Next window   F10 Menu" + std::string(12, ' '));
    std::vector<std::string> file;
    term_.key(kbAltF).then([&] {
        // Ten entries, the dividing line included, and two borders make rows 1 to 12.
        for (int y = 1; y <= 12; ++y) file.push_back(Text(1, y, 20));
        term_.key(kbEsc);
    });
    Run();
    const std::vector<std::string> expected = {
        "┌──────────────────┐", "│ Open...   Alt-F2 │", "│ New              │", "│ Save          F9 │",
        "│ Save as...       │", "│ Delete...        │", "├──────────────────┤", "│ Print            │",
        "│ Change dir...    │", "│ DOS shell        │", "│ Exit       Alt-X │", "└──────────────────┘",
    };
    EXPECT_EQ(file, expected);
}

TEST_F(Commands, EditCommandsWaitForASelection) {
    Start();
    std::vector<Attr> attrs;
    auto look = [&] {
        attrs.clear();
        // The box's top border is on row 1, so Undo is on row 2; rows 3 and 8 are the dividing
        // lines and are left out.
        for (int y : {2, 4, 5, 6, 7, 9}) attrs.push_back(term_.attrAt(14, y));
        term_.key(kbEsc);
    };
    term_.key(kbAltE).then(look);
    Run();
    // Undo, Cut, Copy, Paste, Show clipboard, Clear; the bar stands on the
    // first item that can be chosen.
    EXPECT_EQ(attrs, (std::vector<Attr>{0x78, 0x78, 0x78, 0x78, 0x20, 0x78})) << "dim while nothing is selected";
    // Shift-Home selects the word back to the start of the line, and cutting it fills the
    // clipboard while leaving no selection.
    term_.type("rhyme").key(kbHome, kbShift).key(kbShiftDel);  // cut
    term_.key(kbAltE).then(look);
    Run();
    // The bar (0x20) now stands on Undo, the first item to choose, and Show clipboard falls back
    // to the plain 0x70. Cut, Copy and Clear are dim again, as the selection went with the cut.
    EXPECT_EQ(attrs, (std::vector<Attr>{0x20, 0x78, 0x78, 0x70, 0x70, 0x78})) << "undo and paste now";
}

TEST_F(Commands, ReservedCommandsAreTakenWithNoEffect) {
    Start();
    const std::string before = term_.dump();
    // The events go straight to handleEvent so that they can be examined afterwards: evNothing
    // shows the command was taken, where an unknown one would come back unchanged.
    for (Command c : {Command(111), Command(112), Command(113)}) {
        TEvent e = TEvent::commandEvent(c);
        app_->handleEvent(e);
        EXPECT_EQ(e.what, evNothing) << c;
    }
    Run();
    EXPECT_EQ(term_.dump(), before);
}

TEST_F(Commands, ShowCommandsBringTheSpecialWindowsForward) {
    Start();
    term_.key(kbAltF4);
    Run();
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    // Four edit windows and the background make five; a Rhyme Box, which F4 would open, would be a
    // sixth.
    EXPECT_EQ(TProgram::deskTop->subviews().size(), 5u) << "no Rhyme Box: only the windows and the background";
    RunCommand(cmShowClip);
    EXPECT_EQ(FocusedWindow(), ClipWindow());
    EXPECT_TRUE(ClipWindow()->getState(sfVisible));
}

TEST_F(Commands, PreviousAndNextGoRoundTheVisibleWindows) {
    Start();
    std::vector<int16_t> numbers;
    // The program runs after each key so that every stop is recorded. Three windows are visible,
    // so three steps either way end where they began, on number 3.
    for (KeyCode k : {kbF7, kbF7, kbF7, kbF6, kbF6, kbF6}) {
        term_.key(k);
        Run();
        numbers.push_back(FocusedWindow()->number);
    }
    EXPECT_EQ(numbers, (std::vector<int16_t>{0, 2, 3, 2, 0, 3})) << "the hidden clipboard is passed over";
}

TEST_F(Commands, EachF1OpensTheHelpTextOverTheWholeDesktop) {
    Start();
    term_.key(kbF1).key(kbF1);
    Run();
    const std::vector<TRhymeEditWindow*> windows = AllEditWindows();
    // The four windows of the start and one for each F1. The list is front first, so the help
    // windows are the first two.
    ASSERT_EQ(windows.size(), 6u);
    for (TRhymeEditWindow* help : {windows[0], windows[1]}) {
        // 23 rows, as the menu bar and the status line take two of the 25.
        EXPECT_EQ(help->getBounds(), TRect(0, 0, 80, 23));
        EXPECT_EQ(help->number, 0);
        EXPECT_EQ(help->editor->text(), "Help text\r\nsecond line\r\n");
        EXPECT_EQ(help->getTitle(80), (dataDir_ / "Help.dat").string());
    }
    EXPECT_EQ(WindowCounter(), 3) << "help windows take no number";
}

TEST_F(Commands, TheShellGivesTheTerminalBackAndTakesItAgain) {
    Start();
    const fs::path marker = root_ / "shell-ran";
    const fs::path script = root_ / "shell.sh";
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the shell command runs it.
    std::ofstream(script) << "#!/bin/sh\necho ran > '" << marker.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    std::string written;
    {
        // The DOS shell command starts the program COMSPEC names, here the script, whose marker
        // file proves that it ran.
        const SavedEnv shell("COMSPEC", script.string());
        StdoutCapture out;
        RunCommand(cmDosShell);
        // Taken inside the block, since the capture's destructor drops whatever has not been
        // released.
        written = out.Release();
    }
    EXPECT_EQ(written, "Type EXIT to return to Tavin Zurerur Dictionary...");
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_EQ(term_.suspensions(), 1);
    EXPECT_FALSE(term_.suspended());
    EXPECT_EQ(AllEditWindows().size(), 4u);
}

TEST_F(Commands, DeletingTheProgramsOwnFilesWarnsFirst) {
    Start();
    struct Case {
        std::string name;
        bool warns;
    };
    // The expected answers follow the last part of the path, in any folder and either case. The
    // whole name must match: "help.dat.rhy" gives no warning.
    const Case cases[] = {
        {"/data/HELP.DAT", true}, {"/data/help.dat", true},     {"/anywhere/Zurerur.exe", true},
        {"AlphaTab.dat", true},   {"/poems/MYPOEM.RHY", false}, {"/poems/help.dat.rhy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string screen;
        // Queued before the call, because ConfirmDelete returns only once its dialog has been
        // answered.
        term_.then([&] {
            screen = term_.dump();
            term_.key(kbEsc);
        });
        EXPECT_FALSE(ConfirmDelete(c.name)) << "Esc deletes nothing";
        EXPECT_NE(screen.find(" " + c.name + " "), std::string::npos) << "titled with the file's path";
        // Comparing with c.warns checks both directions: the warning must show for the program's
        // files and must be missing for the others.
        EXPECT_EQ(screen.find("Deleting this file will cause the program") != std::string::npos, c.warns);
        EXPECT_EQ(screen.find("to stop working.") != std::string::npos, c.warns);
        EXPECT_NE(screen.find("Are you sure you want to delete the file?"), std::string::npos);
    }
    // Alt-D, already waiting when the dialog opens, is the answer that confirms.
    term_.key(kbAltD);
    EXPECT_TRUE(ConfirmDelete("/poems/MYPOEM.RHY"));
}
