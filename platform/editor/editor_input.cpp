// What the editor does with keys, the mouse and commands. Besides the PC
// keys it knows the WordStar Ctrl keys (none of them is bound elsewhere),
// with Ctrl-K and Ctrl-Q as prefixes of a second key.
#include <algorithm>

#include "editor.h"
#include "scrollbar.h"

// The order counts: perform lets Shift extend the selection for the values from CharLeft to
// ScrollDown, so a new movement belongs between them and an edit outside. None leaves a key to be
// typed or passed on, while Prefix uses it up.
enum class TEditor::Action : uint8_t {
    None,
    Prefix,  // a prefix key, or a second key that means nothing: taken, no effect
    // Movements; with Shift they extend the selection.
    CharLeft,
    CharRight,
    WordLeft,
    WordRight,
    LineStart,
    LineEnd,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    TextStart,
    TextEnd,
    WindowTop,
    WindowBottom,
    ScrollUp,
    ScrollDown,
    // Edits.
    NewLine,
    Tab,
    BackSpace,
    DelChar,
    DelWordLeft,
    DelWordRight,
    DelLineStart,
    DelLineEnd,
    DelLine,
    InsMode,
    IndentMode,
    BlockBegin,
    BlockEnd,
    HideBlock,
    DelBlock,
    Cut,
    Copy,
    Paste,
    Clear,
    Undo,
    Find,
    Replace,
    SearchAgain,
};

namespace {

// The letter of a key, in either case or as Ctrl+letter; 0 for others.
char LetterOf(const KeyEventData& key) {
    const char c = key.charCode();
    // Ctrl+B has code 2 and becomes 'A' + 2 - 1, which is 'B', so Ctrl-K followed by B, b or
    // Ctrl+B gives the same letter.
    if (c >= 1 && c <= 26) return static_cast<char>('A' + c - 1);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return c;
    return 0;
}

}  // namespace

// Changes state as well as answering: a prefix key is remembered in prefixKey_ and decides how the
// next key is read, so a key must be looked up exactly once, as handleEvent does.
TEditor::Action TEditor::actionForKey(const KeyEventData& key) {
    if (prefixKey_) {
        const uint8_t prefix = prefixKey_;
        // Cleared before the second key is known, so a prefix lasts for one key whether or not
        // that key means anything. Ctrl-K then Z gives Prefix, and no z is typed.
        prefixKey_ = 0;
        const char letter = LetterOf(key);
        if (prefix == 'K') {
            switch (letter) {
                case 'B': return Action::BlockBegin;
                case 'K': return Action::BlockEnd;
                case 'H': return Action::HideBlock;
                case 'Y': return Action::DelBlock;
                default: return Action::Prefix;
            }
        }
        switch (letter) {
            case 'S': return Action::LineStart;
            case 'D': return Action::LineEnd;
            case 'E': return Action::WindowTop;
            case 'X': return Action::WindowBottom;
            case 'R': return Action::TextStart;
            case 'C': return Action::TextEnd;
            case 'F': return Action::Find;
            case 'A': return Action::Replace;
            case 'Y': return Action::DelLineEnd;
            case 'H': return Action::DelLineStart;
            default: return Action::Prefix;
        }
    }
    switch (key.keyCode) {
        case kbLeft:
        case kbCtrlS: return Action::CharLeft;
        case kbRight:
        case kbCtrlD: return Action::CharRight;
        case kbCtrlLeft:
        case kbCtrlA: return Action::WordLeft;
        case kbCtrlRight:
        case kbCtrlF: return Action::WordRight;
        case kbHome: return Action::LineStart;
        case kbEnd: return Action::LineEnd;
        case kbUp:
        case kbCtrlE: return Action::LineUp;
        case kbDown:
        case kbCtrlX: return Action::LineDown;
        case kbPgUp:
        case kbCtrlR: return Action::PageUp;
        case kbPgDn:
        case kbCtrlC: return Action::PageDown;
        case kbCtrlPgUp: return Action::TextStart;
        case kbCtrlPgDn: return Action::TextEnd;
        case kbCtrlHome: return Action::WindowTop;
        case kbCtrlEnd: return Action::WindowBottom;
        case kbCtrlUp:
        case kbCtrlW: return Action::ScrollUp;
        case kbCtrlDown:
        case kbCtrlZ: return Action::ScrollDown;
        case kbEnter: return Action::NewLine;
        case kbTab: return Action::Tab;
        case kbBack:
        case kbCtrlH: return Action::BackSpace;
        case kbDel:
        case kbCtrlG: return Action::DelChar;
        case kbCtrlBack: return Action::DelWordLeft;
        case kbCtrlT: return Action::DelWordRight;
        case kbCtrlY: return Action::DelLine;
        case kbIns:
        case kbCtrlV: return Action::InsMode;
        case kbCtrlO: return Action::IndentMode;
        case kbShiftDel: return Action::Cut;
        case kbCtrlIns: return Action::Copy;
        case kbShiftIns: return Action::Paste;
        case kbCtrlDel: return Action::Clear;
        case kbCtrlU: return Action::Undo;
        case kbCtrlL: return Action::SearchAgain;
        case kbCtrlK: prefixKey_ = 'K'; return Action::Prefix;
        case kbCtrlQ: prefixKey_ = 'Q'; return Action::Prefix;
        default: return Action::None;
    }
}

// An edit a key asks for that cannot be made reports itself (edOutOfMemory)
// and leaves the text as it was; so does a copy with nothing to copy. The
// keys have nothing more to do with their results.
void TEditor::perform(Action action, bool extend) {
    if (action < Action::CharLeft || action > Action::ScrollDown) extend = false;
    const std::size_t line = lines_.lineOf(cursor_);
    // Relies on lines_ counting at least one line, for an empty text too; a count of 0 would wrap
    // to a huge line number.
    const std::size_t lastLine = lines_.count() - 1;
    const int page = std::max(1, size.y - 1);
    auto toLine = [&](std::size_t target) {
        // Taken from the cursor on the first vertical move and kept during the next ones: from
        // column 30 through a line of 5 columns, the cursor comes back to column 30 on a longer
        // line. keepColumn stops moveCursor from forgetting it.
        if (wantedColumn_ < 0) wantedColumn_ = columnOf(cursor_);
        moveCursor(posAtLineKeepingColumn(target), extend, true);
    };
    // Scrolling by lines keeps the cursor in view, in its column.
    auto scrollBy = [&](int lines) {
        scrollTo(delta.x, delta.y + lines);
        const std::size_t top = static_cast<std::size_t>(delta.y);
        const std::size_t bottom = std::min(lastLine, top + static_cast<std::size_t>(visibleRows()) - 1);
        if (line < top)
            toLine(top);
        else if (line > bottom)
            toLine(bottom);
    };
    switch (action) {
        case Action::None:
        case Action::Prefix: break;
        case Action::CharLeft: moveCursor(prevChar(cursor_), extend); break;
        case Action::CharRight: moveCursor(nextChar(cursor_), extend); break;
        case Action::WordLeft: moveCursor(wordLeft(cursor_), extend); break;
        case Action::WordRight: moveCursor(wordRight(cursor_), extend); break;
        case Action::LineStart: moveCursor(lineStart(line), extend); break;
        case Action::LineEnd: moveCursor(lineEnd(line), extend); break;
        case Action::LineUp:
            if (line > 0) toLine(line - 1);
            break;
        case Action::LineDown:
            if (line < lastLine) toLine(line + 1);
            break;
        case Action::PageUp:
            scrollTo(delta.x, delta.y - page);
            toLine(line > static_cast<std::size_t>(page) ? line - static_cast<std::size_t>(page) : 0);
            break;
        case Action::PageDown:
            scrollTo(delta.x, delta.y + page);
            toLine(std::min(lastLine, line + static_cast<std::size_t>(page)));
            break;
        case Action::TextStart: moveCursor(0, extend); break;
        case Action::TextEnd: moveCursor(buffer_.size(), extend); break;
        case Action::WindowTop: toLine(std::min(lastLine, static_cast<std::size_t>(delta.y))); break;
        case Action::WindowBottom:
            toLine(std::min(lastLine, static_cast<std::size_t>(delta.y + visibleRows() - 1)));
            break;
        case Action::ScrollUp: scrollBy(-1); break;
        case Action::ScrollDown: scrollBy(1); break;
        case Action::NewLine: (void)newLine(); break;
        // Counts as typed, so in overwrite mode a tab replaces a character; newLine does not, and
        // Enter inserts its break in either mode.
        case Action::Tab: (void)insertAtCursor("\t", EditKind::Typing, false, true); break;
        case Action::BackSpace: backSpace(); break;
        case Action::DelChar: deleteChar(); break;
        // The word and line deletions work from the cursor and ignore a selection, which
        // deleteRange then drops; backSpace and deleteChar remove the selection instead.
        case Action::DelWordLeft: deleteRange(wordLeft(cursor_), cursor_, EditKind::Other); break;
        case Action::DelWordRight: deleteRange(cursor_, wordRight(cursor_), EditKind::Other); break;
        case Action::DelLineStart: deleteRange(lineStart(line), cursor_, EditKind::Other); break;
        case Action::DelLineEnd: deleteRange(cursor_, lineEnd(line), EditKind::Other); break;
        case Action::DelLine: deleteLine(); break;
        case Action::InsMode: setOverwrite(!overwrite_); break;
        case Action::IndentMode: autoIndent = !autoIndent; break;
        case Action::BlockBegin: blockBegin_ = cursor_; break;
        case Action::BlockEnd:
            // The selection runs between mark and cursor in either order: a mark at 10 and a
            // cursor at 25 select 10 up to 25. With no mark set, blockBegin_ is 0 and the
            // selection reaches back to the text's start.
            anchor_ = blockBegin_;
            update(ufStats);
            break;
        case Action::HideBlock:
            anchor_ = cursor_;
            update(ufStats);
            break;
        case Action::DelBlock: deleteSelect(); break;
        case Action::Cut: clipCut(); break;
        case Action::Copy: (void)clipCopy(); break;
        case Action::Paste: clipPaste(); break;
        case Action::Clear: deleteSelect(); break;
        case Action::Undo: undo(); break;
        case Action::Find: find(); break;
        case Action::Replace: replace(); break;
        case Action::SearchAgain: doSearchReplace(); break;
    }
}

// pos is taken as given, so callers pass a place where a character begins or a line ends. With
// extend the anchor stays and the selection stretches to pos; without it any selection is gone.
// ufTrack then scrolls the cursor into view.
void TEditor::moveCursor(std::size_t pos, bool extend, bool keepColumn) {
    cursor_ = pos;
    if (!extend) anchor_ = pos;
    if (!keepColumn) wantedColumn_ = -1;
    update(ufTrack);
}

void TEditor::backSpace() {
    if (hasSelection())
        deleteSelect();
    else
        deleteRange(prevChar(cursor_), cursor_, EditKind::BackDelete);
}

void TEditor::deleteChar() {
    if (hasSelection())
        deleteSelect();
    else
        deleteRange(cursor_, nextChar(cursor_), EditKind::ForwardDelete);
}

void TEditor::deleteLine() {
    const std::size_t line = lines_.lineOf(cursor_);
    const std::size_t end = line + 1 < lines_.count() ? lineStart(line + 1) : buffer_.size();
    deleteRange(lineStart(line), end, EditKind::Other);
}

// Typing and pasting that cannot be done report themselves, as the keys do.
void TEditor::typeText(std::string_view text, EditKind kind) { (void)insertAtCursor(text, kind, false, true); }

// Not passed as typed, so a paste inserts in overwrite mode too instead of replacing what follows.
void TEditor::pasteText(std::string_view text) { (void)insertAtCursor(text, EditKind::Other, false, false); }

// Follows the button within this one call until mouseEvent brings no more moves or auto events.
// The first pass sets the anchor unless Shift is held; later passes leave it and move the cursor,
// which makes a drag select. A double click takes a word and is not followed.
void TEditor::trackMouse(TEvent& event) {
    if (event.mouse.doubleClick) {
        selectWordAt(posAtMouse(makeLocal(event.mouse.where)));
        return;
    }
    bool extend = (event.mouse.modifiers & kbShift) != 0;
    do {
        TPoint m = makeLocal(event.mouse.where);
        // Held outside the view, the button scrolls it towards the mouse.
        if (event.what == evMouseAuto) {
            // One cell for an auto event: at x 85 in an 80-column view dx is 1, and after the
            // scroll the mouse counts as in column 79.
            const int dx = m.x < 0 ? -1 : (m.x >= visibleColumns() ? 1 : 0);
            const int dy = m.y < 0 ? -1 : (m.y >= visibleRows() ? 1 : 0);
            if (dx || dy) scrollTo(delta.x + dx, delta.y + dy);
        }
        m.x = std::clamp(m.x, 0, visibleColumns() - 1);
        m.y = std::clamp(m.y, 0, visibleRows() - 1);
        cursor_ = posAtMouse(m);
        if (!extend) anchor_ = cursor_;
        wantedColumn_ = -1;
        update(ufStats);
        extend = true;
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

// The commands' edits report themselves, as the keys' do.
bool TEditor::handleCommand(Command command) {
    switch (command) {
        case cmCut: clipCut(); return true;
        case cmCopy: (void)clipCopy(); return true;
        case cmPaste: clipPaste(); return true;
        case cmUndo: undo(); return true;
        case cmClear: deleteSelect(); return true;
        case cmFind: find(); return true;
        case cmReplace: replace(); return true;
        case cmSearchAgain: doSearchReplace(); return true;
        default: return false;
    }
}

void TEditor::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evKeyDown: {
            const KeyEventData& key = event.keyDown;
            // Tested before the key lookup, so pasted text goes in as one insertion and is never
            // read as commands.
            if (key.isPaste()) {
                pasteText(key.text);
                clearEvent(event);
                break;
            }
            const Action action = actionForKey(key);
            if (action != Action::None) {
                perform(action, (key.modifiers & kbShift) != 0);
                clearEvent(event);
            } else if (!key.text.empty() && !(key.modifiers & (kbCtrlShift | kbAltShift))) {
                typeText(key.text, EditKind::Typing);
                clearEvent(event);
            }
            break;
        }
        case evMouseDown:
            trackMouse(event);
            clearEvent(event);
            break;
        case evMouseWheel:
            scrollTo(delta.x, delta.y + 3 * event.mouse.wheel);
            clearEvent(event);
            break;
        case evCommand:
            if (handleCommand(event.message.command)) clearEvent(event);
            break;
        case evBroadcast:
            // The broadcast may come from another window's bar, so the sender must be one of this
            // editor's own. settingBars_ rules out the changes doUpdate makes itself.
            if (event.message.command == cmScrollBarChanged && !settingBars_ &&
                (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar)) {
                scrollTo(hScrollBar ? hScrollBar->value : delta.x, vScrollBar ? vScrollBar->value : delta.y);
            }
            break;
        default: break;
    }
}
