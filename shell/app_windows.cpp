/*
 * Builds the edit windows and hands them to the desktop, which owns them from then on; the
 * pointers kept here only refer to them. Numbered windows pass through OpenNumberedWindow, and
 * every window made here ends in InsertEditWindow, where it is checked, given its grow mode and
 * inserted. Queries such as LastWritingWindow walk the desktop's subviews afresh instead of
 * keeping a list. TProgram's desktop and application must therefore exist before a window is
 * opened or looked up.
 */
#include "app_windows.h"

#include "program.h"
#include "rhyme_edit_window.h"
#include "take_rhyme.h"

namespace {

// The clipboard's and the Rhyme window's texts keep no undo, and Tile and
// Cascade leave their windows where they are.
void SetAside(TRhymeEditWindow& window) {
    window.editor->canUndo = false;
    // The complement is computed as int, so the cast brings it back to the width of options; only
    // the ofTileable bit is cleared.
    window.options &= static_cast<uint16_t>(~ofTileable);
}

TRect Desk() { return TProgram::deskTop->getExtent(); }

// Where an edit window opens: the desktop's upper left, clear of the
// Rhyme window and of the bottom rows.
TRect EditWindowBounds() {
    const TRect desk = Desk();
    // On a desktop 80 columns wide and 23 rows high this gives columns 0 to 61 and rows 0 to 14,
    // the ends exclusive.
    return TRect(0, 0, desk.b.x - kRhymeWindowColumns, desk.b.y - kEditWindowBottomRows);
}

}  // namespace

void BringForward(TRhymeEditWindow* window) {
    if (!window) return;
    window->select();
    window->show();
}

AppWindows::AppWindows(RhymeEngine& engine, host::Printer& printer)
    : engine_(engine), printer_(printer), nearLookup_(engine) {}

AppWindows::~AppWindows() {
    // TEditor::clipboard is static and outlives this object, so it must not keep pointing at the
    // window's editor.
    if (ClipWindow_) TEditor::clipboard = nullptr;
}

void AppWindows::OpenClipWindow() {
    ClipWindow_ = OpenEditWindow(std::string(), false);
    if (!ClipWindow_) return;
    TEditor::clipboard = ClipWindow_->editor;
    SetAside(*ClipWindow_);
}

void AppWindows::OpenRhymeWindow() {
    const TRect desk = Desk();
    // Inserted hidden, so that SetAside has done its work before BringForward shows it. Growing
    // both X edges moves the window with the desktop's right edge and keeps its width.
    RhymeWindow_ =
        InsertEditWindow(std::make_unique<TRhymeEditWindow>(TRect(desk.b.x - kRhymeWindowWidth, 0, desk.b.x, desk.b.y),
                                                            std::string(), wnNoNumber, printer_, engine_, nearLookup_),
                         false, gfGrowLoX | gfGrowHiX | gfGrowHiY);
    if (!RhymeWindow_) return;
    SetAside(*RhymeWindow_);
    BringForward(RhymeWindow_);
}

void AppWindows::OpenEmptyWindows() {
    const TRect desk = Desk();
    OpenNumberedWindow(TRect(0, desk.b.y - kLowerWindowHeight, desk.b.x - kLowerWindowColumns, desk.b.y), std::string(),
                       true, gfGrowLoY | gfGrowHiX | gfGrowHiY);
    OpenNumberedWindow(EditWindowBounds(), std::string(), true, gfGrowHiX | gfGrowHiY);
}

TRhymeEditWindow* AppWindows::OpenEditWindow(const std::string& fileName, bool visible) {
    return OpenNumberedWindow(EditWindowBounds(), fileName, visible, gfGrowHiX | gfGrowHiY);
}

TRhymeEditWindow* AppWindows::OpenHelpWindow(const std::string& fileName) {
    auto window = std::make_unique<TRhymeEditWindow>(Desk(), fileName, wnNoNumber, printer_);
    // Marked before insertion, so the editor already has its role when the desktop receives the
    // window.
    window->rhymeEditor()->markAsHelp();
    return InsertEditWindow(std::move(window), true, gfGrowHiX | gfGrowHiY);
}

TRhymeEditWindow* AppWindows::OpenMeterWindow() {
    auto window = std::make_unique<TRhymeEditWindow>(Desk(), std::string(), wnNoNumber, printer_);
    window->rhymeEditor()->markAsMeter();
    return InsertEditWindow(std::move(window), true, gfGrowHiX | gfGrowHiY);
}

TRhymeEditWindow* AppWindows::LastWritingWindow() const {
    TRhymeEditWindow* last = nullptr;
    for (TView* view : TProgram::deskTop->subviews()) {
        TRhymeEditWindow* window = AsWritingWindow(view);
        // Hidden windows are passed over, which leaves out the clipboard's while it is hidden.
        if (!window || !window->getState(sfVisible)) continue;
        // The first candidate stays unless a later one was written in after it, so the subview
        // order settles ties.
        if (!last || window->rhymeEditor()->writtenAfter(*last->rhymeEditor())) last = window;
    }
    return last;
}

void AppWindows::TakeRhyme(const std::string& rhyme) const {
    if (TRhymeEditWindow* target = LastWritingWindow()) PutRhyme(*target, rhyme);
}

TRhymeEditWindow* AppWindows::MeterWindow() const {
    for (TView* view : TProgram::deskTop->subviews()) {
        auto* window = dynamic_cast<TRhymeEditWindow*>(view);
        if (window && window->rhymeEditor() && window->rhymeEditor()->IsMeter()) return window;
    }
    return nullptr;
}

TRhymeEditWindow* AppWindows::OpenNumberedWindow(const TRect& bounds, const std::string& fileName, bool visible,
                                                 uint8_t growMode) {
    // A window that then fails the check still uses up its number.
    ++WindowCounter_;
    return InsertEditWindow(std::make_unique<TRhymeEditWindow>(bounds, fileName, WindowCounter_, printer_), visible,
                            growMode);
}

TRhymeEditWindow* AppWindows::InsertEditWindow(std::unique_ptr<TRhymeEditWindow> window, bool visible,
                                               uint8_t growMode) {
    // Ownership goes into validView and comes back only if the window is accepted; null here means
    // there is nothing left to insert.
    window = TProgram::application->validView(std::move(window));
    if (!window) return nullptr;
    window->growMode = growMode;
    // Hidden before the insertion, so it does not flash up on the desktop.
    if (!visible) window->hide();
    return TProgram::deskTop->insert(std::move(window));
}
