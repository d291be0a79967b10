/*
 * Offers earlier texts of an input line in a modal list and puts the chosen one back into the
 * line. A click on the button, or Down while the line has the focus, leads to openList, which runs
 * a THistoryWindow through the owner's execView. The window ends with cmOK or cmCancel and leaves
 * the line alone; openList then reads the focused entry and sets it as the line's text. New texts
 * come in through valid.
 */
#include "history.h"

#include <algorithm>

#include "group.h"
#include "history_list.h"
#include "list_viewer.h"
#include "scrollbar.h"
#include "window.h"

namespace {

// The window of a history list: Enter or a double click takes the focused
// entry, Esc or a click outside takes nothing. A scroll bar stands in its
// right edge when there are more entries than rows.
class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, const std::vector<std::string>& entries, std::string_view now)
        : TWindow(bounds, {}, wnNoNumber) {
        flags = wfClose;
        palette = WindowPalette::Cyan;
        TScrollBar* bar = nullptr;
        // The frame takes two rows: twelve entries in a window ten rows high have eight rows, so
        // they get a bar, while eight entries do without.
        if (static_cast<int>(entries.size()) > size.y - 2)
            bar = insert(std::make_unique<TScrollBar>(TRect(size.x - 1, 1, size.x, size.y - 1)));
        list = insert(std::make_unique<TListBox>(TRect(1, 1, size.x - 1, size.y - 1), bar));
        list->newList(entries);
        const auto at = std::find(entries.begin(), entries.end(), now);
        if (at != entries.end()) list->focusItem(static_cast<int>(at - entries.begin()));
    }

    void handleEvent(TEvent& event) override {
        // Tested before the base class sees the event, so that a press outside closes the list
        // instead of being handled as a click in the window.
        if (event.what == evMouseDown && !containsMouse(event)) {
            clearEvent(event);
            endModal(cmCancel);
            return;
        }
        TWindow::handleEvent(event);
        if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
            clearEvent(event);
            endModal(cmCancel);
        } else if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
            clearEvent(event);
            // An empty list has no focused entry to hand over, so Enter then counts as a cancel.
            endModal(list->range > 0 ? cmOK : cmCancel);
        } else if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
            clearEvent(event);
            endModal(cmOK);
        } else if (event.what == evCommand && event.message.command == cmCancel) {
            clearEvent(event);
            endModal(cmCancel);
        }
    }

    TListBox* list;
};

}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* aLink, uint16_t aHistoryId)
    : TView(bounds), link(aLink), historyId(aHistoryId) {
    // Down is pressed while the linked line has the focus, and the line has no case for that key,
    // so the button picks it up in the post-process phase.
    options |= ofPostProcess;
}

void THistory::draw(Canvas& canvas) {
    const Attr sides = color(ColorRole::HistorySides);
    const Attr arrow = color(ColorRole::HistoryArrow);
    canvas.fill(getExtent(), U' ', sides);
    canvas.put(0, 0, U'▐', sides);
    canvas.put(1, 0, U'↓', arrow);
    canvas.put(2, 0, U'▌', sides);
}

// The list covers the line and this button and reaches down from the row
// above the line, within the dialog.
void THistory::openList() {
    if (!owner || !link || !link->isSelectable()) return;
    link->select();
    const std::vector<std::string>& entries = HistoryEntries(historyId);
    const TRect line = link->getBounds();
    const int rows = std::clamp(static_cast<int>(entries.size()), 1, 8);
    // A line in row 5 with three entries gives rows 4 to 8 (the end, 9, is exclusive): frame,
    // three entries, frame. An empty history still gets one row.
    TRect r(line.a.x - 1, line.a.y - 1, getBounds().b.x + 1, line.a.y + rows + 1);
    r.intersect(owner->getExtent());
    if (r.height() < 3 || r.width() < 6) return;
    THistoryWindow window(r, entries, link->data);
    if (owner->execView(window) == cmOK && window.list->range > 0) {
        link->setText(window.list->getText(window.list->focused));
        link->select();
    }
}

void THistory::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        clearEvent(event);
        openList();
    } else if (event.what == evKeyDown && event.keyDown.keyCode == kbDown && link && link->getState(sfFocused)) {
        clearEvent(event);
        openList();
    }
}

bool THistory::valid(Command command) {
    // No text is recorded for these commands. The result is true either way, so this view does not
    // hold up a dialog that wants to close.
    if (link && command != cmValid && command != cmCancel && command != cmReleasedFocus && owner &&
        (owner->state & sfModal))
        HistoryAdd(historyId, link->data);
    return true;
}
