// The multi-line editor: a text of at most 65520 bytes that the user types
// into, selects by keyboard and mouse, cuts, copies and pastes through the
// clipboard editor, undoes, and searches. The text is bytes: UTF-8
// sequences show and edit as one character (wide ones take two cells),
// other bytes of 0x80 and above show as their code page 437 glyphs, and
// lines end at CR LF, LF or CR, kept as a loaded file has them; every line
// end that enters the text afterwards (typed, pasted, from the clipboard,
// inserted by the program) ends as the text's first line does, or as the
// host ends them in a text without one.
//
// Every keystroke costs what it changes on screen: the text lives in a gap
// buffer, line starts are kept edit by edit, and a frame draws only the
// visible lines. Questions and errors go through EditorDialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor_dialog.h"
#include "gap_buffer.h"
#include "line_index.h"
#include "text.h"
#include "undo_history.h"
#include "view.h"

class TScrollBar;
class TIndicator;

constexpr std::size_t kMaxTextSize = 65520;

// How this host ends the lines of a text: LF.
constexpr std::string_view kHostLineBreak = "\n";

// Enabled while text is selected, so a program can follow the selection;
// no key or menu item of the editor sends it.
constexpr Command cmTextSelected = 112;

class TEditor : public TView {
public:
    // The scroll bars and the indicator belong to the owner; the editor
    // shows them while its window is active and keeps them up to date.
    TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator);
    ~TEditor() override;

    // The editor that serves as clipboard, set by the program; none by
    // default. Compared only, never freed through this pointer.
    static TEditor* clipboard;
    bool isClipboard() const { return clipboard == this; }

    // The last find and replace texts, shared by every editor so that
    // Search again works in any window.
    static std::string findString;
    static std::string replaceString;

    // The text.
    std::size_t textSize() const { return buffer_.size(); }
    std::string text() const { return buffer_.substr(0, buffer_.size()); }
    const GapBuffer& buffer() const { return buffer_; }
    std::size_t lineCount() const { return lines_.count(); }
    std::size_t lineStart(std::size_t line) const { return lines_.start(line); }
    // Where the line's text ends, before its line break.
    std::size_t lineEnd(std::size_t line) const;

    // The cursor and the selection (from selStart up to selEnd); the
    // cursor stands at one end of it.
    std::size_t cursorPos() const { return cursor_; }
    std::size_t selStart() const { return std::min(cursor_, anchor_); }
    std::size_t selEnd() const { return std::max(cursor_, anchor_); }
    bool hasSelection() const { return cursor_ != anchor_; }
    std::string selectedText() const { return buffer_.substr(selStart(), selEnd() - selStart()); }
    // The cursor's column (in cells) and line, both from 0.
    TPoint cursorLocation() const;
    void setSelect(std::size_t from, std::size_t to, bool cursorAtStart);
    // Replaces the whole text, as loading a file does: the cursor at the
    // start, nothing to undo, not modified. Too long a text, or one the
    // buffer cannot grow for, leaves it empty (edOutOfMemory).
    [[nodiscard]] bool setText(std::string_view text);

    // Editing. Each replaces the selection, when there is one, and what it
    // inserts ends its lines with lineBreak(). An insertion that would take
    // the text past 65520 bytes, or that the buffer cannot grow for, is
    // reported as edOutOfMemory and changes nothing.
    [[nodiscard]] bool insertText(std::string_view text, bool selectText);
    // The line end new lines get: the text's first one (CR LF, LF or CR);
    // kHostLineBreak while the text has none.
    std::string_view lineBreak() const;
    // A line end; with auto-indent also the leading blanks of the line
    // before.
    [[nodiscard]] bool newLine();
    void deleteSelect();
    void undo();
    bool canUndoNow() const { return canUndo && !undo_.empty(); }
    // Counts the edits of the text, undoing included (setText does not
    // count), so a program can tell whether an event changed it.
    uint64_t edits() const { return edits_; }

    // The clipboard: copy and cut put the selection into the clipboard
    // editor (replacing its selection, and selecting it there); paste
    // inserts the clipboard's selected text.
    [[nodiscard]] bool clipCopy();
    void clipCut();
    void clipPaste();

    // Find, Replace and Search again, as the commands run them.
    void find();
    void replace();
    void doSearchReplace();
    // Selects the next match at or after the cursor; false when none.
    [[nodiscard]] bool search(std::string_view pattern, uint16_t searchOptions);

    // While locked, the editor holds back its screen updates (scroll
    // bars, indicator, following the cursor); the last unlock does them.
    void lock() { ++lockCount_; }
    void unlock();

    bool overwriting() const { return overwrite_; }
    void setOverwrite(bool on);

    // Enables the editing commands that apply while the editor's window is
    // active, disables them otherwise.
    virtual void updateCommands();
    // Every change marks the text modified, except in editors whose text
    // is not a document (the clipboard's).
    virtual bool tracksModified() const { return !isClipboard(); }

    void handleEvent(TEvent& event) override;
    void draw(Canvas& canvas) override;
    void setState(uint16_t flags, bool enable) override;
    void changeBounds(const TRect& bounds) override;
    bool valid(Command command) override;

    // Scrolls the view so that column x and line y stand at its top left.
    void scrollTo(int x, int y);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    TIndicator* indicator;
    TPoint delta;  // the first column and line in view

    bool modified = false;
    bool canUndo = true;
    bool autoIndent = false;

protected:
    // False when the buffer could not be made (or, for a file editor, the
    // file not loaded).
    bool isValid = true;

    void setCommandState(Command command, bool enable);

    // What changed: ufTrack brings the cursor into view (ufCenter to the
    // middle, when it is out of view); every update refreshes the scroll
    // bars, the indicator and the commands, at once or at the last unlock.
    enum UpdateFlags : uint8_t { ufTrack = 0x01, ufCenter = 0x02, ufStats = 0x04 };
    void update(uint8_t flags);

private:
    enum class Action : uint8_t;

    // The one way the text changes.
    [[nodiscard]] bool replaceText(std::size_t pos, std::size_t count, std::string_view text, EditKind kind);
    // Inserts text, its line ends made lineBreak(), in place of the
    // selection (and, when overwriting, of the characters it types over)
    // and leaves the cursor after it.
    [[nodiscard]] bool insertAtCursor(std::string_view inserted, EditKind kind, bool selectText, bool typed);
    void deleteRange(std::size_t from, std::size_t to, EditKind kind);
    void moveCursor(std::size_t pos, bool extend, bool keepColumn = false);
    void doUpdate();
    void trackCursor(bool center);
    // The rows and columns in view, at least one each: a view squeezed to
    // nothing (a window as small as its frame) still scrolls, moves and
    // keeps the cursor in view as one of a single cell does.
    int visibleRows() const { return std::max(1, size.y); }
    int visibleColumns() const { return std::max(1, size.x); }
    int maxDeltaY() const;
    int maxDeltaX() const;

    // Layout of lines on screen.
    DecodedChar charAt(std::size_t pos) const;
    std::size_t nextChar(std::size_t pos) const;
    std::size_t prevChar(std::size_t pos) const;
    int cellsOf(std::size_t pos, int column) const;
    int columnOf(std::size_t pos) const;
    std::size_t posAtColumn(std::size_t line, int column) const;
    std::size_t posAtLineKeepingColumn(std::size_t line) const;
    std::size_t wordLeft(std::size_t pos) const;
    std::size_t wordRight(std::size_t pos) const;
    void selectWordAt(std::size_t pos);
    std::size_t posAtMouse(TPoint local) const;
    void drawLine(Canvas& canvas, int row, std::size_t line);
    void tellWhatMoved(Canvas& canvas);

    // Input.
    Action actionForKey(const KeyEventData& key);
    void perform(Action action, bool extend);
    void typeText(std::string_view text, EditKind kind);
    void pasteText(std::string_view text);
    // text with every line end (CR LF, LF, CR) made lineBreak().
    std::string withOwnLineBreaks(std::string_view text) const;
    void trackMouse(TEvent& event);
    void deleteLine();
    void backSpace();
    void deleteChar();
    [[nodiscard]] bool handleCommand(Command command);

    GapBuffer buffer_;
    LineIndex lines_;
    UndoHistory undo_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    std::size_t blockBegin_ = 0;
    int wantedColumn_ = -1;  // the column up and down keep, -1 for the cursor's
    TPoint curPos_;          // the cursor's column and line as last updated
    uint64_t edits_ = 0;
    int lockCount_ = 0;
    uint8_t updateFlags_ = 0;
    bool settingBars_ = false;
    bool undoing_ = false;
    bool overwrite_ = false;
    uint8_t prefixKey_ = 0;  // Ctrl-K or Ctrl-Q waiting for its second key

    // What the last frame showed, and the lines an edit has moved since:
    // those after shiftedAfter_ by shiftedBy_ (none when more than one
    // edit moved lines), so that the screen can scroll what only moved.
    TPoint drawnDelta_;
    TPoint drawnSize_;
    std::size_t shiftedAfter_ = 0;
    int shiftedBy_ = 0;
    int shiftingEdits_ = 0;
};
