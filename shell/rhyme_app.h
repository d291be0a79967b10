// The application: start-up in its fixed order, the menu bar and status
// line, the dispatcher of the program's own commands, and shut-down.
#pragma once

#include <string>
#include <vector>

#include "program.h"
#include "rhyme_engine.h"

namespace host {
class Printer;
}

class TRhymeEditWindow;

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

    RhymeEngine& engine_;
    bool started_ = false;
};

// Makes an edit window for fileName at bounds (in the desktop) through the
// low-memory check and inserts it in front; growMode says how it follows
// the desktop's size. Null when it cannot be made.
TRhymeEditWindow* InsertEditWindow(const TRect& bounds, const std::string& fileName, int16_t number, bool visible,
                                   uint8_t growMode);
// Opens an edit window for fileName (empty: untitled) in the desktop's
// upper left, with the next window number; null when it cannot be made.
TRhymeEditWindow* OpenEditWindow(const std::string& fileName, bool visible);
// The Rhyme window: the right-hand 17 columns of the desktop, no number.
TRhymeEditWindow* OpenRhymeWindow(const std::string& fileName, bool visible);
