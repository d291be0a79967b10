// Tries the menus, the status line and the standard dialogs by hand and
// under tmux: a menu bar whose items open the file dialogs, the
// change-directory dialog, a search dialog and message boxes. What the
// last dialog answered shows on the desktop's first line.
#include <cstdio>
#include <string>

#include "button.h"
#include "chdir_dialog.h"
#include "check_boxes.h"
#include "dialog.h"
#include "file_dialog.h"
#include "file_system.h"
#include "history.h"
#include "input_line.h"
#include "label.h"
#include "menu_bar.h"
#include "message_box.h"
#include "ncurses_terminal.h"
#include "program.h"
#include "short_string.h"
#include "status_line.h"

namespace {

// A menu item or a status line key sends one of these commands, DialogDemo::handleEvent runs the
// matching dialog until it closes, and the outcome goes into the global answer, which AnswerLine
// draws. The search record lives in the application, so a search dialog opens with what the last
// accepted one held. The terminal must be open before the application is built, and the
// application builds its views before it adds the answer line to the desktop.
enum : Command { cmOpen = 100, cmSaveFileAs = 101, cmChDir = 102, cmSearch = 103, cmAsk = 104, cmWarn = 105 };

// Written by DialogDemo and read by AnswerLine at each draw; until a dialog has run it holds a
// hint.
std::string answer = "Alt-F, Alt-S or F10 opens the menu; Alt-X quits";

class AnswerLine : public TView {
public:
    // The right edge follows the desktop when it is resized; the height stays one row.
    explicit AnswerLine(const TRect& r) : TView(r) { growMode = gfGrowHiX; }
    void draw(Canvas& canvas) override {
        // Filling the whole row first removes the rest of a longer earlier answer.
        canvas.fill(getExtent(), U' ', 0x1F);
        // One column stays free on either side: on a width of 80 the text gets 78.
        canvas.text(1, 0, answer, 0x1F, size.x - 2);
    }
};

#pragma pack(push, 1)
// setData and getData take a bare pointer to this record, so its fields must match the dialog's
// controls in order and size: first the input line's text, then the check boxes. Packing keeps a
// padding byte from slipping in before options.
struct SearchRecord {
    ShortString<80> text;
    uint16_t options;
};
#pragma pack(pop)

std::unique_ptr<TDialog> MakeSearchDialog() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 38, 12), "Find");
    // Centring sets the position, so the rectangle above only gives the size, 38 by 12.
    d->options |= ofCentered;
    // The dialog owns the line; the pointer stays valid as long as the dialog does, and the label
    // and the history below need it. The limit of 80 must match SearchRecord::text.
    auto* line = d->insert(std::make_unique<TInputLine>(TRect(3, 3, 32, 4), 80));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 15, 3), "~T~ext to find", line));
    // Starts at column 32, where the input line ends, so the two stand side by side.
    d->insert(std::make_unique<THistory>(TRect(32, 3, 35, 4), line, 10));
    d->insert(std::make_unique<TCheckBoxes>(TRect(3, 5, 35, 7),
                                            std::vector<std::string>{"~C~ase sensitive", "~W~hole words only"}));
    d->insert(std::make_unique<TButton>(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
    // Moves the focus on from the last inserted button, round to the input line, so that typing
    // can start at once.
    d->selectNext(false);
    return d;
}

class DialogDemo : public TApplication {
public:
    explicit DialogDemo(Terminal& terminal) : TApplication(terminal) {
        // Called from this constructor, the virtual initMenuBar and initStatusLine reach the
        // versions below; during the base constructor they would not. It must come before deskTop
        // is used.
        initViews();
        deskTop->insert(std::make_unique<AnswerLine>(TRect(0, 0, deskTop->size.x, 1)));
    }

    std::unique_ptr<TView> initMenuBar(const TRect& r) override {
        // Takes only the top row of the rectangle. Exit sends cmQuit, which the switch in
        // handleEvent leaves to the base class.
        return std::make_unique<TMenuBar>(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1),
                                          std::vector<TMenuItem>{
                                              SubMenu("  ~F~ile  ",
                                                      {
                                                          MenuItem("~O~pen...", cmOpen, kbAltF2, "Alt-F2"),
                                                          MenuItem("Save ~a~s...", cmSaveFileAs),
                                                          MenuLine(),
                                                          MenuItem("~C~hange dir...", cmChDir),
                                                          MenuItem("E~x~it", cmQuit, kbAltX, "Alt-X"),
                                                      }),
                                              SubMenu("  ~S~earch  ",
                                                      {
                                                          MenuItem("~F~ind...", cmSearch, kbF4, "F4"),
                                                          MenuItem("~U~ndo", cmUndo),
                                                      }),
                                              SubMenu("  ~B~oxes  ",
                                                      {
                                                          MenuItem("~Q~uestion", cmAsk),
                                                          MenuItem("~W~arning", cmWarn),
                                                      }),
                                          });
    }

    std::unique_ptr<TView> initStatusLine(const TRect& r) override {
        // Takes the bottom row: with 25 rows, row 24. The range 0 to 0xFFFF makes the one
        // definition serve every help context.
        return std::make_unique<TStatusLine>(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y),
                                             std::vector<TStatusDef>{
                                                 {0,
                                                  0xFFFF,
                                                  {
                                                      {"  ~Alt-F2~ Open", kbAltF2, cmOpen},
                                                      {" ~F4~ Find ", kbF4, cmSearch},
                                                      {" ~F10~ Menu", kbF10, cmMenu},
                                                  }},
                                             });
    }

    void handleEvent(TEvent& event) override {
        // The base class goes first; an event it has used up is no longer a command and ends at
        // the next line.
        TApplication::handleEvent(event);
        if (event.what != evCommand) return;
        switch (event.message.command) {
            case cmOpen: fileDialog("Open file", fdOpenButton, 100); break;
            case cmSaveFileAs: fileDialog("Save file as", fdOkButton, 101); break;
            case cmChDir: {
                TChDirDialog d(0);
                deskTop->execView(d);
                // Asked of the system and not of the dialog, so the line is right after a cancel
                // too.
                const std::string here = host::CurrentDirectory();
                answer = "current directory: " + (here.empty() ? std::string("not known") : here);
                break;
            }
            case cmSearch: {
                std::unique_ptr<TDialog> d = MakeSearchDialog();
                // Must come before execView, so that the dialog opens with the last search.
                d->setData(&search_);
                // A cancel leaves the record as it was, and the answer then shows the earlier
                // search again.
                if (deskTop->execView(*d) != cmCancel) d->getData(&search_);
                char bits[16];
                // A 16-bit value needs at most four hex digits: 3 shows as 0003, and the buffer
                // has ample room.
                std::snprintf(bits, sizeof bits, "%04X", search_.options);
                answer = "find \"" + search_.text.str() + "\" options " + bits;
                break;
            }
            case cmAsk:
                // The number shown is the command the message box returned.
                answer = "answer " + std::to_string(MessageBox("/home/poet/verse/spring.rhy has been modified. Save?",
                                                               mfInformation | mfYesNoCancel));
                break;
            case cmWarn:
                answer = "answer " + std::to_string(MessageBox("Search string not found.", mfError | mfOKButton));
                break;
            // Returns without clearing, so a command not handled here stays open to others.
            default: return;
        }
        clearEvent(event);
    }

private:
    // Open and save pass different history numbers, 100 and 101, so their lists of earlier names
    // stay apart.
    void fileDialog(const char* title, uint16_t button, uint16_t history) {
        TFileDialog d("*.Rhy", title, "~N~ame", button, history);
        ShortString<255> name("*.Rhy");
        d.setData(&name);
        const Command c = deskTop->execView(d);
        // After a cancel, name still holds the pattern, so it is neither read back nor shown.
        if (c != cmCancel) d.getData(&name);
        answer = c == cmCancel ? std::string("cancelled") : "chose " + name.str();
    }

    // Starts empty with no box ticked, since the first search dialog already reads it.
    SearchRecord search_{ShortString<80>(""), 0};
};

}  // namespace

int main() {
    std::string error;
    // Declared before demo and so destroyed after it; demo works on this terminal to its end.
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "dialogdemo: %s\n", error.c_str());
        return 1;
    }
    // Done before the views are built, so that Undo is already disabled when the menu first shows.
    TView::disableCommand(cmUndo);
    DialogDemo demo(*terminal);
    demo.run();
    return 0;
}
