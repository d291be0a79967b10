/*
 * Draws the row of menu titles and turns clicks, F10, Alt letters and the key codes of items into
 * commands. To let the user choose, open runs the bar itself as a modal view through its owner,
 * then posts the chosen command as a new event. Key codes of items skip that and post their
 * command at once. Drawing and the placing of pull-downs both take title positions from itemRect.
 */
#include "menu_bar.h"

#include "group.h"
#include "hot_key.h"

TMenuBar::TMenuBar(const TRect& bounds, std::vector<TMenuItem> menu)
    : TMenuView(bounds, nullptr), menu_(std::move(menu)) {
    items_ = &menu_;
    growMode = gfGrowHiX;
    // F10 and Alt letters are taken as soon as the bar sees them, ahead of the focused view; the
    // key codes of items wait for the second pass.
    options |= ofPreProcess | ofPostProcess;
}

// Titles stand one after another from the second column, each with one
// blank on either side; the highlight covers the blanks.
TRect TMenuBar::itemRect(std::size_t index) const {
    int x = 1;
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        const int width = HotTextWidth(menu_[i].name) + 2;
        // Texts four columns wide give titles at columns 1 to 6 and 7 to 12. A title that does not
        // fit whole gets an empty rectangle, and draw stops there.
        if (i == index) return x + width <= size.x ? TRect(x, 0, x + width, 1) : TRect();
        x += width;
    }
    return TRect();
}

TRect TMenuBar::subMenuBounds(std::size_t index) const {
    const TRect title = itemRect(index);
    // Adding origin turns the spot under the title into the owner's coordinates, in which the box
    // is placed.
    const TPoint want = origin + TPoint{title.a.x, title.b.y};
    return PlaceMenuBox(want, TMenuBox::sizeFor(menu_[index].items), owner ? owner->getExtent() : getBounds());
}

void TMenuBar::draw(Canvas& canvas) {
    canvas.fill(getExtent(), U' ', color(ColorRole::MenuNormal));
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        const TRect r = itemRect(i);
        if (r.empty()) break;
        const TMenuItem& item = menu_[i];
        const bool selected = running() && &item == current;
        const bool enabled = item.enabled();
        const Attr text = color(selected ? (enabled ? ColorRole::MenuSelected : ColorRole::MenuSelectedDisabled)
                                         : (enabled ? ColorRole::MenuNormal : ColorRole::MenuDisabled));
        const Attr hot = enabled ? color(selected ? ColorRole::MenuSelectedShortcut : ColorRole::MenuShortcut) : text;
        canvas.fill(r, U' ', text);
        canvas.hotText(r.a.x + 1, 0, item.name, text, hot, r.width() - 2);
    }
}

void TMenuBar::open(TEvent& event, const TMenuItem* title, bool pullDown) {
    clearEvent(event);
    if (!owner) return;
    // Set before execView, since the modal run starts out from the current title and whether its
    // box is open.
    current = title;
    boxOpen = pullDown;
    const Command chosen = owner->execView(*this);
    current = nullptr;
    // Posted only after the modal run is over; 0 means nothing was chosen.
    if (chosen != 0 && commandEnabled(chosen)) putEvent(TEvent::commandEvent(chosen));
}

void TMenuBar::handleEvent(TEvent& event) {
    TMenuView::handleEvent(event);
    switch (event.what) {
        case evMouseDown:
            // open clears the event, so the press is put back first for the modal run to read
            // again; that is why no title is passed.
            putEvent(event);
            open(event, nullptr, false);
            break;
        case evKeyDown:
            // Keys of key texts come last, so a focused view may use them.
            if (owner && owner->phase == Phase::PostProcess) {
                if (const TMenuItem* item = FindMenuHotKey(menu_, event.keyDown.keyCode)) {
                    const Command command = item->command;
                    clearEvent(event);
                    putEvent(TEvent::commandEvent(command));
                    return;
                }
            }
            if (event.keyDown.keyCode == kbF10) {
                open(event, menu_.empty() ? nullptr : &menu_.front(), false);
                return;
            }
            for (const TMenuItem& item : menu_) {
                if (!IsAltHotKey(event, HotLetterOf(item.name))) continue;
                if (item.isSubMenu()) {
                    open(event, &item, true);
                } else {
                    clearEvent(event);
                    // A disabled title still uses up its key but posts nothing.
                    if (item.enabled()) putEvent(TEvent::commandEvent(item.command));
                }
                return;
            }
            break;
        case evCommand:
            if (event.message.command == cmMenu) open(event, menu_.empty() ? nullptr : &menu_.front(), false);
            break;
        default: break;
    }
}
