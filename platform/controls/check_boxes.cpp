/*
 * Lays out check boxes in columns of size.y rows and toggles bits of a 16-bit value from the mouse
 * and keyboard. itemOrigin and columnWidth define the layout once; drawing, the cursor and hit
 * testing through itemAt derive from them, so a change there moves all three together. moveSel
 * only moves sel and press only flips a bit, and handleEvent combines them: arrows move, Space
 * flips, clicks and hot letters do both.
 */
#include "check_boxes.h"

#include <algorithm>
#include <cstring>

#include "button.h"
#include "group.h"
#include "hot_key.h"

TCheckBoxes::TCheckBoxes(const TRect& bounds, std::vector<std::string> aItems)
    : TView(bounds), items(std::move(aItems)) {
    options |= ofSelectable | ofFirstClick | ofPostProcess;
    showCursor();
}

// Each column is as wide as its widest item plus " [X] " and a blank.
int TCheckBoxes::columnWidth(int column) const {
    const int rows = std::max(1, size.y);
    int width = 0;
    for (int i = column * rows; i < std::min(count(), (column + 1) * rows); ++i)
        width = std::max(width, HotTextWidth(items[static_cast<std::size_t>(i)]) + 6);
    return width;
}

TPoint TCheckBoxes::itemOrigin(int item) const {
    const int rows = std::max(1, size.y);
    int x = 0;
    // With 3 rows, item 4 stands in column 1, row 1, and x is the width of column 0.
    for (int column = 0; column < item / rows; ++column) x += columnWidth(column);
    return {x, item % rows};
}

int TCheckBoxes::itemAt(TPoint local) const {
    for (int i = 0; i < count(); ++i) {
        const TPoint at = itemOrigin(i);
        const int width = columnWidth(i / std::max(1, size.y));
        if (local.y == at.y && local.x >= at.x && local.x < at.x + width) return i;
    }
    return -1;
}

void TCheckBoxes::draw(Canvas& canvas) {
    const Attr normal = color(ColorRole::ClusterNormal);
    const Attr selected = color(ColorRole::ClusterSelected);
    const Attr hot = color(ColorRole::ClusterShortcut);
    canvas.fill(getExtent(), U' ', normal);
    for (int i = 0; i < count(); ++i) {
        const TPoint at = itemOrigin(i);
        const Attr attr = (i == sel && (state & sfFocused)) ? selected : normal;
        canvas.text(at.x, at.y, " [ ] ", attr);
        if (mark(i)) canvas.put(at.x + 2, at.y, U'X', attr);
        canvas.hotText(at.x + 5, at.y, items[static_cast<std::size_t>(i)], attr, hot);
    }
    const TPoint cursorAt = itemOrigin(sel);
    setCursor(cursorAt.x + 2, cursorAt.y);
}

// memcpy moves just the two bytes dataSize reports and asks no alignment of the record.
void TCheckBoxes::getData(void* record) { std::memcpy(record, &value, sizeof(value)); }

void TCheckBoxes::setData(const void* record) { std::memcpy(&value, record, sizeof(value)); }

void TCheckBoxes::press(int item) {
    // Items past the sixteenth have no bit and are ignored. Flipping item 1 in value 5 gives 7,
    // and flipping it again gives 5.
    if (item >= 0 && item < 16) value = static_cast<uint16_t>(value ^ (1u << item));
}

void TCheckBoxes::moveSel(int item) {
    // The guard keeps clamp from getting an upper bound of -1, below its lower one, which is
    // undefined.
    if (count() > 0) sel = std::clamp(item, 0, count() - 1);
}

void TCheckBoxes::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        const int item = itemAt(makeLocal(event.mouse.where));
        if (item >= 0) moveSel(item);
        // Moves are consumed until another event ends the loop; the box flips only if the pointer
        // is then over the item first pressed, so dragging off cancels the toggle, though sel has
        // already moved.
        while (mouseEvent(event, evMouseMove)) {}
        if (item >= 0 && itemAt(makeLocal(event.mouse.where)) == item) press(item);
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown || count() == 0) return;
    const int rows = std::max(1, size.y);
    if (state & sfFocused) {
        switch (event.keyDown.keyCode) {
            case kbUp:
                moveSel(sel > 0 ? sel - 1 : count() - 1);
                clearEvent(event);
                return;
            case kbDown:
                moveSel(sel + 1 < count() ? sel + 1 : 0);
                clearEvent(event);
                return;
            case kbLeft:
                // Unlike up and down, left and right do not wrap: with 3 rows, item 4 goes left to
                // 1, and from 1 it stays, the key still being consumed.
                if (sel - rows >= 0) moveSel(sel - rows);
                clearEvent(event);
                return;
            case kbRight:
                if (sel + rows < count()) moveSel(sel + rows);
                clearEvent(event);
                return;
            default: break;
        }
        if (event.keyDown.charCode() == ' ') {
            press(sel);
            clearEvent(event);
            return;
        }
    }
    const bool plainAllowed = owner && (owner->current == this || dynamic_cast<TButton*>(owner->current));
    // The first matching item wins, so a later one with the same letter is not reached by it.
    for (int i = 0; i < count(); ++i) {
        const char letter = HotLetterOf(items[static_cast<std::size_t>(i)]);
        if (IsAltHotKey(event, letter) || (plainAllowed && IsPlainHotKey(event, letter))) {
            if (isSelectable()) select();
            moveSel(i);
            press(i);
            clearEvent(event);
            return;
        }
    }
}
