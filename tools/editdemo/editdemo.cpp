// Tries the editor by hand and under tmux: an edit window on the file
// named on the command line (untitled without one) over a hidden clipboard
// window. F2 saves, F3 shows the clipboard, F6 goes to the next window,
// Alt-X quits. The editor's questions are answered without dialogs: a
// modified text is saved on quitting when it has a name, and the last
// question asked shows on the top line.
#include <cstdio>
#include <string>

#include "edit_window.h"
#include "ncurses_terminal.h"
#include "program.h"

namespace {

const char* kCodeNames[] = {"out of memory",  "read error",     "write error",  "create error",
                            "save modified?", "save untitled?", "save as?",     "find?",
                            "search failed",  "replace?",       "replace this?"};
std::string lastQuestion = "F2 save  F3 clipboard  F6 next window  Alt-X quit";

Command DemoDialog(int16_t code, void* info) {
    lastQuestion = code >= 0 && code <= edReplacePrompt ? kCodeNames[code] : "?";
    if (code >= edReadError && code <= edSaveAs && info) lastQuestion += ": " + *static_cast<std::string*>(info);
    switch (code) {
        case edSaveModify: return cmYes;
        case edSaveUntitled: return cmNo;
        default: return cmCancel;
    }
}

class TopLine : public TView {
public:
    explicit TopLine(const TRect& r) : TView(r) {}
    void draw(Canvas& canvas) override {
        canvas.fill(getExtent(), U' ', 0x70);
        canvas.text(1, 0, lastQuestion, 0x70, size.x - 2);
    }
};

class EditDemo : public TApplication {
public:
    EditDemo(Terminal& terminal, const std::string& fileName) : TApplication(terminal) {
        initViews();
        insert(std::make_unique<TopLine>(TRect(0, 0, size.x, 1)));
        const TRect r = deskTop->getExtent();
        clip_ = deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, r.b.x, r.b.y), "", 1));
        clip_->hide();
        TEditor::clipboard = clip_->editor;
        clip_->editor->canUndo = false;
        if (auto w = validView(std::make_unique<TEditWindow>(TRect(0, 0, r.b.x, r.b.y), fileName, 2)))
            deskTop->insert(std::move(w));
    }

    void handleEvent(TEvent& event) override {
        if (event.what == evKeyDown) {
            switch (event.keyDown.keyCode) {
                case kbF2: event = TEvent::commandEvent(cmSave); break;
                case kbF6: event = TEvent::commandEvent(cmNext); break;
                case kbAltX: event = TEvent::commandEvent(cmQuit); break;
                case kbF3:
                    clip_->select();
                    clip_->show();
                    clearEvent(event);
                    return;
                default: break;
            }
        }
        TApplication::handleEvent(event);
    }

private:
    TEditWindow* clip_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "editdemo: %s\n", error.c_str());
        return 1;
    }
    ScopedEditorHook dialogs(DemoDialog);
    EditDemo demo(*terminal, argc > 1 ? argv[1] : "");
    demo.run();
    return 0;
}
