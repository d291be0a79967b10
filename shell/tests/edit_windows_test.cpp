/*
 * Runs the application inside the test process on a scripted terminal and checks what becomes of
 * the texts in its edit windows when they are closed, saved, printed, tiled or rescued. After
 * Start, keys queued on term_ are worked off by Run, while RunCommand issues a command directly. A
 * step queued with then runs when its turn comes, even inside a modal box, and so must be queued
 * before the call that opens the box. Results are read from the windows, from the files in
 * workDir_ and from the printer's list of jobs.
 */
#include <fstream>
#include <set>

#include "app_fixture.h"
#include "editor_dialog.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "program_commands.h"

namespace fs = std::filesystem;

namespace {

// Answers Save as with a name the test chose, and notes every question,
// in place of the program's answers while it lives.
struct ScriptedDialogs {
    // These are static because Answer is a plain function without an object to keep them in. The
    // constructor empties the list of questions but leaves the name alone, so a test sets the name
    // before it saves.
    static inline std::string saveAsName;
    static inline std::vector<int16_t> asked;
    static Command Answer(int16_t code, void* info) {
        asked.push_back(code);
        // For this question info points to the string that receives the name. Any other question
        // is answered with Cancel and its info is left untouched.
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
    // The upper window comes first in the list at the start and the lower one second, as the tests
    // that index the list also assume.
    TRhymeEditWindow* Upper() { return AllEditWindows().front(); }
};

TEST_F(EditWindows, SpecialWindowsAreTitledByRoleHiddenWhenClosedAndNeverModified) {
    Start();
    RhymeWindow()->select();
    term_.type("typed into the Rhyme window");
    term_.key(kbAltF3);
    Run();
    EXPECT_FALSE(RhymeWindow()->getState(sfVisible)) << "closing only hides it";
    EXPECT_FALSE(RhymeWindow()->editor->modified);
    term_.key(kbAltF4);
    Run();
    EXPECT_TRUE(RhymeWindow()->getState(sfVisible));
    EXPECT_EQ(RhymeWindow()->editor->text(), "typed into the Rhyme window");

    RunCommand(cmShowClip);
    EXPECT_TRUE(ClipWindow()->getState(sfVisible));
    EXPECT_EQ(FocusedWindow(), ClipWindow());
    EXPECT_EQ(ClipWindow()->getTitle(80), "Clipboard");
    term_.type("x").key(kbAltF3);
    Run();
    EXPECT_FALSE(ClipWindow()->getState(sfVisible));
    EXPECT_FALSE(ClipWindow()->editor->modified);

    term_.key(kbAltX);
    // True means that the program ended by quitting. A question would have waited for an answer
    // that is not queued.
    EXPECT_TRUE(app_->runUntilIdle()) << "quitting asks nothing about either";
}

TEST_F(EditWindows, SaveAsInTheRhymeWindowWritesTheListButKeepsNoName) {
    Start();
    term_.key(kbF4).type("cat").key(kbEnter);
    Run();
    ScriptedDialogs dialogs;
    ScriptedDialogs::saveAsName = (workDir_ / "list.rhy").string();
    // The Rhyme window has no file name, so a plain Save has to ask for one. The exact list of
    // questions at the end shows one Save as per save and no other question.
    RunCommand(cmSave);
    EXPECT_EQ(ReadFileBytes(workDir_ / "list.rhy"), "cat\nhat\nPat\nthat\n\n");
    EXPECT_EQ(RhymeWindow()->getTitle(80), "Rhyme");
    EXPECT_TRUE(RhymeWindow()->editor->fileName.empty());
    RunCommand(cmSave);
    EXPECT_EQ(ScriptedDialogs::asked, (std::vector<int16_t>{edSaveAs, edSaveAs})) << "it asks for a name again";
}

TEST_F(EditWindows, AnUntitledTextTakesItsNameOnSaveAsAndKeepsABackupAfter) {
    Start();
    ScriptedDialogs dialogs;
    ScriptedDialogs::saveAsName = "poem.rhy";  // relative: made a full path
    term_.type("first");
    Run();
    RunCommand(cmSaveAs);
    const fs::path poem = workDir_ / "poem.rhy";
    EXPECT_EQ(Upper()->getTitle(80), poem.string());
    EXPECT_EQ(ReadFileBytes(poem), "first\n");
    EXPECT_FALSE(fs::exists(workDir_ / "poem.BAK")) << "a new file has no backup";
    term_.type(" second");
    Run();
    RunCommand(cmSave);
    EXPECT_EQ(ReadFileBytes(poem), "first second\n");
    // The backup holds what the file contained before the latest save, not the text as it was
    // first typed or the new one.
    EXPECT_EQ(ReadFileBytes(workDir_ / "poem.BAK"), "first\n");
    EXPECT_FALSE(Upper()->editor->modified);
}

TEST_F(EditWindows, AFailedSaveKeepsTheTextTheFlagAndTheFormerContent) {
    const fs::path poem = workDir_ / "poem.rhy";
    std::ofstream(poem) << "the former poem";
    Start();
    RunCommand(cmNew);
    // An edit window on the existing file, then a text too big to write.
    TRhymeEditWindow* window = OpenEditWindow(poem.string(), true);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->editor->insertText(std::string(5000, 'x'), false));
    ScriptedDialogs dialogs;
    {
        // The limit lives in its own block, so it covers the save and is gone before the files are
        // read. The text has 5000 characters plus the 15 of "the former poem", 5015 in all, well
        // over 1024.
        const FileSizeLimit limit(1024);
        RunCommand(cmSave);
    }
    EXPECT_EQ(ScriptedDialogs::asked, std::vector<int16_t>{edWriteError});
    EXPECT_TRUE(window->editor->modified);
    EXPECT_EQ(window->editor->textSize(), 5000u + 15u);
    // Either place will do: a save that moves the old file to the backup name before it writes
    // leaves the former poem there when writing fails.
    const bool keptInFile = ReadFileBytes(poem) == "the former poem";
    const bool keptInBackup = ReadFileBytes(workDir_ / "poem.BAK") == "the former poem";
    EXPECT_TRUE(keptInFile || keptInBackup);
}

TEST_F(EditWindows, ClosingAModifiedTextAsksAndCancelKeepsItOpen) {
    Start();
    std::vector<std::string> seen;
    // The step runs while the question is open, which is the moment to read it and press Esc. If
    // it never ran, seen would be empty and at(0) would throw, failing the test.
    term_.type("unsaved").key(kbAltF3).then([&] {
        seen.push_back(Text(20, 10, 40));
        term_.key(kbEsc);
    });
    Run();
    EXPECT_NE(seen.at(0).find("Save untitled file?"), std::string::npos) << seen.at(0);
    // The upper and lower text windows, the Rhyme window and the clipboard; a closed text window
    // would leave three.
    EXPECT_EQ(AllEditWindows().size(), 4u);
    term_.key(kbAltX).then([&] { term_.key(kbAltN); });
    EXPECT_TRUE(app_->runUntilIdle()) << "No drops the changes and lets the program end";
}

TEST_F(EditWindows, TileAndCascadeLeaveTheSpecialWindowsAlone) {
    Start();
    TRhymeEditWindow* top = AllEditWindows()[0];
    TRhymeEditWindow* bottom = AllEditWindows()[1];
    RhymeWindow()->select();
    RunCommand(cmShowClip);
    const TRect rhymeBounds = RhymeWindow()->getBounds();
    const TRect clipBounds = ClipWindow()->getBounds();
    for (Command c : {cmTile, cmCascade}) {
        RunCommand(c);
        EXPECT_EQ(RhymeWindow()->getBounds(), rhymeBounds);
        EXPECT_EQ(ClipWindow()->getBounds(), clipBounds);
        for (TRhymeEditWindow* w : AllEditWindows()) {
            if (w == RhymeWindow() || w == ClipWindow()) continue;
            EXPECT_LE(w->getBounds().b.x, 61);
            EXPECT_LE(w->getBounds().b.y, 23);
        }
        if (c == cmTile) {
            // The area of 61 columns by 23 rows is split one above the other. As 23 is odd, the
            // upper window gets 11 rows and the lower 12. The second corner of a rectangle lies
            // just outside it, so the lower window may start at 11.
            EXPECT_EQ(top->getBounds(), TRect(0, 0, 61, 11));
            EXPECT_EQ(bottom->getBounds(), TRect(0, 11, 61, 23));
        }
    }
}

TEST_F(EditWindows, FilesThatDoNotExistOpenEmptyAndTooLargeOnesDoNotOpen) {
    Start();
    TRhymeEditWindow* fresh = OpenEditWindow("new.rhy", true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getTitle(80), (workDir_ / "new.rhy").string());
    EXPECT_EQ(fresh->editor->textSize(), 0u);

    std::ofstream(workDir_ / "big.rhy") << std::string(65521, 'b');
    const std::size_t before = AllEditWindows().size();
    std::string report;
    // Starts as a window that exists, so that a null pointer afterwards proves the call was made
    // and returned it.
    TRhymeEditWindow* big = fresh;
    term_.then([&] {
        // The report is a modal box; what this step queues is read by it.
        term_.then([&] { report = term_.dump(); });
        term_.key(kbEnter);
        // The call does not come back until the report has been answered, so the step that reads
        // the box and the Enter that closes it are queued ahead of it.
        big = OpenEditWindow("big.rhy", true);
    });
    Run();
    EXPECT_EQ(big, nullptr);
    EXPECT_EQ(AllEditWindows().size(), before);
    EXPECT_NE(report.find("Not enough memory for this"), std::string::npos) << report;
}

TEST_F(EditWindows, PrintSendsTheWholeFocusedTextLineByLine) {
    Start();
    term_.type("a line").key(kbEnter).type("and another");
    term_.key(kbLeft, kbShift);  // a selection does not limit the print
    Run();
    RunCommand(cmPrint);
    ASSERT_EQ(printer_.jobs.size(), 1u);
    // The last line gets its line end too, although the text has none there.
    EXPECT_EQ(printer_.jobs[0], "a line\r\nand another\r\n");
    EXPECT_FALSE(fs::exists(workDir_ / "Temporar.tmp"));

    AllEditWindows()[1]->select();  // the lower window, empty
    RunCommand(cmPrint);
    EXPECT_EQ(printer_.jobs.size(), 1u) << "an empty text prints nothing";
}

TEST_F(EditWindows, APrintThePrinterDoesNotTakeIsReported) {
    Start();
    term_.type("a line");
    Run();
    printer_.refusal = "no print job could be started: Resource temporarily unavailable";
    std::string shown;
    // Queued before the command, because printing opens the report and waits in it. The box is
    // rendered first so that the dump contains it.
    term_.then([&] {
        app_->render();
        shown = term_.dump();
        term_.key(kbEnter);
    });
    RunCommand(cmPrint);
    EXPECT_NE(shown.find("Cannot print: no print job could"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(workDir_ / "Temporar.tmp"));
}

TEST_F(EditWindows, PrintingToAFilePrinterAppendsEachPrint) {
    const fs::path device = root_ / "printer.out";
    std::unique_ptr<host::Printer> filePrinter = host::OpenPrinter(device.c_str());
    Start({dataDir_.string()}, *filePrinter);
    term_.type("Roses are red");
    Run();
    RunCommand(cmPrint);
    RunCommand(cmPrint);
    // The application was given a reference to this printer, so it has to go before the printer
    // does.
    app_.reset();
    filePrinter.reset();  // waits for its jobs
    EXPECT_EQ(ReadFileBytes(device), "Roses are red\r\nRoses are red\r\n");
}

TEST_F(EditWindows, WhenTheProgramMustEndEveryModifiedTextGoesToAnEmergencyFile) {
    std::ofstream(workDir_ / "poem.rhy") << "old poem\n";
    std::ofstream(workDir_ / "poem.rhy.save") << "an earlier emergency";
    Start();
    term_.type("untitled words");
    Run();
    OpenEditWindow((workDir_ / "poem.rhy").string(), true);
    term_.type("new ");
    Run();
    // This file does not exist, so its window opens empty. Left unmodified, it must produce
    // neither the file nor an emergency copy.
    OpenEditWindow((workDir_ / "unchanged.rhy").string(), true);
    RhymeWindow()->select();
    term_.type("typed into the Rhyme window");
    Run();
    ASSERT_TRUE(ClipWindow()->editor->insertText("clipped", false));

    ::testing::internal::CaptureStderr();
    term_.then([&] { term_.end(); });
    // False here, in contrast to the true of a normal quit: the terminal came to its end and the
    // program had to stop without asking anything.
    EXPECT_FALSE(app_->runUntilIdle());
    const std::string told = ::testing::internal::GetCapturedStderr();

    const fs::path poemSave = workDir_ / "poem.rhy.save.1";
    EXPECT_EQ(ReadFileBytes(poemSave), "new old poem\n");
    EXPECT_EQ(ReadFileBytes(workDir_ / "poem.rhy.save"), "an earlier emergency") << "never over a file";
    EXPECT_EQ(ReadFileBytes(workDir_ / "zurerur.save"), "untitled words\n") << "as a save writes it";
    EXPECT_EQ(ReadFileBytes(workDir_ / "poem.rhy"), "old poem\n");
    for (const fs::path& p : {poemSave, workDir_ / "zurerur.save"})
        EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write) << p;
    // Comparing the whole folder also catches files nobody expected, such as one for the
    // clipboard's text.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(workDir_)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"poem.rhy", "poem.rhy.save", "poem.rhy.save.1", "zurerur.save"}))
        << "neither the Rhyme window, the clipboard nor an unchanged text is kept";
    EXPECT_EQ(told, "Zurerur: unsaved changes to " + (workDir_ / "poem.rhy").string() + " written to " +
                        poemSave.string() + "\nZurerur: unsaved changes to the untitled text written to " +
                        (workDir_ / "zurerur.save").string() + "\n");
}
