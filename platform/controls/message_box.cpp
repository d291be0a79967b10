/*
 * Builds a dialog on the stack from a text and a word of flags and runs it on the desktop until a
 * command ends it. MessageBox only works out a centred place and leaves the rest to
 * MessageBoxRect, whose answer is what execView returns. Without a desktop both answer cmCancel at
 * once.
 */
#include "message_box.h"

#include <memory>
#include <vector>

#include "button.h"
#include "dialog.h"
#include "program.h"
#include "static_text.h"

namespace {

constexpr const char* kTitles[] = {"Warning", "Error", "Information", "Confirm"};

struct ButtonSpec {
    uint16_t flag;
    const char* title;
    Command command;
};
// The order of this table is the order of the buttons, and so decides which one becomes the
// default.
constexpr ButtonSpec kButtons[] = {
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
};

constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

}  // namespace

Command MessageBox(std::string_view text, uint16_t flags) {
    if (!TProgram::deskTop) return cmCancel;
    const TPoint desk = TProgram::deskTop->size;
    TRect r(0, 0, 40, 9);
    r.move((desk.x - r.width()) / 2, (desk.y - r.height()) / 2);
    return MessageBoxRect(r, text, flags);
}

// The text fills the box above the buttons, which stand centred in a row
// two rows above the bottom; the first is the default and has the focus.
Command MessageBoxRect(const TRect& r, std::string_view text, uint16_t flags) {
    if (!TProgram::deskTop) return cmCancel;
    TDialog dialog(r, kTitles[flags & 0x3]);
    const int w = r.width(), h = r.height();
    dialog.insert(std::make_unique<TStaticText>(TRect(3, 2, w - 2, h - 3), std::string(text)));
    std::vector<const ButtonSpec*> chosen;
    for (const ButtonSpec& spec : kButtons)
        if (flags & spec.flag) chosen.push_back(&spec);
    const int n = static_cast<int>(chosen.size());
    // Three buttons in a box 40 wide take 3 * 10 + 2 * 2 = 34 columns, so they start at 3, 15 and
    // 27.
    int x = (w - (n * kButtonWidth + (n - 1) * kButtonGap)) / 2;
    for (const ButtonSpec* spec : chosen) {
        const uint8_t buttonFlags = spec == chosen.front() ? bfDefault : bfNormal;
        dialog.insert(std::make_unique<TButton>(TRect(x, h - 3, x + kButtonWidth, h - 1), spec->title, spec->command,
                                                buttonFlags));
        x += kButtonWidth + kButtonGap;
    }
    dialog.selectNext(false);
    return TProgram::deskTop->execView(dialog);
}
