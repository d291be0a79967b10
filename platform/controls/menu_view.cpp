/*
 * Runs a menu as nested modal loops, one for each open level. execute reads events and passes them
 * to handleMouse or handleKey, whose Outcome tells whether the level goes on; a chosen command
 * travels outwards as the loops' return value, with 0 for none. A level opens a pull-down by
 * setting current and boxOpen, and the next round of its loop runs the box through runSubMenu. An
 * event for a level further out is put back just before the inner loop ends, so that the outer
 * loop reads it next.
 */
#include "menu_view.h"

#include <algorithm>

#include "group.h"
#include "hot_key.h"
#include "text.h"

TMenuView::TMenuView(const TRect& bounds, TMenuView* parentMenu) : TView(bounds), parentMenu_(parentMenu) {}

uint16_t TMenuView::getHelpCtx() { return (running_ && current) ? current->helpCtx : helpCtx; }

// Works by pointer distance, so item must be an element of this level's own vector; null gives
// size(), one past the last.
std::size_t TMenuView::indexOf(const TMenuItem* item) const {
    return item ? static_cast<std::size_t>(item - items().data()) : items().size();
}

const TMenuItem* TMenuView::itemAt(TPoint global) const {
    const TPoint local = makeLocal(global);
    for (std::size_t i = 0; i < items().size(); ++i)
        if (itemRect(i).contains(local)) return items()[i].isSeparator() ? nullptr : &items()[i];
    return nullptr;
}

// Keys pass over separators and, in a box, over disabled items; the bar's
// titles are pull-downs and always reachable.
const TMenuItem* TMenuView::step(const TMenuItem* from, int direction) const {
    const auto n = static_cast<long>(items().size());
    if (n == 0) return nullptr;
    long at = from ? static_cast<long>(indexOf(from)) : (direction > 0 ? -1 : n);
    for (long i = 0; i < n; ++i) {
        // Adding n keeps the remainder from being negative: with 5 items, Up from 0 gives (-1 % 5
        // + 5) % 5 = 4. Without a from, the walk starts just outside the list, so its first step
        // lands on item 0 or item n - 1.
        at = ((at + direction) % n + n) % n;
        const TMenuItem& item = items()[static_cast<std::size_t>(at)];
        if (!item.isSeparator() && (horizontal() || item.enabled())) return &item;
    }
    // A full round, from included, found nothing to stop at, so the highlight stays as it was,
    // null included.
    return from;
}

const TMenuItem* TMenuView::firstChoosable() const { return step(nullptr, 1); }

const TMenuItem* TMenuView::itemWithHotLetter(char letter) const {
    for (const TMenuItem& item : items())
        if (!item.isSeparator() && HotLetterOf(item.name) == letter) return &item;
    return nullptr;
}

bool TMenuView::inParentMenu(TPoint global) const {
    for (const TMenuView* p = parentMenu_; p; p = p->parentMenu_)
        if (p->mouseInView(global)) return true;
    return false;
}

const std::vector<TMenuItem>& TMenuView::rootItems() const {
    const TMenuView* root = this;
    while (root->parentMenu_) root = root->parentMenu_;
    return root->items();
}

// The box lives on the stack for the length of its loop and points into the items of the parent's
// entry. ended_ is passed outwards so that the levels around it stop as well.
Command TMenuView::runSubMenu(std::size_t index, bool& escaped) {
    TMenuBox box(subMenuBounds(index), items()[index].items, this);
    const Command result = owner ? owner->execView(box) : 0;
    const TMenuView& inner = box;
    escaped = inner.escaped_;
    if (inner.ended_) ended_ = true;
    return result;
}

void TMenuView::endModal(Command) { ended_ = true; }

Command TMenuView::execute() {
    running_ = true;
    escaped_ = false;
    ended_ = false;
    if (!horizontal() && !current) current = firstChoosable();
    Command result = 0;
    for (;;) {
        if (boxOpen && current && current->isSubMenu()) {
            bool escaped = false;
            result = runSubMenu(indexOf(current), escaped);
            if (result != 0 || ended_) break;
            // Esc closes the box and this level goes on. After another return without a command
            // boxOpen stays set: a Left or Right put back by the box moves current below, and the
            // next round opens the neighbour's box.
            boxOpen = !escaped;
        }
        TEvent event;
        getEvent(event);
        // endModal only sets a mark, which may have happened during getEvent, so the event is not
        // used.
        if (ended_) {
            result = 0;
            break;
        }
        Outcome outcome = Outcome::Stay;
        if (event.what & (evMouseDown | evMouseUp | evMouseMove)) {
            outcome = handleMouse(event, result);
        } else if (event.what == evKeyDown) {
            outcome = handleKey(event, result);
        } else if (event.what == evCommand) {
            // A command from the status line closes the menu and then runs.
            if (parentMenu_ || event.message.command != cmMenu) putEvent(event);
            outcome = Outcome::Leave;
        }
        if (outcome == Outcome::Leave) break;
    }
    running_ = false;
    boxOpen = false;
    return result;
}

// The bar has no level further out: there the event is dropped and the menu closes.
TMenuView::Outcome TMenuView::handBack(const TEvent& event) {
    if (parentMenu_) putEvent(event);
    return Outcome::Leave;
}

TMenuView::Outcome TMenuView::choose(const TMenuItem& item, Command& result) {
    current = &item;
    if (!item.enabled()) return Outcome::Stay;
    if (item.isSubMenu()) {
        boxOpen = true;
        return Outcome::Stay;
    }
    result = item.command;
    return Outcome::Leave;
}

// A click on a title comes as two events. The press opens the box, whose loop gets the release
// outside itself and hands it back; the bar finds a pull-down title there, stays, and opens the
// box anew. A release outside all levels is handed outwards until the bar ends the menu.
TMenuView::Outcome TMenuView::handleMouse(const TEvent& event, Command& result) {
    const TPoint where = event.mouse.where;
    const bool inside = mouseInView(where);
    const TMenuItem* item = inside ? itemAt(where) : nullptr;
    switch (event.what) {
        case evMouseDown:
            if (!inside) return handBack(event);
            // This also sees a press handed back by an open box, with boxOpen still set, which is
            // how a second click on the open title is recognised.
            if (horizontal()) {
                if (!item) return Outcome::Leave;
                // A second click on the open title closes the menu.
                if (item == current && boxOpen) return Outcome::Leave;
                current = item;
                boxOpen = item->isSubMenu();
            } else {
                // The choice waits for the release, so the mouse can still be dragged to another
                // item.
                current = item;
            }
            return Outcome::Stay;
        case evMouseMove:
            if (event.mouse.buttons == 0) return Outcome::Stay;
            if (inside) {
                if (item && item != current) {
                    current = item;
                    if (horizontal()) boxOpen = item->isSubMenu();
                }
                return Outcome::Stay;
            }
            // Dragging onto the bar or an outer box leaves this level; anywhere else outside, the
            // box stays open.
            return inParentMenu(where) ? handBack(event) : Outcome::Stay;
        case evMouseUp:
            if (!inside) return handBack(event);
            if (item && (!horizontal() || !item->isSubMenu())) return choose(*item, result);
            return Outcome::Stay;
        default: return Outcome::Stay;
    }
}

TMenuView::Outcome TMenuView::handleKey(const TEvent& event, Command& result) {
    const KeyCode key = event.keyDown.keyCode;
    const bool across = horizontal();
    switch (key) {
        case kbEsc: escaped_ = true; return Outcome::Leave;
        case kbLeft:
        case kbRight:
            if (across) {
                current = step(current, key == kbLeft ? -1 : 1);
                return Outcome::Stay;
            }
            if (key == kbRight && current && current->isSubMenu() && current->enabled())
                return choose(*current, result);
            // In a box opened from another box Left acts like Esc and closes this level only; in a
            // box of the bar it is handed back and moves to the title on the left.
            if (parentMenu_ && !parentMenu_->horizontal() && key == kbLeft) {
                escaped_ = true;
                return Outcome::Leave;
            }
            return handBack(event);
        case kbUp:
        case kbDown:
            if (across) {
                if (key == kbDown && current) return choose(*current, result);
                return Outcome::Stay;
            }
            current = step(current, key == kbUp ? -1 : 1);
            return Outcome::Stay;
        case kbHome:
        case kbPgUp: current = step(nullptr, 1); return Outcome::Stay;
        case kbEnd:
        case kbPgDn: current = step(nullptr, -1); return Outcome::Stay;
        case kbEnter:
            if (current) return choose(*current, result);
            return Outcome::Stay;
        default: break;
    }
    // A hot letter, typed plain or with Alt, chooses an item of this level;
    // an Alt letter this level does not have may be a title of the bar.
    for (const TMenuItem& item : items()) {
        if (item.isSeparator()) continue;
        const char letter = HotLetterOf(item.name);
        if (IsAltHotKey(event, letter) || IsPlainHotKey(event, letter)) return choose(item, result);
    }
    // On the bar parentMenu_ is null, so an Alt key that fits no title goes on to the look-up of
    // item keys, also when a box has handed it back.
    if (CharOfAltKey(key) != 0 && parentMenu_) return handBack(event);
    if (const TMenuItem* hot = FindMenuHotKey(rootItems(), key)) {
        result = hot->command;
        return Outcome::Leave;
    }
    return Outcome::Stay;
}

TRect PlaceMenuBox(TPoint want, TPoint size, const TRect& limits) {
    TPoint at = want;
    at.x = std::max(limits.a.x, std::min(at.x, limits.b.x - size.x));
    at.y = std::max(limits.a.y, std::min(at.y, limits.b.y - size.y));
    return TRect(at, at + size);
}

// Only a pointer to items is kept, so the vector must outlive the box.
TMenuBox::TMenuBox(const TRect& bounds, const std::vector<TMenuItem>& items, TMenuView* parentMenu)
    : TMenuView(bounds, parentMenu) {
    items_ = &items;
    state |= sfShadow;
}

namespace {

// A line of a box: frame, blank, name, at least this many blanks, key
// text, blank, frame.
constexpr int kKeyGap = 3;

const char* KeyTextOf(const TMenuItem& item) { return item.isSubMenu() ? "►" : item.keyText.c_str(); }

}  // namespace

// Separators add a row but no width. A name of 4 cells with a key text of 2 needs 4 + 3 + 2 = 9,
// and 13 with the frames and blanks.
TPoint TMenuBox::sizeFor(const std::vector<TMenuItem>& items) {
    int content = 0;
    for (const TMenuItem& item : items) {
        if (item.isSeparator()) continue;
        const int keyWidth = TextWidth(KeyTextOf(item));
        content = std::max(content, HotTextWidth(item.name) + (keyWidth > 0 ? kKeyGap + keyWidth : 0));
    }
    return {content + 4, static_cast<int>(items.size()) + 2};
}

TRect TMenuBox::itemRect(std::size_t index) const {
    const int row = static_cast<int>(index) + 1;
    return TRect(1, row, size.x - 1, row + 1);
}

// The new box overlaps the last two columns of this one: with origin (10, 1), a width of 20 and
// the item on row 3, it wants (28, 4).
TRect TMenuBox::subMenuBounds(std::size_t index) const {
    const TRect item = itemRect(index);
    const TPoint want = origin + TPoint{size.x - 2, item.a.y};
    return PlaceMenuBox(want, sizeFor(items()[index].items), owner ? owner->getExtent() : getBounds());
}

void TMenuBox::draw(Canvas& canvas) {
    const Attr normal = color(ColorRole::MenuNormal);
    const int w = size.x, h = size.y;
    canvas.fill(getExtent(), U' ', normal);
    for (int x = 1; x < w - 1; ++x) {
        canvas.put(x, 0, U'─', normal);
        canvas.put(x, h - 1, U'─', normal);
    }
    for (int y = 1; y < h - 1; ++y) {
        canvas.put(0, y, U'│', normal);
        canvas.put(w - 1, y, U'│', normal);
    }
    canvas.put(0, 0, U'┌', normal);
    canvas.put(w - 1, 0, U'┐', normal);
    canvas.put(0, h - 1, U'└', normal);
    canvas.put(w - 1, h - 1, U'┘', normal);
    for (std::size_t i = 0; i < items().size(); ++i) {
        const TMenuItem& item = items()[i];
        const int y = static_cast<int>(i) + 1;
        if (item.isSeparator()) {
            for (int x = 1; x < w - 1; ++x) canvas.put(x, y, U'─', normal);
            canvas.put(0, y, U'├', normal);
            canvas.put(w - 1, y, U'┤', normal);
            continue;
        }
        const bool selected = &item == current;
        const bool enabled = item.enabled();
        const Attr text = color(selected ? (enabled ? ColorRole::MenuSelected : ColorRole::MenuSelectedDisabled)
                                         : (enabled ? ColorRole::MenuNormal : ColorRole::MenuDisabled));
        const Attr hot = enabled ? color(selected ? ColorRole::MenuSelectedShortcut : ColorRole::MenuShortcut) : text;
        canvas.fill(1, y, w - 2, 1, U' ', text);
        canvas.hotText(2, y, item.name, text, hot, w - 4);
        const std::string_view key = KeyTextOf(item);
        // Ends before the blank at the frame: in a box 13 wide, a key text of 2 cells takes
        // columns 9 and 10.
        if (!key.empty()) canvas.text(w - 2 - TextWidth(key), y, key, text);
    }
}
