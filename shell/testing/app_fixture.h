// The whole program on an in-memory terminal, for tests: a small rhyme
// data directory (with its pronunciations) and a working directory in a
// scratch directory of the test's own, a printer that records what it gets (or refuses it), and helpers to drive
// and read the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "memory_terminal.h"
#include "printer.h"
#include "rhyme_app.h"
#include "rhyme_edit_window.h"
#include "rhyme_engine.h"
#include "scratch_dir.h"

// Takes every job, unless told to refuse them with a reason.
class RecordingPrinter : public host::Printer {
public:
    bool Print(std::string_view job, std::string& reason) override {
        if (!refusal.empty()) {
            reason = refusal;
            return false;
        }
        jobs.emplace_back(job);
        return true;
    }
    std::vector<std::string> jobs;
    std::string refusal;
};

class AppTest : public ::testing::Test {
public:
    // The words of the fixture's rhyme lists, in the order the lists hold
    // them (the Rhyme window shows them so).
    static const std::vector<std::string>& DateRhymes();
    static const std::vector<std::string>& CatRhymes();
    // A list longer than the Rhyme window is high.
    static const std::vector<std::string>& LongRhymes();
    // The Rhyme window's text for a list: each word on a line of its own,
    // then an empty line.
    static std::string ListText(const std::vector<std::string>& words);

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with args (by default the data directory) and
    // printer (by default the fixture's), closing the title screen with
    // Enter.
    void Start();
    void Start(const std::vector<std::string>& args);
    void Start(const std::vector<std::string>& args, host::Printer& printer);
    // Handles all input given so far.
    void Run() { app_->runUntilIdle(); }
    // Handles a command as a menu or key would give it, after the input so far.
    void RunCommand(Command c) {
        app_->putEvent(TEvent::commandEvent(c));
        Run();
    }
    // F4 with word typed into the Rhyme Box, and Enter.
    void Ask(const std::string& word) { term_.key(kbF4).type(word).key(kbEnter); }
    TRhymeEditor& Rhyme() const { return *RhymeWindow()->rhymeEditor(); }

    std::string Row(int y) const { return term_.rowText(y); }
    std::string Text(int x, int y, int width) const { return term_.text(x, y, width); }
    // The focused edit window, or null.
    TRhymeEditWindow* FocusedWindow() const;
    TRhymeEditor* EditorOf(TRhymeEditWindow* window) const { return window->rhymeEditor(); }
    std::vector<TRhymeEditWindow*> AllEditWindows() const;  // front first, hidden ones too
    // The running program's windows.
    TRhymeEditWindow* ClipWindow() const { return app_->windows().ClipWindow(); }
    TRhymeEditWindow* RhymeWindow() const { return app_->windows().RhymeWindow(); }
    int16_t WindowCounter() const { return app_->windows().WindowCounter(); }
    TRhymeEditWindow* OpenEditWindow(const std::string& fileName, bool visible) {
        return app_->windows().OpenEditWindow(fileName, visible);
    }
    // To run when the Insert disk prompt shows: notes its first line in
    // prompt, then answers Cancel, or, when ok, puts the file set aside back
    // in place of file and answers OK.
    void AnswerInsertDisk(std::string& prompt, bool ok, const std::filesystem::path& file,
                          const std::filesystem::path& aside);

    ScratchDir scratch_;
    std::filesystem::path root_ = scratch_.path();    // everything of this test
    std::filesystem::path dataDir_ = root_ / "data";  // the five data files, Sounds.dat and Help.dat
    std::filesystem::path workDir_ = root_ / "work";  // the current directory while the test runs
    MemoryTerminal term_{{80, 25}};
    RhymeEngine engine_;
    RecordingPrinter printer_;
    std::unique_ptr<TRhymeApp> app_;

private:
    std::filesystem::path savedDir_;
};
