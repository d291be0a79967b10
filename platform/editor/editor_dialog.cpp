/*
 * Routes the editors' questions and their shared option word through one global pointer. A
 * ScopedEditorHook points it at its own member and restores the earlier value when destroyed, so
 * nested hooks must end in reverse order of creation.
 */
#include "editor_dialog.h"

Command DefaultEditorDialog(int16_t, void*) { return cmCancel; }

namespace {

// An editor finds a hook in place from the very start.
constinit EditorHook frameworkHook;
constinit EditorHook* hookInPlace = &frameworkHook;

}  // namespace

ScopedEditorHook::ScopedEditorHook(EditorDialogFunc dialog) : hook_{dialog}, previous_(hookInPlace) {
    hookInPlace = &hook_;
}

ScopedEditorHook::~ScopedEditorHook() { hookInPlace = previous_; }

Command EditorDialog(int16_t dialog, void* info) { return hookInPlace->dialog(dialog, info); }

uint16_t& EditorFlags() { return hookInPlace->flags; }

void* PackScreenPosition(TPoint where) {
    // Column 5, row 2 packs to 0x00020005; the 16-bit casts keep a negative column from spilling
    // into the row.
    const auto packed = (static_cast<uintptr_t>(static_cast<uint16_t>(where.y)) << 16) | static_cast<uint16_t>(where.x);
    return reinterpret_cast<void*>(packed);
}

TPoint UnpackScreenPosition(const void* info) {
    const auto packed = reinterpret_cast<uintptr_t>(info);
    return {static_cast<int>(packed & 0xFFFF), static_cast<int>((packed >> 16) & 0xFFFF)};
}
