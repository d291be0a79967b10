// Message boxes: a small dialog with a text, wrapped to fit, and the
// buttons the flags name, in the order Yes, No, OK, Cancel. The command of
// the button pressed is the answer; Esc answers cmCancel.
#pragma once

#include <cstdint>
#include <string_view>

#include "commands.h"
#include "geometry.h"

enum : uint16_t {
    // The kind of message, which gives the title.
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,

    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,

    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// A box of 40 by 9 in the middle of the desktop.
Command MessageBox(std::string_view text, uint16_t flags);

// A box at r, in desktop coordinates.
Command MessageBoxRect(const TRect& r, std::string_view text, uint16_t flags);
