/*
 * Draws the cursor's position into the window's frame line; setValue() only stores what the next
 * draw() shows, counted from 1.
 */
#include "indicator.h"

#include <cstdio>

#include "text.h"

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { growMode = gfGrowLoY | gfGrowHiY; }

void TIndicator::draw(Canvas& canvas) {
    const Attr attr = color(ColorRole::FrameActive);
    const bool dragging = (state & sfDragging) != 0;
    canvas.fill(0, 0, size.x, 1, dragging ? U'─' : U'═', attr);
    char line[16];
    char column[16];
    const int lineDigits = std::snprintf(line, sizeof line, "%d", location.y + 1);
    std::snprintf(column, sizeof column, "%d", location.x + 1);
    std::string text = std::string(" ") + line + ":" + column + " ";
    // The colon goes to column 8 (x = 7), after the blank and the line.
    canvas.text(7 - 1 - lineDigits, 0, text, attr);
    if (modified) canvas.put(0, 0, Cp437Glyph(15), attr);
}

void TIndicator::setValue(TPoint aLocation, bool aModified) {
    location = aLocation;
    modified = aModified;
}
