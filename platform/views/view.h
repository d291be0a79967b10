// The view: a rectangle of the screen that draws itself and handles events.
// Every window, dialog, control and the desktop is one. A view stands in its
// owner (a group) at its origin, in the owner's coordinates.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "canvas.h"
#include "event.h"
#include "geometry.h"
#include "palette.h"

class TGroup;

// State flags.
enum : uint16_t {
    sfVisible = 0x001,
    sfCursorVis = 0x002,
    sfCursorIns = 0x004,  // block cursor
    sfShadow = 0x008,
    sfActive = 0x010,
    sfSelected = 0x020,
    sfFocused = 0x040,
    sfDragging = 0x080,
    sfDisabled = 0x100,
    sfModal = 0x200,
    sfDefault = 0x400,
};

// Option flags.
enum : uint16_t {
    ofSelectable = 0x001,
    ofTopSelect = 0x002,
    ofFirstClick = 0x004,
    ofFramed = 0x008,
    ofPreProcess = 0x010,
    ofPostProcess = 0x020,
    ofTileable = 0x080,
    ofCenterX = 0x100,
    ofCenterY = 0x200,
    ofCentered = 0x300,
    ofValidate = 0x400,
};

// How a view follows when its owner changes size.
enum : uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,  // keep position and size in proportion to the owner
};

// How a view may be dragged.
enum : uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = 0xF0,
};

constexpr uint16_t hcNoContext = 0;
constexpr uint16_t hcDragging = 1;

class TView {
public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // Geometry.
    TRect getBounds() const { return TRect(origin, origin + size); }
    TRect getExtent() const { return TRect(0, 0, size.x, size.y); }
    void setBounds(const TRect& bounds);
    virtual void changeBounds(const TRect& bounds);
    // The bounds this view takes when its owner's size changes by delta:
    // what its grow mode makes of the place it was last given by anything
    // but such a change, so that any sequence of sizes ending where it
    // began puts it back there.
    virtual void calcBounds(TRect& bounds, TPoint delta, TPoint ownerOldSize);
    // What the grow mode makes of bounds, given for an owner of size from,
    // for an owner of size to: within the size limits and whole inside the
    // owner (no larger than it).
    TRect grownBounds(const TRect& bounds, TPoint from, TPoint to);
    virtual void sizeLimits(TPoint& min, TPoint& max);
    // Moves and sizes the view within its size limits.
    void locate(TRect bounds);
    void moveTo(int x, int y);
    void growTo(int width, int height);

    TPoint makeGlobal(TPoint local) const;
    TPoint makeLocal(TPoint global) const;
    bool mouseInView(TPoint global) const;
    bool containsMouse(const TEvent& event) const;

    // Drawing.
    virtual void draw(Canvas& canvas);
    virtual WindowPalette windowPalette() const;
    Attr color(ColorRole role) const { return ColorOf(role, windowPalette()); }
    void setCursor(int x, int y) { cursor = {x, y}; }
    void showCursor() { setState(sfCursorVis, true); }
    void blockCursor() { setState(sfCursorIns, true); }
    void normalCursor() { setState(sfCursorIns, false); }

    // State.
    virtual void setState(uint16_t flags, bool enable);
    bool getState(uint16_t flags) const { return (state & flags) == flags; }
    void show();
    void hide();
    // Makes this view its owner's current view; a view with ofTopSelect
    // also comes in front of its siblings.
    void select();
    void makeFirst();
    // Moves this view just in front of target (to the back when target is
    // null).
    void putInFrontOf(TView* target);
    bool isSelectable() const;
    virtual uint16_t getHelpCtx();
    virtual bool valid(Command command);

    // Events.
    virtual void handleEvent(TEvent& event);
    void clearEvent(TEvent& event);
    virtual void getEvent(TEvent& event);
    virtual void putEvent(const TEvent& event);
    // Reads events until one in mask comes (true) or the mouse button is
    // released or input has run out for good (false); for tracking a drag
    // inside a view.
    bool mouseEvent(TEvent& event, uint16_t mask);
    virtual Command execute();
    virtual void endModal(Command command);

    // Lets the user move or resize the view with the mouse (event is the
    // mouse-down that started it) or with the keyboard (any other event),
    // within limits and the size limits.
    void dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    // Dialog data: each data-carrying view reads or writes dataSize() bytes
    // of a record, the views of a group one after another in the order
    // they were inserted.
    virtual std::size_t dataSize();
    virtual void getData(void* record);
    virtual void setData(const void* record);

    // The set of enabled commands, shared by all views. Menus and status
    // line show a disabled command dim, and views do not act on it.
    static bool commandEnabled(Command command);
    static void enableCommand(Command command);
    static void disableCommand(Command command);
    static void enableCommands(std::initializer_list<Command> commands);
    static void disableCommands(std::initializer_list<Command> commands);
    using CommandSet = std::bitset<65536>;
    static CommandSet disabledCommands();
    static void setDisabledCommands(const CommandSet& disabled);
    // True once after the set changed; the program broadcasts the change.
    static bool takeCommandSetChanged();

    TGroup* owner = nullptr;
    TPoint origin;
    TPoint size;
    TPoint cursor;
    uint8_t growMode = 0;
    uint8_t dragMode = dmLimitLoY;
    uint16_t helpCtx = hcNoContext;
    uint16_t state = sfVisible;
    uint16_t options = 0;
    uint16_t eventMask = evMouseDown | evKeyDown | evCommand | evMouseWheel;

private:
    static CommandSet disabled_;
    static bool commandSetChanged_;

    // The place calcBounds() grows from, for an owner of placedFor_; and
    // what it gave last, for an owner of grownFor_. While the view is
    // still where calcBounds() put it, the next change grows from the same
    // place; once anything else moved it, from where it is.
    TRect placed_;
    TPoint placedFor_;
    TRect grown_;
    TPoint grownFor_;
};

// Sends an event to receiver; yields the infoPtr of the event after a view
// handled it (that view itself, unless it put something else there), null
// when none did.
void* message(TView* receiver, uint16_t what, Command command, void* infoPtr);
