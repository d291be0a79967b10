// How the editors talk to the user: they never show anything themselves
// but call EditorDialog with one of the codes below and an argument, and
// act on the command it answers. A program installs its own function at
// start-up; until then every question is answered cmCancel.
#pragma once

#include <cstdint>

#include "commands.h"
#include "geometry.h"
#include "short_string.h"

enum : int16_t {
    edOutOfMemory = 0,     // info unused
    edReadError = 1,       // info: std::string*, the file name
    edWriteError = 2,      // info: std::string*
    edCreateError = 3,     // info: std::string*
    edSaveModify = 4,      // info: std::string*; answer cmYes, cmNo or cmCancel
    edSaveUntitled = 5,    // info: std::string* (empty); answered as edSaveModify
    edSaveAs = 6,          // info: std::string*, replaced by the chosen name unless cmCancel
    edFind = 7,            // info: TFindDialogRec*
    edSearchFailed = 8,    // info unused
    edReplace = 9,         // info: TReplaceDialogRec*
    edReplacePrompt = 10,  // info: the cursor's screen position, see PackScreenPosition
};

using EditorDialogFunc = Command (*)(int16_t dialog, void* info);

Command DefaultEditorDialog(int16_t dialog, void* info);
extern EditorDialogFunc EditorDialog;

// The option word of find and replace, shared by all editors.
enum : uint16_t {
    efCaseSensitive = 0x0001,
    efWholeWordsOnly = 0x0002,
    efPromptOnReplace = 0x0004,
    efReplaceAll = 0x0008,
    efDoReplace = 0x0010,  // the last search was a replace; Search again repeats it
    efBackupFiles = 0x0100,
};
extern uint16_t EditorFlags;  // starts as efBackupFiles | efPromptOnReplace

// The records the Find and Replace dialogs exchange, field after field
// with no padding, as their data-carrying controls lay them out: input
// lines of at most 80 bytes, then the check boxes' bit word.
#pragma pack(push, 1)
struct TFindDialogRec {
    ShortString<80> find;
    uint16_t options = 0;
};
struct TReplaceDialogRec {
    ShortString<80> find;
    ShortString<80> replace;
    uint16_t options = 0;
};
#pragma pack(pop)
static_assert(sizeof(TFindDialogRec) == 83);
static_assert(sizeof(TReplaceDialogRec) == 164);

// edReplacePrompt carries no pointer but a screen position: the column in
// the low 16 bits, the row in the high 16 bits.
void* PackScreenPosition(TPoint where);
TPoint UnpackScreenPosition(const void* info);
