/*
 * Keeps a view's rectangle, state flags and place among its siblings, and passes on events and
 * commands. Geometry changes from locate() and dragView() go through the virtual changeBounds(),
 * so a subclass can react there, while setBounds() only stores the numbers. Coordinates, palette
 * and event reading go up the owner chain; focus and sibling order are changed in the owner
 * itself. An event is used up by clearEvent(), whose mark message() reads to tell its sender who
 * answered. The disabled commands are one static set for all views, with a flag raised when it
 * changes.
 */
#include "view.h"

#include <algorithm>
#include <climits>

#include "group.h"

// A set bit means disabled, so the zero-initialised set starts with every command enabled.
TView::CommandSet TView::disabled_;
bool TView::commandSetChanged_ = false;

TView::TView(const TRect& bounds) { setBounds(bounds); }

TView::~TView() = default;

void TView::setBounds(const TRect& bounds) {
    origin = bounds.a;
    size = bounds.b - bounds.a;
}

void TView::changeBounds(const TRect& bounds) { setBounds(bounds); }

namespace {

// Rounds to the nearest cell for values from 0 up, a half going up: 10 in an owner growing from 80
// to 100 gives (10 * 100 * 2 + 80) / 160 = 13 for an exact 12.5. An old size of 0 has no
// proportion to keep, so the value stays as it is.
int Scale(int value, int newTotal, int oldTotal) {
    if (oldTotal <= 0) return value;
    const long scaled = (static_cast<long>(value) * newTotal * 2 + oldTotal) / (2L * oldTotal);
    return static_cast<int>(scaled);
}

// When lo is above hi, a value below lo still yields lo.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void TView::calcBounds(TRect& bounds, TPoint delta, TPoint ownerOldSize) {
    // Before the first call all four are empty: an empty view in an empty
    // owner grows from that same place either way.
    if (getBounds() != grown_ || ownerOldSize != grownFor_) {
        // Growing from the remembered place and not from the last result keeps a squeeze from
        // being lost. Size limits aside, a gfGrowHiX view at 10 to 70 in an owner 80 wide becomes
        // 5 to 5 when the owner shrinks to 5; back at 80 it is 10 to 70 again, where growing from
        // 5 to 5 would give 5 to 80.
        placed_ = getBounds();
        placedFor_ = ownerOldSize;
    }
    grownFor_ = ownerOldSize + delta;
    bounds = grownBounds(placed_, placedFor_, grownFor_);
    // Remembered even if the caller does not apply it; the next call then finds the view elsewhere
    // and starts from its real place.
    grown_ = bounds;
}

TRect TView::grownBounds(const TRect& bounds, TPoint from, TPoint to) {
    TRect r = bounds;
    if (growMode & gfGrowRel) {
        r.a.x = Scale(r.a.x, to.x, from.x);
        r.b.x = Scale(r.b.x, to.x, from.x);
        r.a.y = Scale(r.a.y, to.y, from.y);
        r.b.y = Scale(r.b.y, to.y, from.y);
    } else {
        const TPoint delta = to - from;
        if (growMode & gfGrowLoX) r.a.x += delta.x;
        if (growMode & gfGrowHiX) r.b.x += delta.x;
        if (growMode & gfGrowLoY) r.a.y += delta.y;
        if (growMode & gfGrowHiY) r.b.y += delta.y;
    }
    TPoint min, max;
    sizeLimits(min, max);
    // Within the limits, but never larger than the owner, nor outside it;
    // a centred view stays centred.
    auto fit = [](int& lo, int& hi, int minSize, int maxSize, int room, bool centred) {
        room = std::max(room, 0);
        // The owner's room is applied last and beats the minimum: a minimum of 10 in an owner 6
        // cells wide gives 6. It also keeps room - length from going negative in the next step.
        const int length = std::min(Clamp(hi - lo, minSize, maxSize), room);
        lo = Clamp(centred ? (room - length) / 2 : lo, 0, room - length);
        hi = lo + length;
    };
    fit(r.a.x, r.b.x, min.x, max.x, to.x, (options & ofCenterX) != 0);
    fit(r.a.y, r.b.y, min.y, max.y, to.y, (options & ofCenterY) != 0);
    return r;
}

void TView::sizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    max = owner ? owner->size : TPoint{INT_MAX, INT_MAX};
}

// The top left corner stays as asked and only the far edges give way to the limits; the position
// itself is not held inside the owner. Unchanged bounds do not reach changeBounds().
void TView::locate(TRect bounds) {
    TPoint min, max;
    sizeLimits(min, max);
    bounds.b.x = bounds.a.x + Clamp(bounds.width(), min.x, max.x);
    bounds.b.y = bounds.a.y + Clamp(bounds.height(), min.y, max.y);
    if (bounds != getBounds()) changeBounds(bounds);
}

void TView::moveTo(int x, int y) { locate(TRect(x, y, x + size.x, y + size.y)); }

void TView::growTo(int width, int height) { locate(TRect(origin.x, origin.y, origin.x + width, origin.y + height)); }

// Adds up the origins from this view to the outermost owner; makeLocal() subtracts the same chain
// and so undoes it.
TPoint TView::makeGlobal(TPoint local) const {
    for (const TView* v = this; v; v = v->owner) local += v->origin;
    return local;
}

TPoint TView::makeLocal(TPoint global) const {
    for (const TView* v = this; v; v = v->owner) global -= v->origin;
    return global;
}

bool TView::mouseInView(TPoint global) const { return getExtent().contains(makeLocal(global)); }

bool TView::containsMouse(const TEvent& event) const { return (state & sfVisible) && mouseInView(event.mouse.where); }

void TView::draw(Canvas& canvas) { canvas.fill(getExtent(), U' ', color(ColorRole::ScrollerNormal)); }

// Climbs to the nearest owner that overrides this, such as a window; a chain without one ends in
// Blue.
WindowPalette TView::windowPalette() const { return owner ? owner->windowPalette() : WindowPalette::Blue; }

void TView::setState(uint16_t flags, bool enable) {
    if (enable)
        state |= flags;
    else
        state &= static_cast<uint16_t>(~flags);
    if (!owner) return;
    // Showing a selectable view, or hiding the current one, makes the
    // front-most visible one current, so a view inserted in front takes the
    // focus and a hidden view gives it up; hiding another view leaves the
    // focus where it is.
    if ((flags & sfVisible) && (options & ofSelectable) && (enable || owner->current == this)) owner->resetCurrent();
    // Sent whenever the flag is passed, even if it already had that value, so a caller should pass
    // sfFocused only on a real change.
    if (flags & sfFocused) message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
}

// The test keeps a repeated show() from reaching setState(), which would reset the owner's current
// view and could move the focus.
void TView::show() {
    if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::hide() {
    if (state & sfVisible) setState(sfVisible, false);
}

void TView::select() {
    if (!(options & ofSelectable) || !owner) return;
    if (options & ofTopSelect) makeFirst();
    owner->setCurrent(this, SelectMode::Normal);
}

void TView::makeFirst() {
    if (owner) putInFrontOf(owner->first());
}

void TView::putInFrontOf(TView* target) {
    if (!owner || target == this) return;
    TGroup* group = owner;
    const std::size_t from = group->indexOf(this);
    if (from >= group->children_.size()) return;
    // The entry is moved out before the erase, which would otherwise destroy it.
    TGroup::Child child = std::move(group->children_[from]);
    group->children_.erase(group->children_.begin() + static_cast<std::ptrdiff_t>(from));
    // Looked up after the erase, because removing an earlier sibling shifts the target. To put A
    // in front of C in A B C D, the list is first B C D, C is at 1, and the result is B A C D; the
    // old index 2 would put A behind C.
    const std::size_t to = target ? group->indexOf(target) : group->children_.size();
    group->children_.insert(
        group->children_.begin() + static_cast<std::ptrdiff_t>(std::min(to, group->children_.size())),
        std::move(child));
}

bool TView::isSelectable() const { return (options & ofSelectable) && (state & sfVisible) && !(state & sfDisabled); }

uint16_t TView::getHelpCtx() { return (state & sfDragging) ? hcDragging : helpCtx; }

bool TView::valid(Command) { return true; }

void TView::handleEvent(TEvent& event) {
    if (event.what == evMouseDown && !(state & (sfSelected | sfDisabled)) && (options & ofSelectable)) {
        select();
        // The click that selects a view is used up by that, unless ofFirstClick leaves it for the
        // subclass to act on as well.
        if (!(options & ofFirstClick)) clearEvent(event);
    }
}

void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    // message() returns this pointer to the sender as the view that handled the event.
    event.message.infoPtr = this;
}

void TView::getEvent(TEvent& event) {
    if (owner) owner->getEvent(event);
}

void TView::putEvent(const TEvent& event) {
    if (owner) owner->putEvent(event);
}

bool TView::mouseEvent(TEvent& event, uint16_t mask) {
    // Nothing comes only when input has run out for good: the drag ends.
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)) && event.what != evNothing);
    // A release ends the drag even when the mask asks for evMouseUp.
    return event.what != evMouseUp && event.what != evNothing;
}

Command TView::execute() { return cmCancel; }

void TView::endModal(Command command) {
    if (owner) owner->endModal(command);
}

namespace {

// Keeps a dragged rectangle within its size limits and within limits: a
// limited edge stays inside; otherwise at least one cell stays in view.
TRect Confine(TRect r, uint8_t mode, const TRect& limits, TPoint minSize, TPoint maxSize) {
    const int w = Clamp(r.width(), minSize.x, maxSize.x);
    const int h = Clamp(r.height(), minSize.y, maxSize.y);
    int x = r.a.x, y = r.a.y;
    // The low edge is applied first and the high edge last, so the high one wins when both cannot
    // hold. Without limit flags, a rectangle 10 wide in limits 0 to 80 may start anywhere from -9
    // to 79, which leaves one cell in view.
    x = (mode & dmLimitLoX) ? std::max(x, limits.a.x) : std::max(x, limits.a.x - w + 1);
    y = (mode & dmLimitLoY) ? std::max(y, limits.a.y) : std::max(y, limits.a.y - h + 1);
    x = (mode & dmLimitHiX) ? std::min(x, limits.b.x - w) : std::min(x, limits.b.x - 1);
    y = (mode & dmLimitHiY) ? std::min(y, limits.b.y - h) : std::min(y, limits.b.y - 1);
    return TRect(x, y, x + w, y + h);
}

// Where a cursor key moves or grows a dragged rectangle: by a cell, by eight
// cells sideways with Ctrl; Home, End, PgUp and PgDn move it to an edge of
// limits.
TRect KeyedBounds(TRect r, KeyCode key, bool grow, bool move, const TRect& limits) {
    int dx = 0, dy = 0;
    switch (key) {
        case kbLeft: dx = -1; break;
        case kbRight: dx = 1; break;
        case kbUp: dy = -1; break;
        case kbDown: dy = 1; break;
        case kbCtrlLeft: dx = -8; break;
        case kbCtrlRight: dx = 8; break;
        case kbHome:
            if (move) r.move(limits.a.x - r.a.x, 0);
            break;
        case kbEnd:
            if (move) r.move(limits.b.x - r.b.x, 0);
            break;
        case kbPgUp:
            if (move) r.move(0, limits.a.y - r.a.y);
            break;
        case kbPgDn:
            if (move) r.move(0, limits.b.y - r.b.y);
            break;
        default: break;
    }
    // Growing shifts only the far corner. Home, End, PgUp and PgDn leave dx and dy at 0, so they
    // change nothing while growing.
    if (grow) {
        r.b.x += dx;
        r.b.y += dy;
    } else if (move) {
        r.move(dx, dy);
    }
    return r;
}

}  // namespace

void TView::dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
    setState(sfDragging, true);
    const TRect saved = getBounds();
    auto apply = [&](TRect r) {
        r = Confine(r, mode, limits, minSize, maxSize);
        if (r != getBounds()) changeBounds(r);
    };
    if (event.what == evMouseDown) {
        const TPoint start = owner ? owner->makeLocal(event.mouse.where) : event.mouse.where;
        const bool moving = (mode & dmDragMove) != 0;
        // The distance is fixed at the start, so the grabbed cell stays under the pointer: origin
        // 10 grabbed at 14 gives -4, and the pointer at 20 puts the origin at 16. When Confine()
        // holds the view back, it falls in with the pointer again on the way back.
        const TPoint offset = moving ? origin - start : size - start;
        while (mouseEvent(event, evMouseMove)) {
            const TPoint at = owner ? owner->makeLocal(event.mouse.where) : event.mouse.where;
            if (moving)
                apply(TRect(at + offset, at + offset + size));
            else
                apply(TRect(origin, origin + (at + offset)));
        }
    } else {
        for (;;) {
            getEvent(event);
            if (event.what == evMouseDown || event.what == evNothing) break;
            if (event.what != evKeyDown) continue;
            const KeyCode key = event.keyDown.keyCode;
            if (key == kbEnter) break;
            if (key == kbEsc) {
                apply(saved);
                break;
            }
            // Shift grows only where the mode allows it; otherwise a shifted key moves the view
            // like a plain one.
            const bool grow = (event.keyDown.modifiers & kbShift) != 0 && (mode & dmDragGrow);
            const bool move = !grow && (mode & dmDragMove);
            apply(KeyedBounds(getBounds(), key, grow, move, limits));
        }
    }
    setState(sfDragging, false);
}

std::size_t TView::dataSize() { return 0; }

void TView::getData(void*) {}

void TView::setData(const void*) {}

bool TView::commandEnabled(Command command) { return !disabled_.test(command); }

void TView::enableCommand(Command command) {
    if (disabled_.test(command)) {
        disabled_.reset(command);
        commandSetChanged_ = true;
    }
}

void TView::disableCommand(Command command) {
    if (!disabled_.test(command)) {
        disabled_.set(command);
        commandSetChanged_ = true;
    }
}

void TView::enableCommands(std::initializer_list<Command> commands) {
    for (Command c : commands) enableCommand(c);
}

void TView::disableCommands(std::initializer_list<Command> commands) {
    for (Command c : commands) disableCommand(c);
}

TView::CommandSet TView::disabledCommands() { return disabled_; }

void TView::setDisabledCommands(const CommandSet& disabled) {
    if (disabled != disabled_) {
        disabled_ = disabled;
        commandSetChanged_ = true;
    }
}

// Reading clears the flag, so several changes between two calls are reported as one.
bool TView::takeCommandSetChanged() {
    const bool changed = commandSetChanged_;
    commandSetChanged_ = false;
    return changed;
}

void* message(TView* receiver, uint16_t what, Command command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    receiver->handleEvent(event);
    // The infoPtr that was sent does not count as an answer: unless the event was cleared, the
    // result is null.
    return event.what == evNothing ? event.message.infoPtr : nullptr;
}
