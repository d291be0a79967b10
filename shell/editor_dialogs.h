// The answers to the editors' questions: the function installed as
// EditorDialog, the Find and Replace dialogs it builds, and the small
// runner that every dialog of the application goes through.
#pragma once

#include <memory>

#include "dialog.h"
#include "short_string.h"

// What the file dialogs exchange: the file name, in and out.
using FileNameRecord = ShortString<255>;

// Passes dialog through the low-memory check, loads it from data (when not
// null), runs it on the desktop and, unless it was cancelled, stores it
// back into data; the dialog is freed before the return. A dialog that
// cannot be made or kept answers cmCancel.
[[nodiscard]] Command RunDialog(std::unique_ptr<TDialog> dialog, void* data);

std::unique_ptr<TDialog> MakeFindDialog();
std::unique_ptr<TDialog> MakeReplaceDialog();

Command EditorDialogHandler(int16_t dialog, void* info);
