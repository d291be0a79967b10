// The file and window commands the application runs itself.
#pragma once

#include <array>
#include <string>

class AppWindows;
class TApplication;

// The program's own files, which the delete command warns about.
inline constexpr std::array<const char*, 7> ProtectedFileNames = {
    "ZURERUR.EXE", "RHYMTAB.DAT", "RHYMFL.DAT", "ALPHASEC.DAT", "ALPHAFL.DAT", "ALPHATAB.DAT", "HELP.DAT",
};

// Open and New open their windows among the program's windows.
void OpenFile(AppWindows& windows);
void NewFile(AppWindows& windows);
void ChangeDir();
// Gives the terminal back, runs the user's command interpreter, and takes
// the terminal again with everything redrawn.
void DosShell(TApplication& application);
void TileWindows();
void CascadeWindows();
void DeleteFile();
// Asks before a file is deleted, with a warning for the program's own
// files; true when the user chose Delete.
[[nodiscard]] bool ConfirmDelete(const std::string& fileName);
