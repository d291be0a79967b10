// What the menu bar and its pull-down boxes share: one level of the menu
// tree, with a highlighted item, that runs its own modal loop while it is
// open. A level opens the pull-down of its highlighted item as a nested
// loop; an event that belongs to a level further out (a click on the bar,
// Left and Right, an Alt letter) ends the inner loop and is handed back.
#pragma once

#include <vector>

#include "menu.h"
#include "view.h"

class TMenuView : public TView {
public:
    TMenuView(const TRect& bounds, TMenuView* parentMenu);

    // Runs the level until an item is chosen (its command) or the level
    // is left (0).
    Command execute() override;
    // Leaves the level without a command (when input has run out for good).
    void endModal(Command command) override;
    uint16_t getHelpCtx() override;

    // The highlighted item; the pull-down of a highlighted pull-down item
    // is open while boxOpen is set.
    const TMenuItem* current = nullptr;
    bool boxOpen = false;

protected:
    virtual bool horizontal() const = 0;
    // Where the item at index stands, in local coordinates.
    virtual TRect itemRect(std::size_t index) const = 0;
    // Where the pull-down of the item at index opens, in the owner's
    // coordinates.
    virtual TRect subMenuBounds(std::size_t index) const = 0;

    const std::vector<TMenuItem>& items() const { return *items_; }
    bool running() const { return running_; }
    // The item under a point given in screen coordinates, null for none.
    const TMenuItem* itemAt(TPoint global) const;

    const std::vector<TMenuItem>* items_ = nullptr;

private:
    enum class Outcome { Stay, Leave };

    Outcome handleMouse(const TEvent& event, Command& result);
    Outcome handleKey(const TEvent& event, Command& result);
    // Chooses item: a command ends the menu, a pull-down opens.
    Outcome choose(const TMenuItem& item, Command& result);
    // Hands event to the level further out and leaves this one.
    Outcome handBack(const TEvent& event);
    // Runs the pull-down of the item at index and yields its command;
    // escaped tells whether it was left with Esc.
    Command runSubMenu(std::size_t index, bool& escaped);

    std::size_t indexOf(const TMenuItem* item) const;
    const TMenuItem* step(const TMenuItem* from, int direction) const;
    const TMenuItem* firstChoosable() const;
    const TMenuItem* itemWithHotLetter(char letter) const;
    bool inParentMenu(TPoint global) const;
    const std::vector<TMenuItem>& rootItems() const;

    TMenuView* parentMenu_;
    bool running_ = false;
    bool escaped_ = false;
    bool ended_ = false;
};

// A pull-down: a framed box of items below its title or beside its item.
class TMenuBox : public TMenuView {
public:
    TMenuBox(const TRect& bounds, const std::vector<TMenuItem>& items, TMenuView* parentMenu);

    // The size of a box that holds items.
    static TPoint sizeFor(const std::vector<TMenuItem>& items);

    void draw(Canvas& canvas) override;

protected:
    bool horizontal() const override { return false; }
    TRect itemRect(std::size_t index) const override;
    TRect subMenuBounds(std::size_t index) const override;
};

// Places a box of the given size with its top-left corner at want, moved
// back inside limits where it would stick out.
TRect PlaceMenuBox(TPoint want, TPoint size, const TRect& limits);
