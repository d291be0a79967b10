/*
 * Draws a bar of cells and turns presses, drags and wheel turns into a new value. thumbPos maps
 * the value to a cell, while partAt and stepFor turn a pressed cell into a step. Changes of value
 * made by the mouse pass through setParams, which clamps them and tells the owner.
 */
#include "scrollbar.h"

#include <algorithm>

#include "group.h"

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    growMode = vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

// Spreads the range over the cells between the arrows, rounded to the nearest: with length 10 and
// range 0 to 100, value 50 gives (50 * 7 + 50) / 100 + 1 = 5.
int TScrollBar::thumbPos() const {
    const int range = maxVal - minVal;
    const int room = std::max(length(), 3) - 3;
    if (range <= 0) return 1;
    return static_cast<int>((static_cast<long>(value - minVal) * room + range / 2) / range) + 1;
}

TScrollBar::Part TScrollBar::partAt(int pos) const {
    if (pos <= 0) return Part::ArrowBack;
    if (pos >= length() - 1) return Part::ArrowForward;
    const int thumb = thumbPos();
    if (pos < thumb) return Part::PageBack;
    if (pos > thumb) return Part::PageForward;
    return Part::Thumb;
}

int TScrollBar::stepFor(Part part) const {
    switch (part) {
        case Part::ArrowBack: return -arStep;
        case Part::ArrowForward: return arStep;
        case Part::PageBack: return -pgStep;
        case Part::PageForward: return pgStep;
        case Part::Thumb: return 0;
    }
    return 0;
}

void TScrollBar::draw(Canvas& canvas) {
    const Attr page = color(ColorRole::ScrollBarPage);
    const Attr controls = color(ColorRole::ScrollBarControls);
    const int len = length();
    auto at = [&](int pos, char32_t ch, Attr a) {
        if (vertical())
            canvas.put(0, pos, ch, a);
        else
            canvas.put(pos, 0, ch, a);
    };
    for (int pos = 1; pos < len - 1; ++pos) at(pos, U'▒', page);
    at(0, vertical() ? U'▲' : U'◄', controls);
    at(len - 1, vertical() ? U'▼' : U'►', controls);
    // A bar of two cells has no room between its arrows; the thumb would overwrite the forward
    // one.
    if (len > 2) at(thumbPos(), U'■', controls);
}

void TScrollBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseWheel) {
        setValue(value + (event.mouse.wheel == mwUp ? -3 : 3) * arStep);
        clearEvent(event);
        return;
    }
    if (event.what != evMouseDown) return;
    message(owner, evBroadcast, cmScrollBarClicked, this);
    auto posOf = [&](const TEvent& e) {
        const TPoint m = makeLocal(e.mouse.where);
        return vertical() ? m.y : m.x;
    };
    const Part part = partAt(posOf(event));
    if (part == Part::Thumb) {
        const int room = std::max(length(), 3) - 3;
        while (mouseEvent(event, evMouseMove)) {
            const int pos = std::clamp(posOf(event), 1, std::max(1, length() - 2));
            // The inverse of thumbPos: on a 10-cell bar from 0 to 100, position 5 gives (4 * 100 +
            // 3) / 7 = 57, which thumbPos puts back at 5.
            if (room > 0)
                setValue(minVal + static_cast<int>((static_cast<long>(pos - 1) * (maxVal - minVal) + room / 2) / room));
        }
    } else {
        // Arrows and pages step once at once and again while the button is
        // held over the same part.
        setValue(value + stepFor(part));
        while (mouseEvent(event, evMouseAuto | evMouseMove)) {
            // Repeating stops once the thumb has reached the pressed cell, as partAt then gives
            // another part.
            if (event.what == evMouseAuto && mouseInView(event.mouse.where) && partAt(posOf(event)) == part)
                setValue(value + stepFor(part));
        }
    }
    clearEvent(event);
}

void TScrollBar::setParams(int v, int min, int max, int pageStep, int arrowStep) {
    max = std::max(max, min);
    v = std::clamp(v, min, max);
    const bool changed = v != value;
    value = v;
    minVal = min;
    maxVal = max;
    pgStep = pageStep;
    arStep = arrowStep;
    // Sent after all fields are stored, so a receiver reading the bar sees the new state; a new
    // range alone is silent while the value stays.
    if (changed) message(owner, evBroadcast, cmScrollBarChanged, this);
}
