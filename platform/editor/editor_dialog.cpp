#include "editor_dialog.h"

Command DefaultEditorDialog(int16_t, void*) { return cmCancel; }

EditorDialogFunc EditorDialog = DefaultEditorDialog;

uint16_t EditorFlags = efBackupFiles | efPromptOnReplace;

void* PackScreenPosition(TPoint where) {
    const auto packed = (static_cast<uintptr_t>(static_cast<uint16_t>(where.y)) << 16) | static_cast<uint16_t>(where.x);
    return reinterpret_cast<void*>(packed);
}

TPoint UnpackScreenPosition(const void* info) {
    const auto packed = reinterpret_cast<uintptr_t>(info);
    return {static_cast<int>(packed & 0xFFFF), static_cast<int>((packed >> 16) & 0xFFFF)};
}
