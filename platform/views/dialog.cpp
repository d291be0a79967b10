/*
 * Turns Esc and Enter into queued messages and ends the modal loop on a closing command. The
 * window handles each event first, so a key cleared there does nothing here.
 */
#include "dialog.h"

TDialog::TDialog(const TRect& bounds, std::string aTitle) : TWindow(bounds, std::move(aTitle), wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
    palette = WindowPalette::Gray;
}

void TDialog::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbEsc) {
            clearEvent(event);
            putEvent(TEvent::commandEvent(cmCancel));
        } else if (event.keyDown.keyCode == kbEnter) {
            clearEvent(event);
            TEvent press;
            press.what = evBroadcast;
            press.message.command = cmDefault;
            putEvent(press);
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                // Without a modal loop to end, the command is left uncleared.
                if (state & sfModal) {
                    endModal(event.message.command);
                    clearEvent(event);
                }
                break;
            default: break;
        }
    }
}

// Cancelling is never refused, so a dialog whose contents are not valid can still be left.
bool TDialog::valid(Command command) { return command == cmCancel || TWindow::valid(command); }
