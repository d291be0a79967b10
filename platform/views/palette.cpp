/*
 * Turns a colour role into a screen attribute in two steps. ColorOf() answers the roles fixed for
 * the whole screen and looks up those that follow the window's colouring in a table with one row
 * per palette. What is left goes to ControlColor(), which knows nothing of the palette. No state
 * is kept, so the same role and palette give the same attribute.
 */
#include "palette.h"

#include <array>

namespace {

// Frame passive, frame active, frame icon, scroll bar page, scroll bar
// controls, text, selected text.
constexpr std::array<std::array<Attr, 7>, 3> kWindowColors = {{
    {0x17, 0x1F, 0x1A, 0x31, 0x31, 0x1E, 0x71},  // blue
    {0x30, 0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x21},  // cyan
    {0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F},  // grey
}};

// Controls are coloured for grey dialogs; placed in a blue or cyan window they would get the same
// colours.
Attr ControlColor(ColorRole role) {
    switch (role) {
        case ColorRole::StaticText: return 0x70;
        case ColorRole::LabelNormal: return 0x70;
        case ColorRole::LabelSelected: return 0x7F;
        case ColorRole::LabelShortcut: return 0x7E;
        case ColorRole::ButtonNormal: return 0x20;
        case ColorRole::ButtonDefault: return 0x2B;
        case ColorRole::ButtonSelected: return 0x2F;
        case ColorRole::ButtonDisabled: return 0x78;
        case ColorRole::ButtonShortcut: return 0x2E;
        case ColorRole::ButtonShadow: return 0x70;
        case ColorRole::ClusterNormal: return 0x30;
        case ColorRole::ClusterSelected: return 0x3F;
        case ColorRole::ClusterShortcut: return 0x3E;
        case ColorRole::ClusterDisabled: return 0x38;
        case ColorRole::InputNormal: return 0x1F;
        case ColorRole::InputSelected: return 0x2F;
        case ColorRole::InputArrows: return 0x1A;
        case ColorRole::HistoryArrow: return 0x20;
        case ColorRole::HistorySides: return 0x72;
        case ColorRole::ListNormal: return 0x30;
        case ColorRole::ListFocused: return 0x2F;
        case ColorRole::ListSelected: return 0x3E;
        case ColorRole::ListDivider: return 0x31;
        case ColorRole::InfoPane: return 0x13;
        // Reached only by a role missing from both switches, such as one newly added to ColorRole.
        default: return 0x07;
    }
}

}  // namespace

Attr ColorOf(ColorRole role, WindowPalette palette) {
    // The palette's value is the row number, so the order of WindowPalette must match the rows of
    // the table.
    const auto& window = kWindowColors[static_cast<std::size_t>(palette)];
    switch (role) {
        case ColorRole::Background: return 0x17;
        case ColorRole::Shadow: return 0x08;
        case ColorRole::MenuNormal: return 0x70;
        case ColorRole::MenuDisabled: return 0x78;
        case ColorRole::MenuShortcut: return 0x74;
        case ColorRole::MenuSelected: return 0x20;
        case ColorRole::MenuSelectedDisabled: return 0x28;
        case ColorRole::MenuSelectedShortcut: return 0x24;
        case ColorRole::FramePassive: return window[0];
        // Columns are picked by position: FrameActive in a cyan window reads row 1, column 1, and
        // yields 0x3F.
        case ColorRole::FrameActive: return window[1];
        case ColorRole::FrameIcon: return window[2];
        case ColorRole::ScrollBarPage: return window[3];
        case ColorRole::ScrollBarControls: return window[4];
        case ColorRole::ScrollerNormal: return window[5];
        case ColorRole::ScrollerSelected: return window[6];
        default: return ControlColor(role);
    }
}
