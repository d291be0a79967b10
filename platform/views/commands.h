// Command numbers of the framework. Programs define their own above 100;
// the framework's internal broadcasts live above 1000 so they never meet
// a program's numbers.
#pragma once

#include <cstdint>

using Command = uint16_t;

enum : Command {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,

    // Closing commands of modal dialogs.
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    // Editing, handled by the focused editor.
    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,

    // Broadcasts.
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,
    cmListItemSelected = 56,
    cmRecordHistory = 60,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,

    // File editor commands.
    cmSave = 80,
    cmSaveAs = 81,
    cmFind = 82,
    cmReplace = 83,
    cmSearchAgain = 84,

    cmUpdateTitle = 523,
};
