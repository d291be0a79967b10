// The whole program on an in-memory terminal, for tests: a small rhyme
// data directory, a working directory of its own, a printer that records
// what it gets, and helpers to drive and read the screen.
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

class RecordingPrinter : public host::Printer {
public:
    void Print(std::string_view job) override { jobs.emplace_back(job); }
    std::vector<std::string> jobs;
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
    void start();
    void start(const std::vector<std::string>& args);
    void start(const std::vector<std::string>& args, host::Printer& printer);
    // Handles all input given so far.
    void run() { app->runUntilIdle(); }

    std::string row(int y) const { return term.rowText(y); }
    std::string text(int x, int y, int width) const { return term.text(x, y, width); }
    // The focused edit window, or null.
    TRhymeEditWindow* focusedWindow() const;
    TRhymeEditor* editorOf(TRhymeEditWindow* window) const { return window->rhymeEditor(); }
    std::vector<TRhymeEditWindow*> editWindows() const;  // front first, hidden ones too
    // The running program's windows.
    TRhymeEditWindow* ClipWindow() const { return app->windows().ClipWindow(); }
    TRhymeEditWindow* RhymeWindow() const { return app->windows().RhymeWindow(); }
    int16_t WindowCounter() const { return app->windows().WindowCounter(); }
    TRhymeEditWindow* OpenEditWindow(const std::string& fileName, bool visible) {
        return app->windows().OpenEditWindow(fileName, visible);
    }

    std::filesystem::path root;     // everything of this test
    std::filesystem::path dataDir;  // the five data files and Help.dat
    std::filesystem::path workDir;  // the current directory while the test runs
    MemoryTerminal term{{80, 25}};
    RhymeEngine engine;
    RecordingPrinter printer;
    std::unique_ptr<TRhymeApp> app;

private:
    std::filesystem::path savedDir_;
};
