// The status line on the bottom row: the keys that work everywhere, with
// their texts. Which keys it offers depends on the help context of the
// focused view. It turns those keys, and clicks on their texts, into
// commands; an item with an empty text is a key binding only.
#pragma once

#include <string>
#include <vector>

#include "view.h"

struct TStatusItem {
    std::string text;  // with "~" around the key's name; empty: not shown
    KeyCode keyCode = kbNoKey;
    Command command = 0;
};

// The items that apply while the help context lies in [min, max].
struct TStatusDef {
    uint16_t min = 0;
    uint16_t max = 0xFFFF;
    std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void draw(Canvas& canvas) override;
    // The program hands it every key first, and every click on it.
    void handleEvent(TEvent& event) override;

private:
    const std::vector<TStatusItem>* itemsNow() const;
    // The shown item under a point in local coordinates.
    const TStatusItem* itemAt(TPoint local) const;
    // Where a shown item stands; empty for items not shown.
    TRect itemRect(const TStatusItem& item) const;

    std::vector<TStatusDef> defs_;
    const TStatusItem* pressed_ = nullptr;
};
