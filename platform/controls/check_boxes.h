// A group of check boxes, " [X] text", filled column by column, whose
// dialog data is a 16-bit mask: bit i is item i. Bits without a box come
// back as they went in. Arrows move between boxes; Space, a click, or an
// item's hot letter (with Alt, or plain while the focus is on the group
// or on a button) toggles a box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view.h"

class TCheckBoxes : public TView {
public:
    TCheckBoxes(const TRect& bounds, std::vector<std::string> items);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;

    std::size_t dataSize() override { return sizeof(value); }
    void getData(void* record) override;
    void setData(const void* record) override;

    bool mark(int item) const { return item < 16 && (value >> item) & 1; }
    void press(int item);

    std::vector<std::string> items;
    uint16_t value = 0;
    int sel = 0;  // the box with the focus

private:
    int count() const { return static_cast<int>(items.size()); }
    // Where item stands, and the item under a local point (-1 for none).
    TPoint itemOrigin(int item) const;
    int columnWidth(int column) const;
    int itemAt(TPoint local) const;
    void moveSel(int item);
};
