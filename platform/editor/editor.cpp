/*
 * Keeps the text, its line starts, its undo steps and the cursor in agreement during edits, and
 * carries the result to the view and its scroll bars. Insertions pass through insertAtCursor and
 * deletions through deleteRange; both end in replaceText, as undo does, which changes the buffer
 * first and then the index, the history and the stored positions. setText goes around that path
 * and starts them all afresh. Changes then call update, which gathers flags until doUpdate may
 * run: at once, or at the last unlock.
 */
#include "editor.h"

#include <algorithm>

#include "indicator.h"
#include "scrollbar.h"

TEditor* TEditor::clipboard = nullptr;
std::string TEditor::findString;
std::string TEditor::replaceString;

namespace {

// How far the view scrolls sideways, whatever the lines' lengths: finding
// the longest line would mean reading the whole text.
constexpr int kScrollWidth = 256;

}  // namespace

TEditor::TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), indicator(aIndicator) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evKeyDown | evCommand | evBroadcast | evMouseWheel;
    showCursor();
    // A failed buffer does not stop construction: isValid turns false, and valid then answers no
    // to cmValid.
    if (!buffer_.init()) {
        isValid = false;
        EditorDialog(edOutOfMemory, nullptr);
    }
    update(ufStats);
}

TEditor::~TEditor() {
    if (clipboard == this) clipboard = nullptr;
}

std::size_t TEditor::lineEnd(std::size_t line) const {
    if (line + 1 >= lines_.count()) return buffer_.size();
    const std::size_t next = lines_.start(line + 1);
    if (next >= 2 && buffer_.at(next - 1) == '\n' && buffer_.at(next - 2) == '\r') return next - 2;
    return next - 1;
}

TPoint TEditor::cursorLocation() const { return {columnOf(cursor_), static_cast<int>(lines_.lineOf(cursor_))}; }

void TEditor::setSelect(std::size_t from, std::size_t to, bool cursorAtStart) {
    // A position between the CR and the LF of a line end means the line end.
    auto place = [&](std::size_t p) {
        p = std::min(p, buffer_.size());
        if (p > 0 && p < buffer_.size() && buffer_.at(p - 1) == '\r' && buffer_.at(p) == '\n') --p;
        return p;
    };
    from = place(from);
    to = place(to);
    if (from > to) std::swap(from, to);
    cursor_ = cursorAtStart ? from : to;
    anchor_ = cursorAtStart ? to : from;
    wantedColumn_ = -1;
    update(ufStats);
}

bool TEditor::replaceText(std::size_t pos, std::size_t count, std::string_view text, EditKind kind) {
    if (count == 0 && text.empty()) return true;
    const bool recording = canUndo && !undoing_;
    std::string removed = recording ? buffer_.substr(pos, count) : std::string();
    // count must not pass the text's size, or the unsigned subtraction wraps. A full text of 65520
    // bytes may have 10 bytes replaced by 10, but by 11 is refused before the buffer is touched.
    if (buffer_.size() - count + text.size() > kMaxTextSize || !buffer_.replace(pos, count, text)) {
        EditorDialog(edOutOfMemory, nullptr);
        return false;
    }
    const std::size_t line = lines_.lineOf(pos);
    const std::size_t linesBefore = lines_.count();
    lines_.update(buffer_, pos, count, text.size());
    ++edits_;
    if (lines_.count() != linesBefore) {
        shiftedAfter_ = line;
        shiftedBy_ = static_cast<int>(lines_.count()) - static_cast<int>(linesBefore);
        ++shiftingEdits_;
    }
    // The positions go into the history as they stood before the edit, so this comes before follow
    // moves them.
    if (recording) undo_.record(TextEdit{pos, std::move(removed), text.size()}, kind, cursor_, anchor_);
    // With pos 5, count 3 and one byte of text, a position at 10 moves to 8, one at 6 falls back
    // to 5, and one at 5 stays. A pure insertion at 5 pushes a position at 5 behind the new text.
    auto follow = [&](std::size_t& p) {
        if (p >= pos + count)
            p = p - count + text.size();
        else if (p > pos)
            p = pos;
    };
    follow(cursor_);
    follow(anchor_);
    follow(blockBegin_);
    if (tracksModified()) modified = true;
    update(ufStats);
    return true;
}

bool TEditor::setText(std::string_view text) {
    const bool fits = text.size() <= kMaxTextSize && buffer_.replace(0, buffer_.size(), text);
    if (!fits) {
        (void)buffer_.replace(0, buffer_.size(), {});  // emptying needs no room
        EditorDialog(edOutOfMemory, nullptr);
    }
    // Runs after a failure too, so the index matches the emptied buffer; the positions below must
    // be 0 before update turns cursor_ into a line and column.
    lines_.rebuild(buffer_);
    undo_.clear();
    cursor_ = anchor_ = blockBegin_ = 0;
    wantedColumn_ = -1;
    delta = {0, 0};
    modified = false;
    update(ufStats);
    return fits;
}

// Every insertion comes here, so every line end that enters the text is
// made the text's own, whoever inserts it.
bool TEditor::insertAtCursor(std::string_view inserted, EditKind kind, bool selectText, bool typed) {
    // Converted while the old text still stands, so replacing a whole CR LF text keeps CR LF in
    // what replaces it.
    const std::string text = withOwnLineBreaks(inserted);
    const std::size_t from = selStart();
    std::size_t to = selEnd();
    if (typed && overwrite_ && from == to) {
        // Type over as many characters as are typed, never over the line end.
        const std::size_t end = lineEnd(lines_.lineOf(from));
        // Typing "xy" at the start of "abc" moves to past two characters and gives "xyc"; at the
        // line's end nothing is taken and the text is inserted.
        for (std::size_t pos = 0; pos < text.size() && to < end; pos += DecodeChar(text, pos).len) to = nextChar(to);
    }
    if (!replaceText(from, to - from, text, kind)) return false;
    cursor_ = from + text.size();
    anchor_ = selectText ? from : cursor_;
    wantedColumn_ = -1;
    update(ufTrack);
    return true;
}

bool TEditor::insertText(std::string_view text, bool selectText) {
    return insertAtCursor(text, EditKind::Other, selectText, false);
}

std::string_view TEditor::lineBreak() const {
    if (lines_.count() < 2) return kHostLineBreak;
    const std::size_t end = lineEnd(0);
    if (lines_.start(1) - end == 2) return "\r\n";
    return buffer_.at(end) == '\r' ? "\r" : "\n";
}

bool TEditor::newLine() {
    std::string breakAndIndent(lineBreak());
    if (autoIndent) {
        const std::size_t start = lineStart(lines_.lineOf(selStart()));
        for (std::size_t p = start; p < selStart(); ++p) {
            const char c = buffer_.at(p);
            if (c != ' ' && c != '\t') break;
            breakAndIndent += c;
        }
    }
    return insertAtCursor(breakAndIndent, EditKind::Typing, false, false);
}

void TEditor::deleteRange(std::size_t from, std::size_t to, EditKind kind) {
    if (from >= to) return;
    if (!replaceText(from, to - from, {}, kind)) return;
    cursor_ = anchor_ = from;
    wantedColumn_ = -1;
    update(ufTrack);
}

void TEditor::deleteSelect() { deleteRange(selStart(), selEnd(), EditKind::Other); }

// A step's edits are taken back newest first. One the buffer cannot grow
// for (reported as edOutOfMemory) ends the undo there: the edits before it
// stay a step to undo once there is room, so text and history still agree.
void TEditor::undo() {
    if (!canUndoNow()) return;
    UndoStep step = undo_.pop();
    // Keeps replaceText from recording the reversal as a new step.
    undoing_ = true;
    std::size_t left = step.edits.size();
    for (; left > 0; --left) {
        // Each position counts in the text its edit met, which is why the newest must go first. An
        // edit that put 3 bytes at 5 in place of "x" is reversed by replacing 3 bytes at 5 with
        // "x".
        const TextEdit& edit = step.edits[left - 1];
        if (!replaceText(edit.pos, edit.inserted, edit.removed, EditKind::Other)) break;
    }
    undoing_ = false;
    if (left > 0) {
        // left still counts the edit that failed: of 5 edits, with two taken back and the next
        // refused, the first 3 stay.
        step.edits.erase(step.edits.begin() + static_cast<std::ptrdiff_t>(left), step.edits.end());
        undo_.putBack(std::move(step));
    } else {
        cursor_ = std::min(step.cursorBefore, buffer_.size());
        anchor_ = std::min(step.anchorBefore, buffer_.size());
    }
    wantedColumn_ = -1;
    update(ufTrack);
}

std::string TEditor::withOwnLineBreaks(std::string_view text) const {
    const std::string_view lineBreak = this->lineBreak();
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += lineBreak;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool TEditor::clipCopy() {
    if (!clipboard || clipboard == this || !hasSelection()) return false;
    const bool copied = clipboard->insertText(selectedText(), true);
    update(ufStats);  // Paste may have become possible
    return copied;
}

void TEditor::clipCut() {
    // Deleting waits for the copy to succeed, so a selection the clipboard has no room for stays
    // in the text.
    if (clipCopy()) deleteSelect();
}

// A paste that does not fit reports itself (edOutOfMemory).
void TEditor::clipPaste() {
    if (clipboard && clipboard != this && clipboard->hasSelection()) (void)insertText(clipboard->selectedText(), false);
}

void TEditor::setOverwrite(bool on) {
    overwrite_ = on;
    if (on)
        blockCursor();
    else
        normalCursor();
}

void TEditor::update(uint8_t flags) {
    updateFlags_ |= flags;
    if (lockCount_ == 0) doUpdate();
}

void TEditor::unlock() {
    if (lockCount_ > 0 && --lockCount_ == 0) doUpdate();
}

// The last line stays in view, so the first line in view is always one of
// the text's.
int TEditor::maxDeltaY() const { return std::max(0, static_cast<int>(lines_.count()) - visibleRows()); }

// Normally 256 columns less the view's width; a cursor at column 299 in an 80-column view raises
// the limit to 220, which just brings it into the last column.
int TEditor::maxDeltaX() const { return std::max(0, std::max(kScrollWidth, curPos_.x + 1) - visibleColumns()); }

void TEditor::trackCursor(bool center) {
    const int rows = visibleRows();
    const int cols = visibleColumns();
    const bool outside = curPos_.y < delta.y || curPos_.y >= delta.y + rows;
    if (center && outside)
        delta.y = curPos_.y - rows / 2;
    else if (curPos_.y < delta.y)
        delta.y = curPos_.y;
    else if (curPos_.y >= delta.y + rows)
        delta.y = curPos_.y - rows + 1;
    if (curPos_.x < delta.x)
        delta.x = curPos_.x;
    else if (curPos_.x >= delta.x + cols)
        delta.x = curPos_.x - cols + 1;
}

void TEditor::doUpdate() {
    const uint8_t flags = updateFlags_;
    updateFlags_ = 0;
    // Comes first because trackCursor and maxDeltaX both read curPos_; delta is then clamped
    // before setCursor and the bars use it.
    curPos_ = cursorLocation();
    if (flags & ufTrack) trackCursor((flags & ufCenter) != 0);
    delta.x = std::clamp(delta.x, 0, maxDeltaX());
    delta.y = std::clamp(delta.y, 0, maxDeltaY());
    setCursor(curPos_.x - delta.x, curPos_.y - delta.y);
    // setParams may announce the new value as cmScrollBarChanged; the flag makes handleEvent
    // ignore it instead of scrolling again.
    settingBars_ = true;
    if (vScrollBar) vScrollBar->setParams(delta.y, 0, maxDeltaY(), std::max(1, size.y - 1), 1);
    if (hScrollBar) hScrollBar->setParams(delta.x, 0, maxDeltaX(), std::max(1, size.x / 2), 1);
    settingBars_ = false;
    if (indicator) indicator->setValue(curPos_, modified);
    if (state & sfActive) updateCommands();
}

void TEditor::scrollTo(int x, int y) {
    x = std::clamp(x, 0, maxDeltaX());
    y = std::clamp(y, 0, maxDeltaY());
    if (x == delta.x && y == delta.y) return;
    delta = {x, y};
    // No ufTrack here, or the view would spring back to a cursor left out of sight.
    update(0);
}

void TEditor::setCommandState(Command command, bool enable) {
    if (enable)
        enableCommand(command);
    else
        disableCommand(command);
}

void TEditor::updateCommands() {
    const bool active = (state & sfActive) != 0;
    const bool selected = active && hasSelection();
    setCommandState(cmUndo, active && canUndoNow());
    // The clipboard's own editor leaves these three alone, as clipCopy and clipPaste do nothing
    // inside it.
    if (!isClipboard()) {
        setCommandState(cmCut, selected);
        setCommandState(cmCopy, selected);
        setCommandState(cmPaste, active && clipboard && clipboard->hasSelection());
    }
    setCommandState(cmClear, selected);
    setCommandState(cmTextSelected, selected);
    setCommandState(cmFind, active);
    setCommandState(cmReplace, active);
    setCommandState(cmSearchAgain, active);
}

void TEditor::setState(uint16_t flags, bool enable) {
    TView::setState(flags, enable);
    if (flags & sfActive) {
        for (TView* part :
             {static_cast<TView*>(hScrollBar), static_cast<TView*>(vScrollBar), static_cast<TView*>(indicator)}) {
            if (!part) continue;
            if (enable)
                part->show();
            else
                part->hide();
        }
        updateCommands();
    }
}

// Widening from 40 to 80 columns with the cursor at 50 and delta.x at 20 brings delta.x to 0; a
// view that shrank instead follows the cursor through ufTrack.
void TEditor::changeBounds(const TRect& bounds) {
    const int oldWidth = size.x;
    TView::changeBounds(bounds);
    // A view that grew wider scrolls back to the left as far as the cursor
    // lets it, so the text a narrow view had to scroll away shows again.
    if (size.x > oldWidth) delta.x = std::min(delta.x, std::max(0, curPos_.x - visibleColumns() + 1));
    update(ufTrack);
}

bool TEditor::valid(Command command) { return command != cmValid || isValid; }
