/*
 * Starts the application, dispatches its commands and shuts it down. The constructor sets up the
 * buffer area, the views, the windows and the data directory in turn, and leaves in started_
 * whether the section table could be loaded; the caller must check that before running. From then
 * on commands arrive in handleEvent, which passes them to windows_ or to free functions. The
 * destructor undoes the start-up in reverse.
 */
#include "rhyme_app.h"

#include <cstdio>

#include "data_file.h"
#include "edit_buffer_area.h"
#include "editor.h"
#include "editor_dialogs.h"
#include "file_commands.h"
#include "memory_split.h"
#include "message_box.h"
#include "meter_request.h"
#include "program_commands.h"
#include "rhyme_commands.h"
#include "rhyme_requests.h"
#include "stdout_capture.h"
#include "title_screen.h"

TRhymeApp::TRhymeApp(Terminal& terminal, RhymeEngine& engine, host::Printer& printer,
                     const std::vector<std::string>& args)
    : TApplication(terminal), editorHook_(EditorDialogHandler), engine_(engine), windows_(engine, printer) {
    // This comes before any window opens, since editors take their text from this area. With the
    // default figure, 1048576 - 2048 = 1046528 paragraphs, times 16, gives 16744448 bytes.
    SetEditBufferArea(static_cast<std::size_t>(EditBufferParagraphs(FreeParagraphs()) * kParagraph));
    // Called from this body because a virtual call made in the base constructor would not reach
    // this class's initMenuBar and initStatusLine.
    initViews();
    disableCommands({cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain});
    windows_.OpenClipWindow();
    ReadDataDir(args);
    ShowTitleScreen();
    windows_.OpenRhymeWindow();
    windows_.OpenEmptyWindows();
    LoadSectionTable();
}

// The explicit shutDown keeps the order: left to the base destructor, the windows would go only
// after the area holding their texts.
TRhymeApp::~TRhymeApp() {
    shutDown();
    ReleaseEditBufferArea();
}

// A directory without AlphaFl.dat is dropped, and the program goes on as if no argument had been
// given.
void TRhymeApp::ReadDataDir(const std::vector<std::string>& args) {
    std::string dir;
    if (!args.empty()) {
        dir = args.front();
        engine_.SetDataDir(dir);
        if (!DataFileExists(dir, "AlphaFl.dat")) dir.clear();
    }
    engine_.SetDataDir(dir);
}

// A missing AlphaTab.dat ends the program before it runs: the engine's
// message is held back while the screen is the program's, and shown once
// the terminal has been given back.
void TRhymeApp::LoadSectionTable() {
    StdoutCapture capture;
    started_ = engine_.LoadSectionTable();
    // Release comes before the message is printed; until then standard output still leads into the
    // capture.
    const std::string message = capture.Release();
    if (!started_) {
        suspend();
        std::fputs(message.c_str(), stdout);
        std::fflush(stdout);
    }
}

void TRhymeApp::outOfMemory() { MessageBox("Not enough memory for this operation.", mfError | mfOKButton); }

// The base class goes first, and an event it has taken is no longer evCommand. Commands unknown
// here return uncleared, so they stay open to others.
void TRhymeApp::handleEvent(TEvent& event) {
    TApplication::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmShowClip: BringForward(windows_.ClipWindow()); break;
        case cmShowRhyme: BringForward(windows_.RhymeWindow()); break;
        case cmRhymeWord: RequestRhymes(windows_.RhymeWindow()); break;
        case cmRhymeWordAtCursor: RequestRhymesOfWordAtCursor(windows_.RhymeWindow()); break;
        case cmNearRhymes: RequestNearRhymes(windows_.RhymeWindow()); break;
        case cmMeter: RequestMeter(windows_); break;
        // The sender must pass a pointer to a live std::string; the cast cannot check it.
        case cmTakeRhyme: windows_.TakeRhyme(*static_cast<const std::string*>(event.message.infoPtr)); break;
        case cmReservedFirst:
        case cmTextSelected:
        case cmReservedLast: break;
        case cmOpen: OpenFile(windows_); break;
        case cmNew: NewFile(windows_); break;
        case cmChangeDir: ChangeDir(); break;
        case cmDosShell: DosShell(*this); break;
        case cmTile: TileWindows(); break;
        case cmCascade: CascadeWindows(); break;
        case cmDeleteFile: DeleteFile(); break;
        case cmHelpFile: windows_.OpenHelpWindow(engine_.DataDir() + "Help.dat"); break;
        default: return;
    }
    clearEvent(event);
}
