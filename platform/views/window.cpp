/*
 * Turns a group into a framed window that can be dragged, zoomed, closed and tabbed through.
 * Events go to the group first, and handleEvent acts on what is still uncleared. The commands it
 * answers are switched on and off by setState in the set shared by all views, as the window gains
 * or loses selection. zoom() and calcBounds() share zoomed_, so a window filling its owner goes on
 * filling it when the owner changes size.
 */
#include "window.h"

#include <algorithm>

#include "frame.h"

TWindow::TWindow(const TRect& bounds, std::string aTitle, int16_t aNumber)
    : TGroup(bounds), zoomRect(getBounds()), number(aNumber), title(std::move(aTitle)) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect | ofFirstClick;
    growMode = gfGrowAll | gfGrowRel;
    // The group takes ownership and frame only borrows the pointer. The extent is used because a
    // subview's place is in the window's own coordinates.
    frame = insert(std::make_unique<TFrame>(getExtent()));
}

std::string TWindow::getTitle(int) { return title; }

void TWindow::close() {
    if (valid(cmClose) && owner) owner->destroy(this);
}

void TWindow::zoom() {
    TPoint min, max;
    sizeLimits(min, max);
    if (size != max) {
        zoomRect = getBounds();
        if (owner) zoomRectFor_ = owner->size;
        locate(TRect(0, 0, max.x, max.y));
        zoomed_ = true;
    } else {
        zoomed_ = false;
        // While zoomRectFor_ is still -1, the owner's present size serves as both from and to, so
        // zoomRect is fitted to the owner but not scaled.
        locate(owner ? grownBounds(zoomRect, zoomRectFor_.x < 0 ? owner->size : zoomRectFor_, owner->size) : zoomRect);
    }
}

void TWindow::calcBounds(TRect& bounds, TPoint delta, TPoint ownerOldSize) {
    // A window moved or resized since zoom() no longer matches the old owner and grows like any
    // other. One still filling an 80x23 owner gets (0, 0, 100, 28) for a delta of (20, 5).
    zoomed_ = zoomed_ && getBounds() == TRect(TPoint{}, ownerOldSize);
    TGroup::calcBounds(bounds, delta, ownerOldSize);
    if (zoomed_) {
        const TPoint now = ownerOldSize + delta;
        bounds = TRect(0, 0, std::max(now.x, 0), std::max(now.y, 0));
    }
}

void TWindow::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        const bool forMe = event.message.infoPtr == nullptr || event.message.infoPtr == this;
        switch (event.message.command) {
            case cmResize:
                if ((flags & (wfMove | wfGrow)) && owner) {
                    TPoint min, max;
                    sizeLimits(min, max);
                    clearEvent(event);
                    dragView(event, dragMode | (flags & (wfMove | wfGrow)), owner->getExtent(), min, max);
                    clearEvent(event);
                }
                break;
            case cmClose:
                if ((flags & wfClose) && forMe) {
                    // Cleared first because close() may free this window; nothing after that call
                    // may touch a member.
                    clearEvent(event);
                    if (state & sfModal)
                        putEvent(TEvent::commandEvent(cmCancel));
                    else
                        close();
                }
                break;
            case cmZoom:
                if ((flags & wfZoom) && forMe) {
                    clearEvent(event);
                    zoom();
                }
                break;
            default: break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab) {
            selectNext(false);
            clearEvent(event);
        } else if (event.keyDown.keyCode == kbShiftTab) {
            selectNext(true);
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
               event.message.infoLong == number && number != wnNoNumber && isSelectable()) {
        select();
        clearEvent(event);
    }
}

void TWindow::setState(uint16_t flagsToSet, bool enable) {
    TGroup::setState(flagsToSet, enable);
    if (flagsToSet & sfSelected) {
        // Re-enters this method with sfActive alone, so the branch is not taken again.
        setState(sfActive, enable);
        const std::initializer_list<Command> always = {cmNext, cmPrev};
        if (enable)
            enableCommands(always);
        else
            disableCommands(always);
        // The command set is shared, so the old window must be deselected before the new one is
        // selected, or its disabling would undo the new one's enabling.
        auto toggle = [&](bool has, Command c) {
            if (!has) return;
            if (enable)
                enableCommand(c);
            else
                disableCommand(c);
        };
        toggle(flags & (wfMove | wfGrow), cmResize);
        toggle(flags & wfClose, cmClose);
        toggle(flags & wfZoom, cmZoom);
    }
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
    TGroup::sizeLimits(min, max);
    min = {16, 6};
}
