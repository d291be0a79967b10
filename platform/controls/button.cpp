/*
 * Draws a push button and turns mouse, key and broadcast events into a press, which posts the
 * button's command as an event. The disabled state follows the command set, at construction and on
 * each cmCommandSetChanged. Which button is the default is settled by broadcasts through the
 * owner: a normal button gaining the focus sends cmGrabDefault, losing it cmReleaseDefault, and
 * buttons built with bfDefault give up or take back amDefault_ in response.
 */
#include "button.h"

#include "group.h"
#include "hot_key.h"

TButton::TButton(const TRect& bounds, std::string aTitle, Command aCommand, uint8_t aFlags)
    : TView(bounds), title(std::move(aTitle)), command(aCommand), flags(aFlags), amDefault_((aFlags & bfDefault) != 0) {
    options |= ofSelectable | ofFirstClick | ofPostProcess;
    eventMask |= evBroadcast;
    if (!commandEnabled(command)) state |= sfDisabled;
}

// The face fills all rows but the last and all columns but the last; the
// shadow falls to the right and below. A button held down loses its
// shadow and moves one column to the right.
void TButton::drawFace(Canvas& canvas, bool down) {
    const Attr shadow = color(ColorRole::ButtonShadow);
    ColorRole role = ColorRole::ButtonNormal;
    if (state & sfDisabled)
        role = ColorRole::ButtonDisabled;
    else if (state & sfFocused)
        role = ColorRole::ButtonSelected;
    else if (amDefault_)
        role = ColorRole::ButtonDefault;
    const Attr face = color(role);
    const Attr hot = (state & sfDisabled) ? face : color(ColorRole::ButtonShortcut);
    const int faceWidth = size.x - 1;
    const int faceHeight = size.y - 1;
    const int shift = down ? 1 : 0;
    canvas.fill(getExtent(), U' ', shadow);
    canvas.fill(shift, 0, faceWidth, faceHeight, U' ', face);
    const int textWidth = HotTextWidth(title);
    // With size.x 10 the face is 9 wide; a title 4 wide starts at (9 - 4 + 1) / 2 = 3, or at 4
    // while held down. A title wider than the face starts at its left edge.
    const int x = shift + std::max(0, (faceWidth - textWidth + 1) / 2);
    canvas.hotText(x, faceHeight / 2, title, face, hot, faceWidth);
    if (down) return;
    // The half block in the top row starts the right-hand shadow half a row down, and the bottom
    // shadow starts one column in, so both look offset from the face.
    for (int y = 0; y < faceHeight; ++y) canvas.put(faceWidth, y, y == 0 ? U'▄' : U'█', shadow);
    for (int x2 = 1; x2 <= faceWidth; ++x2) canvas.put(x2, faceHeight, U'▀', shadow);
}

void TButton::draw(Canvas& canvas) { drawFace(canvas, down_); }

void TButton::press() { putEvent(TEvent::commandEvent(command)); }

void TButton::trackMouse(TEvent& event) {
    const TRect face(0, 0, size.x - 1, size.y - 1);
    bool inside = true;
    // The body runs first for the press itself, then for each move or auto event, so down_ follows
    // the pointer on and off the face.
    do {
        inside = face.contains(makeLocal(event.mouse.where));
        down_ = inside;
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
    // The event that ended the loop has not been through the body, so its position is tested anew:
    // letting go off the face sends nothing.
    inside = face.contains(makeLocal(event.mouse.where));
    down_ = false;
    if (inside) press();
}

void TButton::handleEvent(TEvent& event) {
    const TRect face(0, 0, size.x - 1, size.y - 1);
    if (event.what == evMouseDown && !face.contains(makeLocal(event.mouse.where))) {
        clearEvent(event);  // a click on the shadow does nothing
        return;
    }
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown:
            if (!(state & sfDisabled)) trackMouse(event);
            clearEvent(event);
            break;
        case evKeyDown: {
            const char letter = HotLetterOf(title);
            // Any button being current in the owner is enough, so a plain letter presses this
            // button while another one has the focus.
            const bool focusOnButton = owner && dynamic_cast<TButton*>(owner->current) != nullptr;
            const bool space = (state & sfFocused) && event.keyDown.charCode() == ' ';
            if (IsAltHotKey(event, letter) || (focusOnButton && IsPlainHotKey(event, letter)) || space) {
                press();
                clearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.message.command) {
                case cmDefault:
                    if (amDefault_ && !(state & sfDisabled)) {
                        press();
                        clearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    // Only buttons built with bfDefault react, so a normal button ignores the
                    // broadcast it sent itself.
                    if (flags & bfDefault) amDefault_ = event.message.command == cmReleaseDefault;
                    break;
                case cmCommandSetChanged: setState(sfDisabled, !commandEnabled(command)); break;
                default: break;
            }
            break;
        default: break;
    }
}

void TButton::setState(uint16_t aFlags, bool enable) {
    TView::setState(aFlags, enable);
    if ((aFlags & sfFocused) && !(flags & bfDefault)) {
        message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
        amDefault_ = enable;
    }
}
