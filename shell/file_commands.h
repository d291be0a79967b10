// The file and window commands the application runs itself.
#pragma once

#include <array>
#include <string>

class TApplication;
class TRhymeEditWindow;

// The program's own files, which the delete command warns about.
inline constexpr std::array<const char*, 7> ProtectedFileNames = {
    "ZURERUR.EXE", "RHYMTAB.DAT", "RHYMFL.DAT", "ALPHASEC.DAT", "ALPHAFL.DAT", "ALPHATAB.DAT", "HELP.DAT",
};

void OpenFile();
void NewFile();
void ChangeDir();
// Gives the terminal back, runs the user's command interpreter, and takes
// the terminal again with everything redrawn.
void DosShell(TApplication& application);
void TileWindows();
void CascadeWindows();
void DeleteFile();
// Asks before a file is deleted, with a warning for the program's own
// files; true when the user chose Delete.
bool ConfirmDelete(const std::string& fileName);
// Opens fileName in an edit window over the whole desktop, without number.
TRhymeEditWindow* OpenHelpWindow(const std::string& fileName);
