/*
 * Runs the application as the outermost modal group, standing between the terminal and the tree of
 * views. The loop waits in getEvent(), which redraws the screen, reads the terminal, converts
 * input to an event and offers keys and status line clicks to the status line before handleEvent()
 * sees them. Mouse state kept between calls yields double clicks and the repeat events of a held
 * button. initViews() builds the child views, and shutDown(), which the destructor calls, frees
 * them.
 */
#include "program.h"

#include "safety_pool.h"

TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TView* TProgram::menuBar = nullptr;
TView* TProgram::statusLine = nullptr;

namespace {

constexpr uint64_t kDoubleClickMs = 300;
constexpr int kAutoRepeatMs = 60;
// The program's own loop ends with this when a test's input has run out.
constexpr Command kInputRanOut = 0xFFFF;

}  // namespace

TProgram::TProgram(Terminal& terminal)
    : TGroup(TRect(0, 0, terminal.size().width, terminal.size().height)),
      terminal_(terminal),
      screen_(terminal.size()) {
    application = this;
    // The program is the root, so it gives itself these flags directly; sfModal makes endModal()
    // store the command here.
    state = sfVisible | sfSelected | sfFocused | sfActive | sfModal;
    options = 0;
    InstallSafetyPool();
}

TProgram::~TProgram() {
    shutDown();
    if (application == this) application = nullptr;
}

void TProgram::shutDown() {
    // The children are freed while the program object is still whole, before the TGroup destructor
    // runs; the static pointers are cleared afterwards because they would dangle.
    while (TView* view = first()) {
        const std::unique_ptr<TView> freed = remove(view);
    }
    deskTop = nullptr;
    menuBar = nullptr;
    statusLine = nullptr;
    freeDestroyed();
}

// On an 80x25 screen the desktop gets (0,1)-(80,24), the status line row 24 and the menu bar row
// 0. A null view is left out and its pointer is not set.
void TProgram::initViews() {
    const TRect r = getExtent();
    std::unique_ptr<TDeskTop> desk = initDeskTop(TRect(r.a.x, r.a.y + 1, r.b.x, r.b.y - 1));
    std::unique_ptr<TView> status = initStatusLine(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y));
    std::unique_ptr<TView> menu = initMenuBar(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1));
    if (desk) deskTop = insert(std::move(desk));
    if (status) statusLine = insert(std::move(status));
    if (menu) menuBar = insert(std::move(menu));
}

std::unique_ptr<TDeskTop> TProgram::initDeskTop(const TRect& bounds) { return std::make_unique<TDeskTop>(bounds); }

std::unique_ptr<TView> TProgram::initStatusLine(const TRect&) { return nullptr; }

std::unique_ptr<TView> TProgram::initMenuBar(const TRect&) { return nullptr; }

void TProgram::run() { execute(); }

bool TProgram::runUntilIdle() {
    const Command result = execute();
    render();
    return result == cmQuit;
}

// Running out of input cannot be refused: a veto would send execute() back to a loop that has
// nothing more to read.
bool TProgram::valid(Command command) { return command == kInputRanOut || TGroup::valid(command); }

// There is room for one event; a second call before the next getEvent() replaces the first.
void TProgram::putEvent(const TEvent& event) { pending_ = event; }

void TProgram::getEvent(TEvent& event) {
    // Inside a modal loop the handlers of outer loops are still on the stack and may belong to a
    // destroyed view, so freeing waits.
    if (execDepth() == 0) freeDestroyed();
    for (;;) {
        // An event put back (perhaps by a test step while the input was
        // read) comes first.
        if (pending_) {
            event = std::move(*pending_);
            pending_.reset();
            break;
        }
        idle();
        render();
        InputEvent input;
        // With a button down the wait is cut to kAutoRepeatMs, so a quiet mouse falls through to
        // the evMouseAuto case below.
        if (terminal_.readEvent(input, mouseButtons_ ? kAutoRepeatMs : -1)) {
            if (convert(input, event)) break;
            continue;
        }
        if (pending_) continue;
        if (!forcedEndDone_ && terminal_.endRequested()) {
            // Set before the call, so that an event loop started from forcedEnd() would not enter
            // it again.
            forcedEndDone_ = true;
            forcedEnd();
        }
        if (terminal_.inputExhausted()) {
            // No input will come again (the terminal hung up, or a test's
            // input ran out): every modal view is cancelled in turn, and
            // then the program's own loop ends.
            event = TEvent{};
            if (execDepth() > 0)
                innermostModal()->endModal(cmCancel);
            else
                endState = kInputRanOut;
            return;
        }
        if (mouseButtons_) {
            event = TEvent{};
            event.what = evMouseAuto;
            event.mouse.where = mouseWhere_;
            event.mouse.buttons = mouseButtons_;
            break;
        }
    }
    // Status line keys work everywhere, also while a dialog runs.
    if (statusLine && ((event.what & evKeyDown) || ((event.what & evMouseDown) && statusLine->containsMouse(event)))) {
        statusLine->handleEvent(event);
    }
}

bool TProgram::convert(const InputEvent& input, TEvent& event) {
    event = TEvent{};
    switch (input.type) {
        case InputType::Key:
            event.what = evKeyDown;
            event.keyDown.keyCode = input.keyCode;
            event.keyDown.modifiers = input.modifiers;
            event.keyDown.text = input.text;
            return true;
        case InputType::Paste:
            if (input.text.empty()) return false;
            event.what = evKeyDown;
            event.keyDown.modifiers = kbPaste;
            event.keyDown.text = input.text;
            return true;
        case InputType::Resize: resizeScreen({input.x, input.y}); return false;
        case InputType::Mouse: break;
    }
    const TPoint where{input.x, input.y};
    event.mouse.where = where;
    event.mouse.buttons = input.buttons;
    event.mouse.modifiers = input.modifiers;
    mouseWhere_ = where;
    switch (input.action) {
        case MouseAction::Down: {
            event.what = evMouseDown;
            const uint64_t now = terminal_.nowMs();
            // The press after a double click counts as single again. Presses at 1000, 1200 and
            // 1350 ms on one cell with the same button give single, double, single, though the
            // last gap is only 150 ms.
            const bool isDouble = !lastDownWasDouble_ && now - lastDownTime_ <= kDoubleClickMs &&
                                  where == lastDownWhere_ && input.buttons == lastDownButtons_;
            event.mouse.doubleClick = isDouble;
            lastDownWasDouble_ = isDouble;
            lastDownTime_ = now;
            lastDownWhere_ = where;
            lastDownButtons_ = input.buttons;
            break;
        }
        case MouseAction::Up: event.what = evMouseUp; break;
        case MouseAction::Move: event.what = evMouseMove; break;
        case MouseAction::WheelUp:
        case MouseAction::WheelDown:
            event.what = evMouseWheel;
            event.mouse.wheel = input.action == MouseAction::WheelUp ? mwUp : mwDown;
            // Returns before mouseButtons_ is updated, so turning the wheel does not stop the
            // repeat of a held button.
            return true;
    }
    mouseButtons_ = input.buttons;
    return true;
}

void TProgram::resizeScreen(TerminalSize newSize) {
    screen_.resize(newSize);
    changeBounds(TRect(0, 0, newSize.width, newSize.height));
}

void TProgram::handleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const char digit = CharOfAltKey(event.keyDown.keyCode);
        // Alt+3 goes to the desktop as window number 3. If nothing takes the broadcast, the key
        // goes on as an ordinary one.
        if (digit >= '1' && digit <= '9' && deskTop) {
            TEvent select;
            select.what = evBroadcast;
            select.message.command = cmSelectWindowNum;
            select.message.infoLong = digit - '0';
            deskTop->handleEvent(select);
            if (select.what == evNothing) {
                clearEvent(event);
                return;
            }
        }
    }
    TGroup::handleEvent(event);
    // Tested after the views have had the event, so one of them can take cmQuit first; valid() is
    // still asked once endState is set.
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

// Events nobody took climb the owners through TGroup::eventError() and end here without effect.
void TProgram::eventError(TEvent&) {}

void TProgram::idle() {
    if (takeCommandSetChanged()) message(this, evBroadcast, cmCommandSetChanged, nullptr);
}

bool TProgram::lowMemory() { return SafetyPoolSpent(); }

void TProgram::outOfMemory() {}

void TProgram::render() {
    // Catches a size change not yet applied; it must come before the canvas is made, which takes
    // its extent from the new bounds.
    if (screen_.size() != terminal_.size()) resizeScreen(terminal_.size());
    Canvas canvas(screen_, {0, 0}, getExtent());
    canvas.fill(getExtent(), U' ', 0x07);
    draw(canvas);
    placeCursor();
    screen_.present(terminal_);
}

TView* TProgram::innermostModal() {
    TView* modal = this;
    // execView() makes its view current, so following current from the root leads to the running
    // modal views, and the last one met is the innermost.
    for (TView* v = this; v;) {
        if (v->state & sfModal) modal = v;
        auto* group = dynamic_cast<TGroup*>(v);
        v = group ? group->current : nullptr;
    }
    return modal;
}

// The cursor shows at the focused view's cursor position when that view
// asks for it and no view in front covers the place.
void TProgram::placeCursor() {
    TView* focused = this;
    while (auto* group = dynamic_cast<TGroup*>(focused)) {
        if (!group->current) break;
        focused = group->current;
    }
    bool visible = focused != this &&
                   (focused->state & (sfVisible | sfCursorVis | sfFocused)) == (sfVisible | sfCursorVis | sfFocused);
    TPoint p = focused->cursor;
    // At each level p is turned into the owner's coordinates: a cursor at (3,1) in a view at (5,2)
    // becomes (8,3). A view on the way that is hidden or does not contain the point hides the
    // cursor.
    for (TView* v = focused; visible && v != this; v = v->owner) {
        if (!v->getExtent().contains(p) || !(v->state & sfVisible)) {
            visible = false;
            break;
        }
        p += v->origin;
        for (TView* sibling : v->owner->subviews()) {
            // The snapshot runs front first, so the siblings before v are the ones that can cover
            // it.
            if (sibling == v) break;
            if ((sibling->state & sfVisible) && sibling->getBounds().contains(p)) visible = false;
        }
    }
    screen_.setCursor(p.x, p.y, visible, (focused->state & sfCursorIns) != 0);
}

TApplication::TApplication(Terminal& terminal) : TProgram(terminal) {}

void TApplication::suspend() { terminal().suspend(); }

void TApplication::resume() {
    // The terminal has to be resumed before render() presents the screen to it.
    terminal().resume();
    redraw();
    render();
}
