// The colours of every part of the screen, as PC attributes. Windows come
// in three colourings (blue edit windows, cyan ones, grey dialogs); a view
// asks for a role and gets the colour of the window it stands in.
#pragma once

#include "cell.h"

enum class WindowPalette : uint8_t { Blue, Cyan, Gray };

enum class ColorRole : uint8_t {
    // Whole-screen roles.
    Background,
    Shadow,
    MenuNormal,
    MenuDisabled,
    MenuShortcut,
    MenuSelected,
    MenuSelectedDisabled,
    MenuSelectedShortcut,

    // Roles that follow the window's colouring.
    FramePassive,
    FrameActive,
    FrameIcon,
    ScrollBarPage,
    ScrollBarControls,
    ScrollerNormal,
    ScrollerSelected,

    // Controls (they stand in grey dialogs).
    StaticText,
    LabelNormal,
    LabelSelected,
    LabelShortcut,
    ButtonNormal,
    ButtonDefault,
    ButtonSelected,
    ButtonDisabled,
    ButtonShortcut,
    ButtonShadow,
    ClusterNormal,
    ClusterSelected,
    ClusterShortcut,
    ClusterDisabled,
    InputNormal,
    InputSelected,
    InputArrows,
    HistoryArrow,
    HistorySides,
    ListNormal,
    ListFocused,
    ListSelected,
    ListDivider,
    InfoPane,
};

Attr ColorOf(ColorRole role, WindowPalette palette);
