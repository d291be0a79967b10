/*
 * Draws a row of key hints and turns keys and clicks into commands. itemsNow picks the items for
 * the current help context, and drawing, hit testing and key look-up all go through it, so they
 * agree on what is offered. handleEvent overwrites the event in place with a command event, so the
 * caller gets the command in its stead.
 */
#include "status_line.h"

#include "program.h"

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs) : TView(bounds), defs_(std::move(defs)) {
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

const std::vector<TStatusItem>* TStatusLine::itemsNow() const {
    const uint16_t context = TProgram::application ? TProgram::application->getHelpCtx() : hcNoContext;
    // The first matching range wins, so a narrow range must stand before a wide one that covers
    // it.
    for (const TStatusDef& def : defs_)
        if (context >= def.min && context <= def.max) return &def.items;
    return nullptr;
}

// Shown items stand one after another from the left edge, a blank between
// two; an item's text brings its own blanks, which belong to its highlight.
TRect TStatusLine::itemRect(const TStatusItem& target) const {
    const std::vector<TStatusItem>* items = itemsNow();
    if (!items || target.text.empty()) return TRect();
    int x = 0;
    for (const TStatusItem& item : *items) {
        if (item.text.empty()) continue;
        const int width = HotTextWidth(item.text);
        // The target is found by address, so it must be an element of the current items. One that
        // does not fit whole is not shown: in 20 cells, widths of 8 and 10 stand at 0 and 9, and a
        // third would start at 20.
        if (&item == &target) return x + width <= size.x ? TRect(x, 0, x + width, 1) : TRect();
        x += width + 1;
    }
    return TRect();
}

const TStatusItem* TStatusLine::itemAt(TPoint local) const {
    if (const std::vector<TStatusItem>* items = itemsNow())
        for (const TStatusItem& item : *items)
            if (itemRect(item).contains(local)) return &item;
    return nullptr;
}

void TStatusLine::draw(Canvas& canvas) {
    canvas.fill(getExtent(), U' ', color(ColorRole::MenuNormal));
    const std::vector<TStatusItem>* items = itemsNow();
    if (!items) return;
    for (const TStatusItem& item : *items) {
        const TRect r = itemRect(item);
        if (r.empty()) continue;
        const bool enabled = commandEnabled(item.command);
        const bool pressed = &item == pressed_;
        const Attr text = color(pressed ? (enabled ? ColorRole::MenuSelected : ColorRole::MenuSelectedDisabled)
                                        : (enabled ? ColorRole::MenuNormal : ColorRole::MenuDisabled));
        const Attr hot = enabled ? color(pressed ? ColorRole::MenuSelectedShortcut : ColorRole::MenuShortcut) : text;
        canvas.fill(r, U' ', text);
        canvas.hotText(r.a.x, 0, item.text, text, hot, r.width());
    }
}

void TStatusLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        const TStatusItem* item = nullptr;
        // The highlight follows the mouse during the press, and only the item under it at the end
        // counts.
        do {
            item = mouseInView(event.mouse.where) ? itemAt(makeLocal(event.mouse.where)) : nullptr;
            pressed_ = item;
        } while (mouseEvent(event, evMouseMove));
        pressed_ = nullptr;
        if (item && commandEnabled(item->command))
            event = TEvent::commandEvent(item->command);
        else
            clearEvent(event);
    } else if (event.what == evKeyDown && event.keyDown.keyCode != kbNoKey) {
        if (const std::vector<TStatusItem>* items = itemsNow()) {
            for (const TStatusItem& item : *items) {
                // Items without a text are matched too; the key of a disabled command stays in the
                // event unchanged.
                if (item.keyCode == event.keyDown.keyCode && commandEnabled(item.command)) {
                    event = TEvent::commandEvent(item.command);
                    return;
                }
            }
        }
    }
}
