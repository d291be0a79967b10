#include "rhyme_app.h"

#include <cstdio>

#include "app_globals.h"
#include "data_file.h"
#include "edit_buffer_area.h"
#include "editor_dialogs.h"
#include "file_commands.h"
#include "memory_split.h"
#include "message_box.h"
#include "program_commands.h"
#include "rhyme_edit_window.h"
#include "rhyme_requests.h"
#include "stdout_capture.h"
#include "title_screen.h"

TRhymeEditWindow* ClipWindow = nullptr;
TRhymeEditWindow* RhymeWindow = nullptr;
int16_t WindowCounter = 0;

namespace {

// Brings a start-up window to the front, shown; nothing when there is none.
void BringForward(TRhymeEditWindow* window) {
    if (!window) return;
    window->select();
    window->show();
}

// Opens the two empty windows of the start-up layout, numbered.
TRhymeEditWindow* OpenStartupWindow(const TRect& r, uint8_t growMode) {
    ++WindowCounter;
    return InsertEditWindow(r, std::string(), WindowCounter, true, growMode);
}

}  // namespace

TRhymeApp::TRhymeApp(Terminal& terminal, RhymeEngine& engine, host::Printer& printer,
                     const std::vector<std::string>& args)
    : TApplication(terminal), engine_(engine) {
    WindowCounter = 0;
    SetEditBufferArea(static_cast<std::size_t>(EditBufferParagraphs(FreeParagraphs()) * kParagraph));
    initViews();
    disableCommands({cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain});
    EditorDialog = EditorDialogHandler;
    TRhymeEditor::engine = &engine_;
    TRhymeEditor::printer = &printer;

    ClipWindow = OpenEditWindow(std::string(), false);
    if (ClipWindow) {
        TEditor::clipboard = ClipWindow->editor;
        ClipWindow->editor->canUndo = false;
    }
    ReadDataDir(args);
    ShowTitleScreen();
    RhymeWindow = OpenRhymeWindow(std::string(), false);
    if (RhymeWindow) {
        RhymeEditor = RhymeWindow->editor;
        RhymeWindow->editor->canUndo = false;
        BringForward(RhymeWindow);
    }
    const TRect desk = deskTop->getExtent();
    const int w = desk.b.x, h = desk.b.y;
    OpenStartupWindow(TRect(0, h - 7, w - 18, h), gfGrowLoY | gfGrowHiX | gfGrowHiY);
    OpenStartupWindow(TRect(0, 0, w - 19, h - 9), gfGrowHiX | gfGrowHiY);
    LoadSectionTable();
}

TRhymeApp::~TRhymeApp() {
    shutDown();
    ClipWindow = RhymeWindow = nullptr;
    RhymeEditor = nullptr;
    TEditor::clipboard = nullptr;
    EditorDialog = DefaultEditorDialog;
    ReleaseEditBufferArea();
}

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
    const std::string message = capture.release();
    if (!started_) {
        suspend();
        std::fputs(message.c_str(), stdout);
        std::fflush(stdout);
    }
}

void TRhymeApp::outOfMemory() { MessageBox("Not enough memory for this operation.", mfError | mfOKButton); }

void TRhymeApp::handleEvent(TEvent& event) {
    TApplication::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmShowClip: BringForward(ClipWindow); break;
        case cmShowRhyme: BringForward(RhymeWindow); break;
        case cmRhymeWord: RequestRhymes(nullptr); break;
        case cmRhymeWordAtCursor: RequestRhymesOfWordAtCursor(); break;
        case 111:
        case 112:
        case 113: break;
        case cmOpen: OpenFile(); break;
        case cmNew: NewFile(); break;
        case cmChangeDir: ChangeDir(); break;
        case cmDosShell: DosShell(*this); break;
        case cmTile: TileWindows(); break;
        case cmCascade: CascadeWindows(); break;
        case cmDeleteFile: DeleteFile(); break;
        case cmHelpFile: OpenHelpWindow(engine_.DataDir() + "Help.dat"); break;
        default: return;
    }
    clearEvent(event);
}

TRhymeEditWindow* InsertEditWindow(const TRect& bounds, const std::string& fileName, int16_t number, bool visible,
                                   uint8_t growMode) {
    auto window = TProgram::application->validView(std::make_unique<TRhymeEditWindow>(bounds, fileName, number));
    if (!window) return nullptr;
    window->growMode = growMode;
    if (!visible) window->hide();
    return TProgram::deskTop->insert(std::move(window));
}

TRhymeEditWindow* OpenEditWindow(const std::string& fileName, bool visible) {
    ++WindowCounter;
    TRect r = TProgram::deskTop->getExtent();
    r.b.x -= 19;
    r.b.y -= 9;
    return InsertEditWindow(r, fileName, WindowCounter, visible, gfGrowHiX | gfGrowHiY);
}

TRhymeEditWindow* OpenRhymeWindow(const std::string& fileName, bool visible) {
    const TRect desk = TProgram::deskTop->getExtent();
    return InsertEditWindow(TRect(desk.b.x - 17, 0, desk.b.x, desk.b.y), fileName, wnNoNumber, visible,
                            gfGrowLoX | gfGrowHiX | gfGrowHiY);
}
