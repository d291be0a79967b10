// Commands of the file and directory dialogs.
#pragma once

#include "commands.h"

enum : Command {
    cmFileOpen = 1001,     // the Open button: closes the file dialog
    cmFileFocused = 1002,  // broadcast: the file list's focused entry (infoPtr: the FileEntry)
    cmDirFocused = 1003,   // broadcast: the directory tree's focused item (infoPtr: its path)
    cmDirChange = 1004,    // the Chdir button: shows the tree of the typed directory
    cmDirRevert = 1005,    // the Revert button: back to where the dialog started
};
