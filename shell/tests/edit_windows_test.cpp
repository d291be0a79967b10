#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include "app_fixture.h"
#include "editor_dialog.h"
#include "program_commands.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Answers Save as with a name the test chose, and notes every question,
// in place of the program's answers while it lives.
struct ScriptedDialogs {
    static inline std::string saveAsName;
    static inline std::vector<int16_t> asked;
    static Command Answer(int16_t code, void* info) {
        asked.push_back(code);
        if (code == edSaveAs) {
            *static_cast<std::string*>(info) = saveAsName;
            return cmOK;
        }
        return cmCancel;
    }
    ScriptedDialogs() { asked.clear(); }
    ScopedEditorHook hook{Answer};
};

}  // namespace

class EditWindows : public AppTest {
protected:
    void command(Command c) {
        app->putEvent(TEvent::commandEvent(c));
        run();
    }
    TRhymeEditWindow* upper() { return editWindows().front(); }
};

TEST_F(EditWindows, SpecialWindowsAreTitledByRoleHiddenWhenClosedAndNeverModified) {
    start();
    RhymeWindow()->select();
    term.type("typed into the Rhyme window");
    term.key(kbAltF3);
    run();
    EXPECT_FALSE(RhymeWindow()->getState(sfVisible)) << "closing only hides it";
    EXPECT_FALSE(RhymeWindow()->editor->modified);
    term.key(kbAltF4);
    run();
    EXPECT_TRUE(RhymeWindow()->getState(sfVisible));
    EXPECT_EQ(RhymeWindow()->editor->text(), "typed into the Rhyme window");

    command(cmShowClip);
    EXPECT_TRUE(ClipWindow()->getState(sfVisible));
    EXPECT_EQ(focusedWindow(), ClipWindow());
    EXPECT_EQ(ClipWindow()->getTitle(80), "Clipboard");
    term.type("x").key(kbAltF3);
    run();
    EXPECT_FALSE(ClipWindow()->getState(sfVisible));
    EXPECT_FALSE(ClipWindow()->editor->modified);

    term.key(kbAltX);
    EXPECT_TRUE(app->runUntilIdle()) << "quitting asks nothing about either";
}

TEST_F(EditWindows, SaveAsInTheRhymeWindowWritesTheListButKeepsNoName) {
    start();
    term.key(kbF4).type("cat").key(kbEnter);
    run();
    ScriptedDialogs dialogs;
    ScriptedDialogs::saveAsName = (workDir / "list.rhy").string();
    command(cmSave);
    EXPECT_EQ(Slurp(workDir / "list.rhy"), "cat\nhat\nPat\nthat\n\n");
    EXPECT_EQ(RhymeWindow()->getTitle(80), "Rhyme");
    EXPECT_TRUE(RhymeWindow()->editor->fileName.empty());
    command(cmSave);
    EXPECT_EQ(ScriptedDialogs::asked, (std::vector<int16_t>{edSaveAs, edSaveAs})) << "it asks for a name again";
}

TEST_F(EditWindows, AnUntitledTextTakesItsNameOnSaveAsAndKeepsABackupAfter) {
    start();
    ScriptedDialogs dialogs;
    ScriptedDialogs::saveAsName = "poem.rhy";  // relative: made a full path
    term.type("first");
    run();
    command(cmSaveAs);
    const fs::path poem = workDir / "poem.rhy";
    EXPECT_EQ(upper()->getTitle(80), poem.string());
    EXPECT_EQ(Slurp(poem), "first");
    EXPECT_FALSE(fs::exists(workDir / "poem.BAK")) << "a new file has no backup";
    term.type(" second");
    run();
    command(cmSave);
    EXPECT_EQ(Slurp(poem), "first second");
    EXPECT_EQ(Slurp(workDir / "poem.BAK"), "first");
    EXPECT_FALSE(upper()->editor->modified);
}

TEST_F(EditWindows, AFailedSaveKeepsTheTextTheFlagAndTheFormerContent) {
    const fs::path poem = workDir / "poem.rhy";
    std::ofstream(poem) << "the former poem";
    start();
    app->putEvent(TEvent::commandEvent(cmNew));
    run();
    // An edit window on the existing file, then a text too big to write.
    TRhymeEditWindow* window = OpenEditWindow(poem.string(), true);
    ASSERT_NE(window, nullptr);
    window->editor->insertText(std::string(5000, 'x'), false);
    ScriptedDialogs dialogs;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit small{1024, saved.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    command(cmSave);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(ScriptedDialogs::asked, std::vector<int16_t>{edWriteError});
    EXPECT_TRUE(window->editor->modified);
    EXPECT_EQ(window->editor->textSize(), 5000u + 15u);
    const bool keptInFile = Slurp(poem) == "the former poem";
    const bool keptInBackup = Slurp(workDir / "poem.BAK") == "the former poem";
    EXPECT_TRUE(keptInFile || keptInBackup);
}

TEST_F(EditWindows, ClosingAModifiedTextAsksAndCancelKeepsItOpen) {
    start();
    std::vector<std::string> seen;
    term.type("unsaved").key(kbAltF3).then([&] {
        seen.push_back(text(20, 10, 40));
        term.key(kbEsc);
    });
    run();
    EXPECT_NE(seen.at(0).find("Save untitled file?"), std::string::npos) << seen.at(0);
    EXPECT_EQ(editWindows().size(), 4u);
    term.key(kbAltX).then([&] { term.key(kbAltN); });
    EXPECT_TRUE(app->runUntilIdle()) << "No drops the changes and lets the program end";
}

TEST_F(EditWindows, TileAndCascadeLeaveTheSpecialWindowsAlone) {
    start();
    TRhymeEditWindow* top = editWindows()[0];
    TRhymeEditWindow* bottom = editWindows()[1];
    RhymeWindow()->select();
    command(cmShowClip);
    const TRect rhymeBounds = RhymeWindow()->getBounds();
    const TRect clipBounds = ClipWindow()->getBounds();
    for (Command c : {cmTile, cmCascade}) {
        command(c);
        EXPECT_EQ(RhymeWindow()->getBounds(), rhymeBounds);
        EXPECT_EQ(ClipWindow()->getBounds(), clipBounds);
        for (TRhymeEditWindow* w : editWindows()) {
            if (w == RhymeWindow() || w == ClipWindow()) continue;
            EXPECT_LE(w->getBounds().b.x, 61);
            EXPECT_LE(w->getBounds().b.y, 23);
        }
        if (c == cmTile) {
            EXPECT_EQ(top->getBounds(), TRect(0, 0, 61, 11));
            EXPECT_EQ(bottom->getBounds(), TRect(0, 11, 61, 23));
        }
    }
}

TEST_F(EditWindows, FilesThatDoNotExistOpenEmptyAndTooLargeOnesDoNotOpen) {
    start();
    TRhymeEditWindow* fresh = OpenEditWindow("new.rhy", true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getTitle(80), (workDir / "new.rhy").string());
    EXPECT_EQ(fresh->editor->textSize(), 0u);

    std::ofstream(workDir / "big.rhy") << std::string(65521, 'b');
    const std::size_t before = editWindows().size();
    std::string report;
    TRhymeEditWindow* big = fresh;
    term.then([&] {
        // The report is a modal box; what this step queues is read by it.
        term.then([&] { report = term.dump(); });
        term.key(kbEnter);
        big = OpenEditWindow("big.rhy", true);
    });
    run();
    EXPECT_EQ(big, nullptr);
    EXPECT_EQ(editWindows().size(), before);
    EXPECT_NE(report.find("Not enough memory for this"), std::string::npos) << report;
}

TEST_F(EditWindows, PrintSendsTheWholeFocusedTextLineByLine) {
    start();
    term.type("a line").key(kbEnter).type("and another");
    term.key(kbLeft, kbShift);  // a selection does not limit the print
    run();
    command(cmPrint);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0], "a line\r\nand another\r\n");
    EXPECT_FALSE(fs::exists(workDir / "Temporar.tmp"));

    editWindows()[1]->select();  // the lower window, empty
    command(cmPrint);
    EXPECT_EQ(printer.jobs.size(), 1u) << "an empty text prints nothing";
}

TEST_F(EditWindows, PrintingToAFilePrinterAppendsEachPrint) {
    const fs::path device = root / "printer.out";
    std::unique_ptr<host::Printer> filePrinter = host::OpenPrinter(device.c_str());
    start({dataDir.string()}, *filePrinter);
    term.type("Roses are red");
    run();
    command(cmPrint);
    command(cmPrint);
    app.reset();
    filePrinter.reset();  // waits for its jobs
    EXPECT_EQ(Slurp(device), "Roses are red\r\nRoses are red\r\n");
}

TEST_F(EditWindows, WhenTheProgramMustEndEveryModifiedTextGoesToAnEmergencyFile) {
    std::ofstream(workDir / "poem.rhy") << "old poem\n";
    std::ofstream(workDir / "poem.rhy.save") << "an earlier emergency";
    start();
    term.type("untitled words");
    run();
    OpenEditWindow((workDir / "poem.rhy").string(), true);
    term.type("new ");
    run();
    OpenEditWindow((workDir / "unchanged.rhy").string(), true);
    RhymeWindow()->select();
    term.type("typed into the Rhyme window");
    run();
    ClipWindow()->editor->insertText("clipped", false);

    ::testing::internal::CaptureStderr();
    term.then([&] { term.end(); });
    EXPECT_FALSE(app->runUntilIdle());
    const std::string told = ::testing::internal::GetCapturedStderr();

    const fs::path poemSave = workDir / "poem.rhy.save.1";
    EXPECT_EQ(Slurp(poemSave), "new old poem\n");
    EXPECT_EQ(Slurp(workDir / "poem.rhy.save"), "an earlier emergency") << "never over a file";
    EXPECT_EQ(Slurp(workDir / "zurerur.save"), "untitled words");
    EXPECT_EQ(Slurp(workDir / "poem.rhy"), "old poem\n");
    for (const fs::path& p : {poemSave, workDir / "zurerur.save"})
        EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write) << p;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(workDir)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"poem.rhy", "poem.rhy.save", "poem.rhy.save.1", "zurerur.save"}))
        << "neither the Rhyme window, the clipboard nor an unchanged text is kept";
    EXPECT_EQ(told, "Zurerur: unsaved changes to " + (workDir / "poem.rhy").string() + " written to " +
                        poemSave.string() + "\nZurerur: unsaved changes to the untitled text written to " +
                        (workDir / "zurerur.save").string() + "\n");
}
