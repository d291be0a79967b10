// The menu bar on the top row: the titles of the pull-downs with their hot
// letters. Alt+letter opens a pull-down, F10 or cmMenu highlights the first
// title, a click opens the title under the mouse, and the key of an item's
// key text chooses it while the menu is closed.
#pragma once

#include <vector>

#include "menu_view.h"

class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, std::vector<TMenuItem> menu);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;

protected:
    bool horizontal() const override { return true; }
    TRect itemRect(std::size_t index) const override;
    TRect subMenuBounds(std::size_t index) const override;

private:
    // Runs the menu from title (null: from a mouse event put back), with
    // its pull-down open or not, and then sends the chosen command.
    void open(TEvent& event, const TMenuItem* title, bool pullDown);

    std::vector<TMenuItem> menu_;
};
