#include "file_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app_windows.h"
#include "button.h"
#include "chdir_dialog.h"
#include "command_interpreter.h"
#include "editor_dialogs.h"
#include "file_dialog.h"
#include "history_lists.h"
#include "program.h"
#include "static_text.h"

namespace {

// The area Tile and Cascade use: the desktop less the right-hand columns
// the Rhyme window keeps.
TRect ArrangeArea() {
    TRect r = TProgram::deskTop->getExtent();
    r.b.x -= kRhymeWindowColumns;
    return r;
}

// Runs a file dialog on "*.Rhy"; the chosen full path, or empty when the
// dialog was cancelled.
std::string ChooseFile(const char* title, uint16_t button, uint16_t history) {
    FileNameRecord name("*.Rhy");
    const Command answer = RunDialog(std::make_unique<TFileDialog>("*.Rhy", title, "~N~ame", button, history), &name);
    return answer == cmCancel ? std::string() : name.str();
}

std::string UpperNamePart(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

void AddDeleteButtons(TDialog& dialog, int row) {
    dialog.insert(std::make_unique<TButton>(TRect(24, row, 34, row + 2), "~D~elete", cmOK, bfDefault));
    dialog.insert(std::make_unique<TButton>(TRect(37, row, 47, row + 2), "Cancel", cmCancel, bfNormal));
}

}  // namespace

void OpenFile(AppWindows& windows) {
    const std::string fileName = ChooseFile("Open file", fdOpenButton, kOpenHistory);
    if (!fileName.empty()) windows.OpenEditWindow(fileName, true);
}

void NewFile(AppWindows& windows) { windows.OpenEditWindow(std::string(), true); }

// The dialog changes the directory itself; its answer tells nothing more.
void ChangeDir() { (void)RunDialog(std::make_unique<TChDirDialog>(kChangeDirHistory), nullptr); }

void DosShell(TApplication& application) {
    application.suspend();
    std::fputs("Type EXIT to return to Tavin Zurerur Dictionary...", stdout);
    std::fflush(stdout);
    host::RunCommandInterpreter();
    application.resume();
}

void TileWindows() { TProgram::deskTop->tile(ArrangeArea()); }

void CascadeWindows() { TProgram::deskTop->cascade(ArrangeArea()); }

void DeleteFile() {
    const std::string fileName = ChooseFile("Delete file", fdOkButton, kDeleteHistory);
    // A file that is not there or cannot go is left without a message, and
    // a failed delete leaves nothing behind that a later command could see.
    if (!fileName.empty() && ConfirmDelete(fileName)) (void)unlink(fileName.c_str());
}

bool ConfirmDelete(const std::string& fileName) {
    const std::string name = UpperNamePart(fileName);
    const bool own = std::find(ProtectedFileNames.begin(), ProtectedFileNames.end(), name) != ProtectedFileNames.end();
    std::unique_ptr<TDialog> dialog;
    if (own) {
        dialog = std::make_unique<TDialog>(TRect(4, 5, 61, 15), fileName);
        dialog->insert(std::make_unique<TStaticText>(TRect(5, 2, 55, 3), "Deleting this file will cause the program"));
        dialog->insert(std::make_unique<TStaticText>(TRect(5, 3, 55, 4), "to stop working."));
        dialog->insert(std::make_unique<TStaticText>(TRect(5, 5, 55, 6), "Are you sure you want to delete the file?"));
        AddDeleteButtons(*dialog, 7);
    } else {
        dialog = std::make_unique<TDialog>(TRect(4, 8, 61, 15), fileName);
        dialog->insert(std::make_unique<TStaticText>(TRect(5, 2, 55, 3), "Are you sure you want to delete the file?"));
        AddDeleteButtons(*dialog, 4);
    }
    return RunDialog(std::move(dialog), nullptr) != cmCancel;
}
