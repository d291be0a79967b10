/*
 * Runs a modal dialog with two text lines and a default button on the desktop, so the desktop must
 * exist and the call returns once the dialog closes.
 */
#include "title_screen.h"

#include "button.h"
#include "dialog.h"
#include "program.h"
#include "static_text.h"

void ShowTitleScreen() {
    TDialog dialog(TRect(12, 4, 54, 18), "Title");
    dialog.insert(std::make_unique<TStaticText>(TRect(5, 2, 35, 3), "Tavin Zurerur Dictionary   1.0"));
    dialog.insert(std::make_unique<TStaticText>(TRect(5, 8, 35, 9), "DOS version"));
    dialog.insert(std::make_unique<TButton>(TRect(20, 11, 32, 13), "~C~ontinue", cmOK, bfDefault));
    TProgram::deskTop->execView(dialog);
}
