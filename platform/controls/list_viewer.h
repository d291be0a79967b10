// A list of items, one a row, with a focused item (shown in the selected
// colour while the list does not have the focus), kept in step with a
// vertical scroll bar. Keys move the focus; a click focuses, a drag
// follows the mouse (scrolling past the ends), the wheel scrolls, and a
// double click or Space selects the focused item (the broadcast
// cmListItemSelected to the owner).
#pragma once

#include <string>
#include <vector>

#include "scrollbar.h"
#include "view.h"

class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, TScrollBar* vScrollBar);

    // The text shown for item (0 <= item < range).
    virtual std::string getText(int item) const = 0;
    // Moves the focus to item (kept within the range) and into view.
    virtual void focusItem(int item);
    virtual void selectItem(int item);

    void setRange(int aRange);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;

    int range = 0;
    int focused = 0;
    int topItem = 0;
    TScrollBar* vScrollBar;

private:
    void updateScrollBar();
    void trackMouse(TEvent& event);
    bool handleKey(const TEvent& event);
};

// A list viewer of plain strings.
class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, TScrollBar* vScrollBar);

    std::string getText(int item) const override;
    // Replaces the items; the focus goes to the first.
    void newList(std::vector<std::string> items);

private:
    std::vector<std::string> items_;
};
