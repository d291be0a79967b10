/*
 * Answers the questions an editor asks, told apart by a number, with a message box or a dialog.
 * EditorDialogHandler chooses by that number and reads info as the type the question calls for: a
 * file name, a dialog record or a screen position. Find, Replace and Save as go through RunDialog,
 * which fills the dialog from the record, runs it and copies the fields back only when it was not
 * cancelled. The user's choice returns as a command, and other results travel through info.
 */
#include "editor_dialogs.h"

#include <cstdio>
#include <string>

#include "button.h"
#include "check_boxes.h"
#include "editor_dialog.h"
#include "file_dialog.h"
#include "history.h"
#include "history_lists.h"
#include "input_line.h"
#include "label.h"
#include "message_box.h"
#include "program.h"

namespace {

constexpr std::size_t kFindLength = 80;

// The first snprintf only measures, the second writes. For "Error creating file %s." and a.Rhy, n
// is 26 and 27 bytes are allowed, the extra one being the string's own terminator. info must point
// to a std::string, and format must hold a single %s.
std::string WithName(const char* format, const void* info) {
    const std::string& name = *static_cast<const std::string*>(info);
    const int n = std::snprintf(nullptr, 0, format, name.c_str());
    std::string text(static_cast<std::size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, format, name.c_str());
    return text;
}

// Adds an input line of at most 80 characters with its label and history
// button; yields the line.
TInputLine* AddTextField(TDialog& dialog, int row, int right, const char* label, int labelRight, uint16_t history) {
    // The line goes in first because the label and the history button both need its pointer; the
    // dialog owns all three. With row 3 and right 32 the line fills columns 3 to 31 of row 3, the
    // label stands on row 2 and the button takes columns 32 to 34.
    auto* line = dialog.insert(std::make_unique<TInputLine>(TRect(3, row, right, row + 1), kFindLength));
    dialog.insert(std::make_unique<TLabel>(TRect(2, row - 1, labelRight, row), label, line));
    dialog.insert(std::make_unique<THistory>(TRect(right, row, right + 3, row + 1), line, history));
    return line;
}

// The Save as question: the file dialog over the editor's file name.
Command AskSaveAs(std::string& fileName) {
    FileNameRecord name(fileName);
    const Command answer =
        RunDialog(std::make_unique<TFileDialog>("*.Rhy", "Save file as", "~N~ame", fdOkButton, kSaveAsHistory), &name);
    if (answer != cmCancel) fileName = name.str();
    return answer;
}

// The replace prompt stands at the top of the desktop, or at its bottom
// when it would cover the line with the cursor.
Command ReplacePrompt(const void* info) {
    const TPoint cursor = UnpackScreenPosition(info);
    TDeskTop& desk = *TProgram::deskTop;
    TRect r(0, 1, 40, 8);
    r.move((desk.size.x - 40) / 2, 0);
    TPoint corner = desk.makeGlobal(r.b);
    corner.y += 1;
    // Both sides are screen rows, and a cursor up to two rows below the box still counts as
    // covered. r.b.y is 8, so on a desktop of 23 rows the box moves down 13, to rows 14 to 20,
    // with two rows free below it.
    if (cursor.y <= corner.y) r.move(0, desk.size.y - r.b.y - 2);
    return MessageBoxRect(r, "Replace this occurence?", mfInformation | mfYesNoCancel);
}

}  // namespace

Command RunDialog(std::unique_ptr<TDialog> dialog, void* data) {
    Command result = cmCancel;
    // A null from validView skips the block, so result stays cmCancel.
    dialog = TProgram::application->validView(std::move(dialog));
    if (dialog) {
        if (data) dialog->setData(data);
        result = TProgram::deskTop->execView(*dialog);
        // The dialog is still owned here after execView, so its fields can be read. data has no
        // type: its layout must match the fields of the dialog passed in.
        if (result != cmCancel && data) dialog->getData(data);
    }
    return result;
}

std::unique_ptr<TDialog> MakeFindDialog() {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 38, 12), "Find");
    dialog->options |= ofCentered;
    TInputLine* find = AddTextField(*dialog, 3, 32, "~T~ext to find", 15, kFindHistory);
    dialog->insert(std::make_unique<TCheckBoxes>(TRect(3, 5, 35, 7),
                                                 std::vector<std::string>{"~C~ase sensitive", "~W~hole words only"}));
    dialog->insert(std::make_unique<TButton>(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    dialog->insert(std::make_unique<TButton>(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
    find->select();
    return dialog;
}

std::unique_ptr<TDialog> MakeReplaceDialog() {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 16), "Replace");
    dialog->options |= ofCentered;
    TInputLine* find = AddTextField(*dialog, 3, 34, "~T~ext to find", 15, kFindHistory);
    AddTextField(*dialog, 6, 34, "~N~ew text", 12, kNewTextHistory);
    // The first two boxes keep the order they have in the Find dialog; the two extra ones follow.
    dialog->insert(std::make_unique<TCheckBoxes>(
        TRect(3, 8, 37, 12),
        std::vector<std::string>{"~C~ase sensitive", "~W~hole words only", "~P~rompt on replace", "~R~eplace all"}));
    dialog->insert(std::make_unique<TButton>(TRect(17, 13, 27, 15), "O~K~", cmOK, bfDefault));
    dialog->insert(std::make_unique<TButton>(TRect(28, 13, 38, 15), "Cancel", cmCancel, bfNormal));
    find->select();
    return dialog;
}

Command EditorDialogHandler(int16_t dialog, void* info) {
    constexpr uint16_t kErrorBox = mfError | mfOKButton;
    constexpr uint16_t kQuestion = mfInformation | mfYesNoCancel;
    switch (dialog) {
        case edOutOfMemory: return MessageBox("Not enough memory for this operation.", kErrorBox);
        case edReadError:
            return MessageBox(
                WithName("Error reading file %s.  Run this program from the directory containing the rhyme files.",
                         info),
                kErrorBox);
        case edWriteError: return MessageBox(WithName("Error writing file %s.", info), kErrorBox);
        case edCreateError: return MessageBox(WithName("Error creating file %s.", info), kErrorBox);
        case edSaveModify: return MessageBox(WithName("%s has been modified. Save?", info), kQuestion);
        case edSaveUntitled: return MessageBox("Save untitled file?", kQuestion);
        // info is written through here: unless the dialog is cancelled, the caller's own string
        // receives the chosen name.
        case edSaveAs: return AskSaveAs(*static_cast<std::string*>(info));
        case edFind: return RunDialog(MakeFindDialog(), info);
        case edSearchFailed: return MessageBox("Search string not found.", kErrorBox);
        case edReplace: return RunDialog(MakeReplaceDialog(), info);
        case edReplacePrompt: return ReplacePrompt(info);
        // A number not listed counts as declined.
        default: return cmCancel;
    }
}
