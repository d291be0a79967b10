// The menu bar and the status line of the program.
#include "menu_bar.h"
#include "program_commands.h"
#include "rhyme_app.h"
#include "status_line.h"

// Hands a nested table of items to a TMenuBar that owns it. A key code and the key text beside it
// are separate arguments: the code is what a key press is matched against, the text is only shown,
// so a changed shortcut needs both changed. Items carry a command number and no action;
// TRhymeApp::handleEvent, the framework or an editor acts on it, so a new command also needs a
// handler in one of them.
std::unique_ptr<TView> TRhymeApp::initMenuBar(const TRect& bounds) {
    TRect r = bounds;
    // The bottom edge of a TRect is exclusive, so this leaves a bar one row high: rows 0 to 25
    // become 0 to 1, which is the screen's row 0.
    r.b.y = r.a.y + 1;
    // Each menu as it shows.
    // clang-format off
    std::vector<TMenuItem> menu = {
        SubMenu("  ~F~ile  ", {
            MenuItem("~O~pen...", cmOpen, kbAltF2, "Alt-F2"),
            MenuItem("~N~ew", cmNew),
            MenuItem("~S~ave", cmSave, kbF9, "F9"),
            MenuItem("Save ~a~s...", cmSaveAs),
            MenuItem("D~e~lete...", cmDeleteFile),
            MenuLine(),
            MenuItem("~P~rint", cmPrint),
            MenuItem("~C~hange dir...", cmChangeDir),
            MenuItem("~D~OS shell", cmDosShell),
            MenuItem("E~x~it", cmQuit, kbAltX, "Alt-X"),
        }),
        SubMenu("  ~E~dit  ", {
            MenuItem("~U~ndo", cmUndo),
            MenuLine(),
            MenuItem("Cu~t~", cmCut, kbShiftDel, "Shift-Del"),
            MenuItem("~C~opy", cmCopy, kbCtrlIns, "Ctrl-Ins"),
            MenuItem("~P~aste", cmPaste, kbShiftIns, "Shift-Ins"),
            MenuItem("~S~how clipboard", cmShowClip),
            MenuLine(),
            MenuItem("~C~lear", cmClear, kbCtrlDel, "Ctrl-Del"),
        }),
        SubMenu("  Se~a~rch  ", {
            MenuItem("~F~ind...", cmFind),
            MenuItem("~R~eplace...", cmReplace),
            MenuItem("~S~earch again", cmSearchAgain),
        }),
        SubMenu("  ~R~hyme  ", {
            MenuItem("~R~hyme word...", cmRhymeWord, kbF4, "F4"),
            MenuItem("~S~how rhyme window", cmShowRhyme, kbAltF4, "Alt-F4"),
        }),
        SubMenu("  ~W~indows  ", {
            MenuItem("~S~ize/move", cmResize, kbCtrlF5, "Ctrl-F5"),
            MenuItem("~Z~oom", cmZoom, kbF8, "F8"),
            MenuItem("~T~ile", cmTile),
            MenuItem("C~a~scade", cmCascade),
            MenuItem("~P~revious", cmPrev, kbF6, "F6"),
            MenuItem("~N~ext", cmNext, kbF7, "F7"),
            MenuItem("~C~lose", cmClose, kbAltF3, "Alt-F3"),
        }),
    };
    // clang-format on
    return std::make_unique<TMenuBar>(r, std::move(menu));
}

// One definition spans the help contexts 0 to 0xFFFF, so the same line serves whatever has the
// focus. Entries with empty text take no room on the screen but still bind their key, which is how
// commands without a menu item, such as cmMeter, are reached.
std::unique_ptr<TView> TRhymeApp::initStatusLine(const TRect& bounds) {
    TRect r = bounds;
    // The last row, by the same exclusive edge: 24 to 25 on a screen of 25 rows.
    r.a.y = r.b.y - 1;
    // clang-format off
    return std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{{0, 0xFFFF, {
        {"  ~F1~ Help", kbF1, cmHelpFile},
        {" ~F4~ Rhyme ", kbF4, cmRhymeWord},
        {" ~F6~ Previous window ", kbF6, cmPrev},
        {" ~F7~ Next window ", kbF7, cmNext},
        {" ~F10~ Menu", kbF10, cmMenu},
        {"", kbCtrlF5, cmResize},
        // Shift-F4, and F3 for terminals that send nothing for Shift-F4.
        {"", kbShiftF4, cmRhymeWordAtCursor},
        {"", kbF3, cmRhymeWordAtCursor},
        // Near rhymes; Ctrl-F4 where the terminal sends it.
        {"", kbF5, cmNearRhymes},
        {"", kbCtrlF4, cmNearRhymes},
        // The meter of the text written in last.
        {"", kbF2, cmMeter},
    }}});
    // clang-format on
}
