// How the editors talk to the user: they never show anything themselves
// but call EditorDialog with one of the codes below and an argument, and
// act on the command it answers. A program puts its own hook in place for
// as long as its editors live; until then every question is answered
// cmCancel.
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

// Answers every question cmCancel.
Command DefaultEditorDialog(int16_t dialog, void* info);

// The option word of find and replace, shared by all editors.
enum : uint16_t {
    efCaseSensitive = 0x0001,
    efWholeWordsOnly = 0x0002,
    efPromptOnReplace = 0x0004,
    efReplaceAll = 0x0008,
    efDoReplace = 0x0010,  // the last search was a replace; Search again repeats it
    efBackupFiles = 0x0100,
};
inline constexpr uint16_t kInitialEditorFlags = efBackupFiles | efPromptOnReplace;

// What a program lends its editors: the function that answers their
// questions, and the option word that all of them share (the Find and
// Replace dialogs set it; Search again and saving read it).
struct EditorHook {
    EditorDialogFunc dialog = DefaultEditorDialog;
    uint16_t flags = kInitialEditorFlags;
};

// Puts a hook of its own in place for as long as it lives: dialog answers
// the editors' questions, and the option word starts as a program's does.
// The hook in place before comes back after; the framework's own, with
// DefaultEditorDialog, serves while there is none.
class ScopedEditorHook {
public:
    explicit ScopedEditorHook(EditorDialogFunc dialog);
    ~ScopedEditorHook();
    ScopedEditorHook(const ScopedEditorHook&) = delete;
    ScopedEditorHook& operator=(const ScopedEditorHook&) = delete;

private:
    EditorHook hook_;
    EditorHook* previous_;
};

// What the editors use: the answer of the hook in place, and its option
// word.
Command EditorDialog(int16_t dialog, void* info);
uint16_t& EditorFlags();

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
