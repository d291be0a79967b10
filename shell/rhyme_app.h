// The application: start-up in its fixed order, the menu bar and status
// line, the dispatcher of the program's own commands, and shut-down.
#pragma once

#include <string>
#include <vector>

#include "app_windows.h"
#include "editor_dialog.h"
#include "program.h"
#include "rhyme_engine.h"

class TRhymeApp : public TApplication {
public:
    // Runs the whole start-up. args are the command-line arguments after
    // the program's name; the first, when given, is the data directory.
    TRhymeApp(Terminal& terminal, RhymeEngine& engine, host::Printer& printer, const std::vector<std::string>& args);
    // Frees all windows, then gives the edit-buffer area back.
    ~TRhymeApp() override;

    // False when AlphaTab.dat could not be opened: the message has been
    // written, and the program must not run.
    bool started() const { return started_; }

    AppWindows& windows() { return windows_; }

    void handleEvent(TEvent& event) override;
    std::unique_ptr<TView> initMenuBar(const TRect& bounds) override;
    std::unique_ptr<TView> initStatusLine(const TRect& bounds) override;
    void outOfMemory() override;
    // The terminal went away or the program was told to end: every
    // modified text goes to an emergency file, listed on standard error.
    void forcedEnd() override;

private:
    void ReadDataDir(const std::vector<std::string>& args);
    void LoadSectionTable();

    // While the program lives its handler answers the editors, and their
    // option word is its own.
    ScopedEditorHook editorHook_;
    RhymeEngine& engine_;
    AppWindows windows_;
    bool started_ = false;
};
