/*
 * Keys, mouse, wheel and scroll bar changes all end in focusItem, which clamps the index, scrolls
 * topItem just far enough and writes the new position to the bar. The bar's value is the focused
 * item, not the top row, so list and bar drive each other until both hold the same number.
 * Choosing an item changes nothing here and goes to the owner as a broadcast. Since focusItem
 * clamps against range, a new item count has to be set with setRange first.
 */
#include "list_viewer.h"

#include <algorithm>

#include "group.h"

TListViewer::TListViewer(const TRect& bounds, TScrollBar* aVScrollBar) : TView(bounds), vScrollBar(aVScrollBar) {
    options |= ofSelectable | ofFirstClick;
    eventMask |= evBroadcast;
    updateScrollBar();
}

void TListViewer::updateScrollBar() {
    if (vScrollBar) vScrollBar->setParams(focused, 0, std::max(0, range - 1), std::max(1, size.y - 1), 1);
}

// Clamps both indexes but does not scroll the focused item into view; newList calls focusItem for
// that. With range 0 both become 0.
void TListViewer::setRange(int aRange) {
    range = std::max(0, aRange);
    focused = std::clamp(focused, 0, std::max(0, range - 1));
    topItem = std::clamp(topItem, 0, std::max(0, range - 1));
    updateScrollBar();
}

void TListViewer::focusItem(int item) {
    focused = std::clamp(item, 0, std::max(0, range - 1));
    // A list squeezed to no row keeps its focused item as the one in view.
    const int rows = std::max(1, size.y);
    // Scrolls by the least that shows the item: with 5 rows, topItem 0 and item 7, topItem becomes
    // 7 - 5 + 1 = 3.
    if (focused < topItem) topItem = focused;
    if (focused >= topItem + rows) topItem = focused - rows + 1;
    topItem = std::max(0, topItem);
    updateScrollBar();
}

// The index is not passed on: the message carries the list, and a receiver finds the item in
// focused. Callers therefore move the focus first.
void TListViewer::selectItem(int) { message(owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::changeBounds(const TRect& bounds) {
    TView::changeBounds(bounds);
    // A lower height can leave the focused item below the last row, and the bar's page step
    // depends on the height too.
    focusItem(focused);
}

void TListViewer::draw(Canvas& canvas) {
    const Attr normal = color(ColorRole::ListNormal);
    const bool active = (state & sfFocused) != 0;
    canvas.fill(getExtent(), U' ', normal);
    if (range == 0) {
        canvas.text(1, 0, "<empty>", normal, size.x - 1);
        return;
    }
    for (int row = 0; row < size.y; ++row) {
        const int item = topItem + row;
        if (item >= range) break;
        Attr attr = normal;
        if (item == focused && active)
            attr = color(ColorRole::ListFocused);
        else if (item == focused)
            attr = color(ColorRole::ListSelected);
        canvas.fill(0, row, size.x, 1, U' ', attr);
        canvas.text(1, row, getText(item), attr, size.x - 1);
    }
}

void TListViewer::trackMouse(TEvent& event) {
    do {
        const int y = makeLocal(event.mouse.where).y;
        // Past an edge, evMouseAuto moves on by one item, which scrolls the list; other mouse
        // events stop at the first or last visible row.
        if (y < 0)
            focusItem(event.what == evMouseAuto ? focused - 1 : topItem);
        else if (y >= size.y)
            focusItem(event.what == evMouseAuto ? focused + 1 : topItem + size.y - 1);
        else if (topItem + y < range)
            focusItem(topItem + y);
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

bool TListViewer::handleKey(const TEvent& event) {
    // One row less than the height, but at least 1, so paging still moves in a list one row high.
    const int page = std::max(1, size.y - 1);
    switch (event.keyDown.keyCode) {
        case kbUp: focusItem(focused - 1); return true;
        case kbDown: focusItem(focused + 1); return true;
        case kbPgUp: focusItem(focused - page); return true;
        case kbPgDn: focusItem(focused + page); return true;
        case kbHome:
        case kbCtrlPgUp: focusItem(0); return true;
        case kbEnd:
        case kbCtrlPgDn: focusItem(range - 1); return true;
        default: break;
    }
    if (event.keyDown.charCode() == ' ' && range > 0) {
        selectItem(focused);
        return true;
    }
    return false;
}

void TListViewer::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            const int y = makeLocal(event.mouse.where).y;
            if (event.mouse.doubleClick) {
                // A double click below the last item selects nothing, yet the event is used up.
                if (topItem + y < range) {
                    focusItem(topItem + y);
                    selectItem(focused);
                }
            } else {
                trackMouse(event);
            }
            clearEvent(event);
            break;
        }
        case evMouseWheel:
            focusItem(focused + (event.mouse.wheel == mwUp ? -3 : 3));
            clearEvent(event);
            break;
        case evKeyDown:
            if ((state & sfFocused) && handleKey(event)) clearEvent(event);
            break;
        case evBroadcast:
            // Several bars may broadcast; infoPtr tells whether this one is the list's own. A
            // value equal to focused is ignored, so a bar that focusItem has just set does not
            // call it again.
            if (!vScrollBar || event.message.infoPtr != vScrollBar) break;
            if (event.message.command == cmScrollBarClicked && isSelectable()) {
                select();
            } else if (event.message.command == cmScrollBarChanged && vScrollBar->value != focused) {
                focusItem(vScrollBar->value);
            }
            break;
        default: break;
    }
}

TListBox::TListBox(const TRect& bounds, TScrollBar* aVScrollBar) : TListViewer(bounds, aVScrollBar) {}

std::string TListBox::getText(int item) const {
    return item >= 0 && item < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(item)] : std::string();
}

void TListBox::newList(std::vector<std::string> items) {
    items_ = std::move(items);
    topItem = 0;
    focused = 0;
    setRange(static_cast<int>(items_.size()));
    focusItem(0);
}
