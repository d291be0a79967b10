/*
 * Keeps a group's children in one vector, front of the Z-order first, and works by walking it:
 * forwards to route events, backwards to draw and to pack data records. Views enter through link()
 * and leave through remove(), which keep owner pointer, visible flag and current view in step with
 * the vector. A modal run makes its view current, loops until endState is set and valid() agrees,
 * then restores what it changed. Destroyed views wait in a list shared by all groups until
 * freeDestroyed() is called.
 */
#include "group.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<TView>>& Destroyed() {
    static std::vector<std::unique_ptr<TView>> views;
    return views;
}

// Covers two columns to the right of r and one row below it. For (2,1)-(10,5) that is columns
// 10-11 on rows 2-5, then columns 4-9 on row 5; the first loop has already taken the corner, so no
// cell is recoloured twice.
void DrawShadow(Canvas& canvas, const TRect& r, Attr attr) {
    for (int y = r.a.y + 1; y <= r.b.y; ++y)
        for (int x = r.b.x; x < r.b.x + 2; ++x) canvas.recolor(x, y, attr);
    for (int x = r.a.x + 2; x < r.b.x; ++x) canvas.recolor(x, r.b.y, attr);
}

}  // namespace

int TGroup::execDepth_ = 0;

void TGroup::Deleter::operator()(TView* view) const {
    if (owned) delete view;
}

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable;
    eventMask = 0xFFFF;
}

TGroup::~TGroup() {
    current = nullptr;
    while (!children_.empty()) {
        // The child leaves the vector and loses its owner before it is freed at the end of the
        // pass, so its destructor finds no way back into the dying group.
        Child child = std::move(children_.front());
        children_.erase(children_.begin());
        child->owner = nullptr;
    }
}

std::vector<TView*> TGroup::subviews() const {
    std::vector<TView*> views;
    views.reserve(children_.size());
    for (const Child& c : children_) views.push_back(c.get());
    return views;
}

// Gives the number of children when the view is not found, which contains() and behind() rely on.
// Only pointers are compared; the view itself is not read.
std::size_t TGroup::indexOf(const TView* view) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == view) return i;
    return children_.size();
}

bool TGroup::contains(const TView* view) const { return view && indexOf(view) < children_.size(); }

TView* TGroup::behind(const TView* view) const {
    const std::size_t i = indexOf(view);
    return i + 1 < children_.size() ? children_[i + 1].get() : nullptr;
}

void TGroup::link(Child child, std::size_t position) {
    TView* view = child.get();
    if (view->options & ofCenterX) view->origin.x = (size.x - view->size.x) / 2;
    if (view->options & ofCenterY) view->origin.y = (size.y - view->size.y) / 2;
    const bool visible = (view->state & sfVisible) != 0;
    const bool active = (view->state & sfActive) != 0;
    // Cleared so that show() does its work when the view is already in the vector and has its
    // owner.
    view->state &= static_cast<uint16_t>(~sfVisible);
    position = std::min(position, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
    view->owner = this;
    if (visible) view->show();
    if (active) view->setState(sfActive, true);
}

TView* TGroup::insert(std::unique_ptr<TView> view) { return insertBefore(std::move(view), first()); }

// A target that is not a child also means the back, since indexOf() then gives the size.
TView* TGroup::insertBefore(std::unique_ptr<TView> view, TView* target) {
    if (!view || view->owner) return nullptr;
    TView* raw = view.get();
    link(Child(view.release(), Deleter{true}), target ? indexOf(target) : children_.size());
    return raw;
}

std::unique_ptr<TView> TGroup::remove(TView* view) {
    if (!contains(view)) return nullptr;
    const bool visible = (view->state & sfVisible) != 0;
    view->hide();
    if (current == view) {
        setCurrent(nullptr, SelectMode::Normal);
        resetCurrent();
    }
    // Looked up only now, because hiding and reselecting run view code that may change the order
    // of the children.
    const std::size_t at = indexOf(view);
    Child child = std::move(children_[at]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
    view->owner = nullptr;
    // The view goes back with the visible flag it had, so inserting it again shows it.
    if (visible) view->state |= sfVisible;
    const bool owned = child.get_deleter().owned;
    TView* raw = child.release();
    return owned ? std::unique_ptr<TView>(raw) : nullptr;
}

void TGroup::destroy(TView* view) {
    if (std::unique_ptr<TView> removed = remove(view)) Destroyed().push_back(std::move(removed));
}

void TGroup::freeDestroyed() {
    // Swapping the list out lets a destructor that destroys further views add to a fresh list; the
    // loop repeats until nothing was added.
    while (!Destroyed().empty()) {
        std::vector<std::unique_ptr<TView>> views;
        views.swap(Destroyed());
    }
}

// The old view loses focus before selection, and the new one gains selection before focus. Enter
// leaves the old view selected and Leave does not select the new one again, so execView() can pass
// the focus over and back while the view beneath stays selected.
void TGroup::setCurrent(TView* view, SelectMode mode) {
    if (current == view) return;
    TView* old = current;
    if (old && (state & sfFocused)) old->setState(sfFocused, false);
    if (old && mode != SelectMode::Enter) old->setState(sfSelected, false);
    current = view;
    if (view && mode != SelectMode::Leave) view->setState(sfSelected, true);
    // Selecting may have run code that changed current, so it is compared again before the focus
    // is given.
    if (view && (state & sfFocused) && current == view) view->setState(sfFocused, true);
}

void TGroup::selectNext(bool forwards) {
    if (children_.empty()) return;
    // Insertion order runs from the back of the Z-order to the front.
    const auto n = static_cast<long>(children_.size());
    // Here at counts from the back, so the index is n - 1 - at. With three children and the front
    // one current, at is 2: forwards gives 1, index 1, the view just behind; backwards wraps to 0,
    // index 2, the rearmost.
    long at = current ? n - 1 - static_cast<long>(indexOf(current)) : (forwards ? 0 : n - 1);
    for (long step = 0; step < n; ++step) {
        at = forwards ? (at - 1 + n) % n : (at + 1) % n;
        TView* v = children_[static_cast<std::size_t>(n - 1 - at)].get();
        if (v->isSelectable()) {
            if (v != current) v->select();
            return;
        }
    }
}

void TGroup::resetCurrent() {
    for (const Child& c : children_) {
        if (c->isSelectable()) {
            setCurrent(c.get(), SelectMode::Normal);
            return;
        }
    }
    setCurrent(nullptr, SelectMode::Normal);
}

Command TGroup::execView(TView& view) {
    const uint16_t savedOptions = view.options;
    TGroup* const savedOwner = view.owner;
    TView* const savedCurrent = current;
    const CommandSet savedCommands = disabledCommands();

    // The current view keeps its selection while the modal view runs and
    // gets the focus back after it, so the lent view is made current
    // before it shows (showing would select it the ordinary way, taking
    // the selection from the current view) and gives the focus back
    // before it goes (removing the current view would select another one).
    view.setState(sfModal, true);
    const bool lentVisible = !savedOwner && (view.state & sfVisible);
    if (!savedOwner) {
        view.state &= static_cast<uint16_t>(~sfVisible);
        link(Child(&view, Deleter{false}), 0);
    }
    setCurrent(&view, SelectMode::Enter);
    if (lentVisible) view.show();
    ++execDepth_;
    const Command result = view.execute();
    --execDepth_;
    // The saved view may have been removed during the loop. Its replacement is chosen below only
    // after the lent view is out, so the lent view cannot be picked.
    if (contains(savedCurrent)) setCurrent(savedCurrent, SelectMode::Leave);
    if (!savedOwner) remove(&view);
    if (!contains(savedCurrent)) resetCurrent();
    view.setState(sfModal, false);
    view.options = savedOptions;
    setDisabledCommands(savedCommands);
    return result;
}

// When valid() refuses, endState is reset and the loop goes on, so a view can veto the end of the
// modal run.
Command TGroup::execute() {
    do {
        endState = 0;
        do {
            TEvent event;
            getEvent(event);
            handleEvent(event);
            if (event.what != evNothing) eventError(event);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void TGroup::endModal(Command command) {
    if (state & sfModal)
        endState = command;
    else
        TView::endModal(command);
}

void TGroup::eventError(TEvent& event) {
    if (owner) owner->eventError(event);
}

// Membership is checked first because callers walk a snapshot, and an earlier handler may have
// removed the view. Disabled views miss mouse, key and command events but can still get
// broadcasts.
void TGroup::deliver(TView* view, TEvent& event) {
    if (!view || !contains(view)) return;
    if ((view->state & sfDisabled) && (event.what & (evMouse | evKeyDown | evCommand))) return;
    if (event.what & view->eventMask) view->handleEvent(event);
}

void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what & (evKeyDown | evCommand)) {
        // The phase tells a handler which round it is called in, since a view that is current and
        // also has a pre- or post-process option can be called in more than one.
        phase = Phase::PreProcess;
        for (TView* v : subviews())
            if (v->options & ofPreProcess) deliver(v, event);
        phase = Phase::Focused;
        deliver(current, event);
        phase = Phase::PostProcess;
        for (TView* v : subviews())
            if (v->options & ofPostProcess) deliver(v, event);
        phase = Phase::Focused;
    } else if (event.what & evMouse) {
        for (TView* v : subviews()) {
            if (v->containsMouse(event)) {
                deliver(v, event);
                // Only the front-most view under the mouse is offered the event; if it ignores it,
                // the views behind still do not see it.
                break;
            }
        }
    } else if (event.what & evBroadcast) {
        for (TView* v : subviews()) {
            deliver(v, event);
            if (event.what == evNothing) break;
        }
    }
}

void TGroup::draw(Canvas& canvas) { drawSubviews(canvas); }

void TGroup::drawSubviews(Canvas& canvas) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        TView* v = it->get();
        if (!(v->state & sfVisible)) continue;
        Canvas sub = canvas.sub(v->getBounds());
        v->draw(sub);
        // Drawn on the group's canvas because the shadow lies outside the view's bounds. It falls
        // on the views behind, and those in front are painted over it later.
        if (v->state & sfShadow) DrawShadow(canvas, v->getBounds(), ColorOf(ColorRole::Shadow, windowPalette()));
    }
}

void TGroup::changeBounds(const TRect& bounds) {
    const TPoint oldSize = size;
    // Must be measured before setBounds() replaces size. Growing from 80x25 to 100x30 gives
    // (20,5); a plain move gives (0,0), and the children, placed relative to the group, need no
    // change.
    const TPoint delta = (bounds.b - bounds.a) - size;
    setBounds(bounds);
    if (delta == TPoint{0, 0}) return;
    for (TView* v : subviews()) {
        TRect r;
        v->calcBounds(r, delta, oldSize);
        v->changeBounds(r);
    }
}

void TGroup::setState(uint16_t flags, bool enable) {
    TView::setState(flags, enable);
    // Active and dragging are passed to all subviews, while focus goes only to the current one.
    const uint16_t shared = flags & (sfActive | sfDragging);
    if (shared)
        for (TView* v : subviews()) v->setState(shared, enable);
    if ((flags & sfFocused) && current) current->setState(sfFocused, enable);
}

bool TGroup::valid(Command command) {
    // Giving up the focus concerns the current view alone; other commands are put to the subviews
    // in turn until one refuses.
    if (command == cmReleasedFocus) return !current || current->valid(command);
    for (TView* v : subviews())
        if (contains(v) && !v->valid(command)) return false;
    return true;
}

uint16_t TGroup::getHelpCtx() {
    if (state & sfDragging) return hcDragging;
    const uint16_t h = current ? current->getHelpCtx() : hcNoContext;
    return h != hcNoContext ? h : TView::getHelpCtx();
}

std::size_t TGroup::dataSize() {
    std::size_t total = 0;
    for (const Child& c : children_) total += c->dataSize();
    return total;
}

// Packs from back to front, which is insertion order for views added with insert(): sizes 4 and 2
// land at offsets 0 and 4. The record must hold dataSize() bytes.
void TGroup::getData(void* record) {
    auto* bytes = static_cast<unsigned char*>(record);
    std::size_t offset = 0;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        (*it)->getData(bytes + offset);
        offset += (*it)->dataSize();
    }
}

// Must walk in the same order as getData(), or views would read each other's bytes.
void TGroup::setData(const void* record) {
    const auto* bytes = static_cast<const unsigned char*>(record);
    std::size_t offset = 0;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        (*it)->setData(bytes + offset);
        offset += (*it)->dataSize();
    }
}
