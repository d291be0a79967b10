/*
 * Drives editors through queued keys, mouse actions, pastes and commands, then compares text,
 * cursor, screen rows and enabled commands with what is expected. Queued input takes effect in
 * run(), so checks on it follow that call, while direct calls on the editor act at once. Most
 * tests build a fresh EditorScreen, whose window leaves 8 rows of 38 cells for the text; the tests
 * of the buffer area use bare editors, and the random one works on GapBuffer and LineIndex alone.
 * Within a test the steps build on each other, so inserting or reordering one changes the later
 * expectations.
 */
#include <gtest/gtest.h>

#include <random>

#include "editor_fixture.h"

namespace {

// Pads by screen cells rather than bytes, so that rows with UTF-8 or wide characters compare
// correctly. The text must not be wider than width, since a negative remainder would become a huge
// count.
std::string Padded(std::string_view text, int width = 38) {
    std::string out(text);
    out.append(static_cast<std::size_t>(width - TextWidth(text)), ' ');
    return out;
}

// Each line, the last included, ends in CR LF, so Lines(30) gives 31 lines for the editor, the
// last one empty.
std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TPoint At(int column, int line) { return {column, line}; }

}  // namespace

TEST(Editor, TypingEnterBackspaceDeleteAndCtrlY) {
    EditorScreen s;
    s.term.type("Roses are red").key(kbEnter).type("violets\tblue");
    s.run();
    EXPECT_EQ(s.ed.text(), "Roses are red\nviolets\tblue") << "a new text's lines end as the host's";
    EXPECT_EQ(s.row(0), Padded("Roses are red"));
    // "violets" fills columns 0 to 6, so the tab is a single blank up to column 8.
    EXPECT_EQ(s.row(1), Padded("violets blue")) << "a tab reaches the next multiple of 8";
    EXPECT_TRUE(s.ed.modified);

    s.term.key(kbHome).key(kbBack);  // joins the lines
    s.run();
    EXPECT_EQ(s.ed.text(), "Roses are redviolets\tblue");
    // End and two Lefts put the cursor before "ue"; Del and Ctrl-G then remove one character each.
    s.term.key(kbEnd).key(kbLeft).key(kbLeft).key(kbDel).key(kbCtrlG);
    s.run();
    EXPECT_EQ(s.ed.text(), "Roses are redviolets\tbl");
    s.term.key(kbCtrlY);
    s.run();
    EXPECT_EQ(s.ed.text(), "");
    EXPECT_EQ(s.row(0), Padded(""));
}

// Overwriting stops at the line end: of "1234" only the 1 replaces a character, the c, and the
// rest is inserted before the CR LF.
TEST(Editor, OverwriteTypesOverCharactersButNotTheLineEnd) {
    EditorScreen s;
    s.load("abc\r\nd");
    s.term.key(kbIns).type("XY");
    s.run();
    EXPECT_EQ(s.ed.text(), "XYc\r\nd");
    EXPECT_TRUE(s.ed.getState(sfCursorIns)) << "a block cursor while overwriting";
    s.term.type("1234");
    s.run();
    EXPECT_EQ(s.ed.text(), "XY1234\r\nd");
    s.term.key(kbIns).key(kbHome).type("-");
    s.run();
    EXPECT_EQ(s.ed.text(), "-XY1234\r\nd");
    EXPECT_FALSE(s.ed.getState(sfCursorIns));
}

// Enter copies the tab and two blanks that begin the line being left. The indented second line
// shows that the third starts at column 0 because the option is off, not for want of blanks to
// copy.
TEST(Editor, AutoIndentRepeatsTheLeadingBlanks) {
    EditorScreen s;
    s.load("\t  first");
    s.ed.autoIndent = true;
    s.term.key(kbEnd).key(kbEnter).type("second");
    s.run();
    EXPECT_EQ(s.ed.text(), "\t  first\n\t  second");
    s.ed.autoIndent = false;
    s.term.key(kbEnter).type("third");
    s.run();
    EXPECT_EQ(s.ed.text(), "\t  first\n\t  second\nthird");
}

// The three lines are 13, 2 and 16 characters long, so moving between them shows both clipping to
// a short line and the return to the remembered column.
TEST(Editor, MovementKeys) {
    EditorScreen s;
    s.load("one two three\r\nab\r\nlonger line here");
    struct Step {
        KeyCode key;
        TPoint expected;
    };
    // Each step starts where the one before it ended. The key after Ctrl-Q has another meaning
    // than alone: Ctrl-D goes to the line end instead of one character right, and the letters move
    // the cursor instead of being typed.
    const Step steps[] = {
        {kbEnd, At(13, 0)},
        {kbDown, At(2, 1)},
        {kbDown, At(13, 2)},  // up and down keep the column
        {kbCtrlLeft, At(12, 2)},
        {kbCtrlLeft, At(7, 2)},
        {kbCtrlRight, At(12, 2)},
        {kbCtrlRight, At(16, 2)},
        {kbCtrlPgUp, At(0, 0)},
        {kbCtrlPgDn, At(16, 2)},
        {kbHome, At(0, 2)},
        {kbUp, At(0, 1)},
        {kbRight, At(1, 1)},
        {kbRight, At(2, 1)},
        {kbRight, At(0, 2)},
        {kbLeft, At(2, 1)},
        // WordStar: the diamond, words, and Ctrl-Q with a second key.
        {kbCtrlE, At(2, 0)},
        {kbCtrlD, At(3, 0)},
        {kbCtrlF, At(4, 0)},
        {kbCtrlS, At(3, 0)},
        {kbCtrlA, At(0, 0)},
        {kbCtrlX, At(0, 1)},
        {kbCtrlQ, At(0, 1)},
        {kbCtrlD, At(2, 1)},
        {kbCtrlQ, At(2, 1)},
        {'c', At(16, 2)},
        {kbCtrlQ, At(16, 2)},
        {'R', At(0, 0)},
    };
    for (const Step& step : steps) {
        s.term.key(step.key);
        s.run();
        EXPECT_EQ(s.ed.cursorLocation(), step.expected) << "after key " << std::hex << step.key;
    }
    EXPECT_EQ(s.ed.text(), "one two three\r\nab\r\nlonger line here") << "no key above changed the text";
}

TEST(Editor, PagesWindowLinesAndScrolling) {
    EditorScreen s;
    s.load(Lines(30));
    // With 8 rows a page moves 7 lines, so one line of the old view stays visible.
    s.term.key(kbPgDn);
    s.run();
    EXPECT_EQ(s.ed.cursorLocation(), At(0, 7));
    EXPECT_EQ(s.row(0), Padded("line 8")) << "the view moved a page less one line";
    s.term.key(kbCtrlEnd);
    s.run();
    EXPECT_EQ(s.ed.cursorLocation(), At(0, 14)) << "the window's last line";
    s.term.key(kbCtrlHome);
    s.run();
    EXPECT_EQ(s.ed.cursorLocation(), At(0, 7)) << "the window's first line";
    s.term.key(kbCtrlDown).key(kbCtrlDown);
    s.run();
    EXPECT_EQ(s.row(0), Padded("line 10")) << "Ctrl-Down scrolls by a line";
    EXPECT_EQ(s.ed.cursorLocation(), At(0, 9)) << "and keeps the cursor in view";
    s.term.key(kbPgUp).key(kbPgUp);
    s.run();
    EXPECT_EQ(s.ed.cursorLocation(), At(0, 0));
    EXPECT_EQ(s.row(0), Padded("line 1"));
    // The cursor on screen: interior column 1, row 2.
    EXPECT_TRUE(s.term.cursorVisible());
    EXPECT_EQ(s.term.cursorX(), 1);
    EXPECT_EQ(s.term.cursorY(), 2);
}

// A window as small as its frame leaves its editor no row or no column;
// scrolling and moving must still keep to the text's lines.
TEST(Editor, AnEditorWithNoRowsOrColumnsKeepsToItsText) {
    struct Case {
        const char* what;
        TRect bounds;
    };
    // The frame takes two rows and two columns, so a height or width of 2 leaves the editor zero.
    const Case cases[] = {
        {"no rows", TRect(0, 0, 40, 2)},
        {"no columns", TRect(0, 0, 2, 10)},
        {"neither", TRect(0, 0, 2, 2)},
    };
    const uint16_t keys[] = {kbCtrlZ, kbCtrlZ, kbCtrlZ, kbCtrlDown, kbPgDn, kbCtrlEnd, kbCtrlHome,
                             kbCtrlW, kbCtrlX, kbEnd,   kbRight,    kbPgUp, kbCtrlZ,   kbCtrlZ};
    for (const Case& c : cases) {
        EditorScreen s({}, c.bounds);
        // Three lines, the first of them empty, so the last valid line number is 2.
        s.load("\none\ntwo");
        s.run();
        // Both values lie far beyond the text, so the scroll has to be clamped.
        s.ed.scrollTo(500, 100);
        ASSERT_LT(s.ed.delta.y, 3) << c.what << ": scrolled as far as it goes, the last line is in view";
        s.ed.scrollTo(0, 0);
        // The checks run after every key, so a position out of range is caught even if the next
        // key would bring it back.
        for (const uint16_t key : keys) {
            s.term.key(key);
            s.run();
            const int lines = static_cast<int>(s.ed.lineCount());
            ASSERT_LT(s.ed.delta.y, lines)
                << c.what << ", key " << std::hex << key << ": a line of the text is in view";
            ASSERT_LT(s.ed.cursorLocation().y, lines) << c.what << ", key " << std::hex << key;
            ASSERT_LE(s.ed.delta.x, s.ed.cursorLocation().x) << c.what << ", key " << std::hex << key;
        }
        EXPECT_EQ(s.ed.text(), "\none\ntwo") << c.what;
    }
}

TEST(Editor, SelectionByShiftKeysShowsInTheSelectedColour) {
    EditorScreen s;
    s.load("one two three\r\nab");
    s.term.key(kbRight, kbShift).key(kbRight, kbShift).key(kbRight, kbShift);
    s.run();
    EXPECT_EQ(s.ed.selectedText(), "one");
    // Column 1 holds the first selected character and column 4 the blank after "one", which is
    // outside the selection.
    EXPECT_EQ(s.term.attrAt(1, 2), 0x71);
    EXPECT_EQ(s.term.attrAt(4, 2), 0x1E);
    // Down from column 3 lands at column 2, the end of the short "ab", so the selection takes in
    // the whole text.
    s.term.key(kbDown, kbShift);
    s.run();
    EXPECT_EQ(s.ed.selectedText(), "one two three\r\nab");
    // The 13 characters fill screen columns 1 to 13, so column 14 is the cell that stands for the
    // CR LF.
    EXPECT_EQ(s.term.attrAt(14, 2), 0x71) << "a selected line end shows as one cell";
    s.term.key(kbCtrlLeft, kbShift | kbCtrlShift);
    s.run();
    EXPECT_EQ(s.ed.selectedText(), "one two three\r\n");
    // Without Shift a movement key drops the selection.
    s.term.key(kbLeft);
    s.run();
    EXPECT_FALSE(s.ed.hasSelection());
}

TEST(Editor, SelectionByMouse) {
    EditorScreen s;
    s.load("one two three\r\nab\r\nlast");
    s.term.click(1 + 4, 2);
    s.run();
    EXPECT_EQ(s.ed.cursorLocation(), At(4, 0));
    // Drag from column 0 to the second line beyond its end.
    s.term.mouse(MouseAction::Down, 1, 2).mouse(MouseAction::Move, 9, 3).mouse(MouseAction::Up, 9, 3, 0);
    s.run();
    EXPECT_EQ(s.ed.selectedText(), "one two three\r\nab");
    // Shift+click extends the selection from where it began.
    s.term.mouse(MouseAction::Down, 3, 4, mbLeftButton, kbShift).mouse(MouseAction::Up, 3, 4, 0);
    s.run();
    EXPECT_EQ(s.ed.selectedText(), "one two three\r\nab\r\nla");
    // The clock is moved on first to set the double click apart from the clicks before it; column
    // 5 lies inside "two", which spans 4 to 6.
    s.term.advance(1000).doubleClick(1 + 5, 2);
    s.run();
    EXPECT_EQ(s.ed.selectedText(), "two") << "a double click selects the word";
}

TEST(Editor, WheelAndScrollBarsScrollTheView) {
    EditorScreen s;
    s.load(Lines(30));
    s.term.mouse(MouseAction::WheelDown, 5, 5, 0);
    s.run();
    // One wheel step is three lines, and the scroll bar's value follows it.
    EXPECT_EQ(s.row(0), Padded("line 4"));
    EXPECT_EQ(s.ed.cursorLocation(), At(0, 0)) << "the wheel moves the view, not the cursor";
    EXPECT_EQ(s.window->vScrollBar->value, 3);
    s.window->vScrollBar->setValue(22);
    s.run();
    EXPECT_EQ(s.row(0), Padded("line 23"));
    EXPECT_EQ(s.row(7), Padded("line 30"));
    s.term.key(kbRight);
    s.run();
    EXPECT_EQ(s.row(0), Padded("line 1")) << "a key brings the cursor back into view";
}

TEST(Editor, ClipboardCutCopyPasteClear) {
    EditorScreen s;
    auto* clipWindow = TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), "", 2));
    // The clipboard is an ordinary editor in a window of its own; it is hidden, and the tested
    // window selected, so that the keys go to the text under test.
    clipWindow->hide();
    TEditor::clipboard = clipWindow->editor;
    s.window->select();
    s.load("alpha beta");
    EXPECT_FALSE(TView::commandEnabled(cmPaste));

    s.term.key(kbRight, kbShift).key(kbRight, kbShift).key(kbCtrlIns);
    s.run();
    EXPECT_EQ(TEditor::clipboard->text(), "al");
    EXPECT_EQ(TEditor::clipboard->selectedText(), "al") << "what was copied is selected there";
    EXPECT_TRUE(TView::commandEnabled(cmPaste));

    s.term.key(kbEnd).key(kbShiftIns);
    s.run();
    EXPECT_EQ(s.ed.text(), "alpha betaal");
    EXPECT_FALSE(s.ed.hasSelection());

    // The word just pasted runs on from "beta", so the word step selects "betaal" and the cut
    // takes all six letters.
    s.term.key(kbCtrlLeft, kbShift | kbCtrlShift).key(kbShiftDel);
    s.run();
    EXPECT_EQ(s.ed.text(), "alpha ");
    EXPECT_EQ(TEditor::clipboard->text(), "betaal") << "a copy replaces the clipboard's selection";

    // Paste arrives as a command this time, where the earlier one came from a key; the cut left
    // the cursor at the end of "alpha ".
    s.app.putEvent(TEvent::commandEvent(cmPaste));
    s.run();
    s.term.key(kbHome).key(kbRight, kbShift).key(kbCtrlDel);
    s.run();
    EXPECT_EQ(s.ed.text(), "lpha betaal");
    EXPECT_FALSE(clipWindow->editor->modified) << "the clipboard is never marked modified";
}

TEST(Editor, CommandsFollowTheActiveEditorAndItsSelection) {
    EditorScreen s;
    auto* clipWindow = TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), "", 2));
    TEditor::clipboard = clipWindow->editor;
    // With undo off for the clipboard, the first digit must be 0 when its window becomes the
    // active one.
    clipWindow->editor->canUndo = false;
    s.window->select();
    s.load("some text");
    // Gives one digit per command, in the order of the list, so that one string comparison checks
    // them all.
    auto enabled = [](std::initializer_list<Command> commands) {
        std::string out;
        for (Command c : commands) out += TView::commandEnabled(c) ? '1' : '0';
        return out;
    };
    const std::initializer_list<Command> all = {cmUndo, cmCut,     cmCopy,        cmPaste, cmClear, cmTextSelected,
                                                cmFind, cmReplace, cmSearchAgain, cmSave,  cmSaveAs};
    // Loading leaves nothing to undo or cut, and the empty clipboard nothing to paste; the five
    // commands for searching and saving need only an active editor.
    EXPECT_EQ(enabled(all), "00000011111");
    s.term.key(kbRight, kbShift);
    s.run();
    // The selection turns on cut, copy, clear and cmTextSelected; paste stays off because nothing
    // has been copied yet.
    EXPECT_EQ(enabled(all), "01101111111");
    // The typed x replaces the selected character, so the commands that need a selection go off
    // again while undo comes on.
    s.term.key(kbCtrlIns).type("x");
    s.run();
    EXPECT_EQ(enabled(all), "10010011111") << "undo after typing; paste once the clipboard holds a selection";

    clipWindow->select();  // the clipboard's own editor leaves cut, copy and paste alone
    // Clear and cmTextSelected are on because the copied text is still selected in the clipboard.
    EXPECT_EQ(enabled(all), "00001111111");
    clipWindow->hide();
    s.window->hide();
    EXPECT_EQ(enabled(all), "00000000000") << "no edit window is active";
}

TEST(Editor, UndoStepsAreTypedRunsPastesAndDeleteRuns) {
    EditorScreen s;
    // Moving left ends the typed run, so the X becomes a step of its own and one undo removes just
    // that.
    s.term.type("roses").key(kbLeft).type("X");
    s.run();
    EXPECT_EQ(s.ed.text(), "roseXs");
    s.term.key(kbCtrlU);
    s.run();
    EXPECT_EQ(s.ed.text(), "roses");
    EXPECT_EQ(s.ed.cursorLocation(), At(4, 0)) << "the cursor goes back to where the step began";
    s.term.key(kbEnd).key(kbBack).key(kbBack).key(kbBack);
    s.run();
    EXPECT_EQ(s.ed.text(), "ro");
    s.app.putEvent(TEvent::commandEvent(cmUndo));
    s.run();
    EXPECT_EQ(s.ed.text(), "roses") << "a Backspace run is one step";
    s.ed.autoIndent = true;
    // Auto-indent is on to show that a paste does not trigger it: the pasted lines keep their own
    // two blanks and gain no more.
    s.term.key(kbCtrlPgDn).paste("\n  red\r\n  blue\rend");
    s.run();
    EXPECT_EQ(s.ed.text(), "roses\n  red\n  blue\nend") << "a paste goes in whole, its line ends as the text's";
    s.term.key(kbCtrlU);
    s.run();
    EXPECT_EQ(s.ed.text(), "roses");
    s.term.key(kbCtrlU);
    s.run();
    EXPECT_EQ(s.ed.text(), "") << "the first typed run";
    EXPECT_FALSE(TView::commandEnabled(cmUndo));

    // With canUndo off the typing is not recorded, so the command stays disabled and Ctrl-U leaves
    // the text alone.
    s.ed.canUndo = false;
    s.term.type("kept");
    s.run();
    EXPECT_FALSE(TView::commandEnabled(cmUndo));
    s.term.key(kbCtrlU);
    s.run();
    EXPECT_EQ(s.ed.text(), "kept");
}

TEST(Editor, TextOver65520BytesIsRefusedWithOutOfMemory) {
    EditorScreen s;
    // One byte below the limit, so the b still fits exactly and must raise no dialog.
    s.load(std::string(kMaxTextSize - 1, 'a'));
    s.term.key(kbCtrlPgDn).type("b");
    s.run();
    EXPECT_EQ(s.ed.textSize(), kMaxTextSize);
    EXPECT_TRUE(s.dialogs.codes.empty());
    s.term.type("c").paste("xy");
    s.run();
    // The typed c and the paste are refused separately, each with one dialog, and the paste is not
    // cut down to fit.
    EXPECT_EQ(s.dialogs.codes, (std::vector<int16_t>{edOutOfMemory, edOutOfMemory}));
    EXPECT_EQ(s.ed.textSize(), kMaxTextSize);
    EXPECT_EQ(s.ed.text().back(), 'b');
    EXPECT_FALSE(s.ed.insertText("z", false));

    // The selected byte would be freed first, but 65520 - 1 + 2 is 65521. The refusal must also
    // leave the selected b in place rather than delete it.
    s.term.key(kbLeft, kbShift).type("é");  // replacing one byte by two would pass the limit
    s.run();
    EXPECT_EQ(s.ed.text().back(), 'b');
    EXPECT_FALSE(s.ed.setText(std::string(kMaxTextSize + 1, 'a')));
    // A text too large for setText leaves the editor empty instead of keeping the old text.
    EXPECT_EQ(s.ed.textSize(), 0u);
}

TEST(Editor, BuffersDrawOnTheAreaInStepsOf4096) {
    // Declared first and so destroyed last: the area is released only after the editors below have
    // returned their bytes.
    EditorGlobals globals;
    ScriptedDialogs dialogs;
    // Room for exactly two first steps, which a and b take when they are constructed.
    SetEditBufferArea(2 * 4096);
    auto a = std::make_unique<TEditor>(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    auto b = std::make_unique<TEditor>(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    EXPECT_EQ(EditBufferAreaUsed(), 8192u);
    TEditor c(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    EXPECT_FALSE(c.valid(cmValid)) << "no room left for a third buffer";
    EXPECT_EQ(dialogs.codes, std::vector<int16_t>{edOutOfMemory});

    // 4097 bytes need a second step, which b still holds. The insertion fails as a whole, and once
    // b is gone the same call succeeds.
    EXPECT_FALSE(a->insertText(std::string(4097, 'x'), false)) << "the buffer cannot grow";
    EXPECT_EQ(a->textSize(), 0u);
    b.reset();
    EXPECT_EQ(EditBufferAreaUsed(), 4096u);
    EXPECT_TRUE(a->insertText(std::string(4097, 'x'), false));
    EXPECT_EQ(a->buffer().capacity(), 8192u);
    EXPECT_EQ(EditBufferAreaUsed(), 8192u);
    EXPECT_TRUE(a->setText(""));
    EXPECT_EQ(a->buffer().capacity(), 4096u) << "an emptied buffer gives its steps back";
    a.reset();
    EXPECT_EQ(EditBufferAreaUsed(), 0u);

    // An area of zero refuses even the first step, so the editor cannot be valid.
    SetEditBufferArea(0);
    TEditor none(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    EXPECT_FALSE(none.valid(cmValid));
}

TEST(Editor, AnUndoTheBufferCannotGrowForWaitsForRoom) {
    EditorGlobals globals;
    ScriptedDialogs dialogs;
    // Three steps: the 5000 bytes take two of them, and deleting the text gives one back. The
    // other editor then grows to two, which leaves no room for the undo to restore the text.
    SetEditBufferArea(3 * 4096);
    TEditor a(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    const std::string text(5000, 'x');
    ASSERT_TRUE(a.insertText(text, false));
    a.setSelect(0, a.textSize(), false);
    a.deleteSelect();
    ASSERT_EQ(a.buffer().capacity(), 4096u);
    auto b = std::make_unique<TEditor>(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    ASSERT_TRUE(b->insertText(std::string(4097, 'y'), false));  // the area is full now

    // A refused undo must change neither the text nor the history, so that the same step can be
    // repeated once memory is free.
    a.undo();
    EXPECT_EQ(a.text(), "");
    EXPECT_EQ(dialogs.codes, std::vector<int16_t>{edOutOfMemory});
    EXPECT_TRUE(a.canUndoNow()) << "the step is kept";
    b.reset();
    a.undo();
    EXPECT_EQ(a.text(), text);
    a.undo();
    EXPECT_EQ(a.text(), "") << "then the insertion before it, as the history holds it";
    EXPECT_FALSE(a.canUndoNow());
}

TEST(Editor, Utf8CharactersWideCharactersAndCodePage437Bytes) {
    EditorScreen s;
    // h é(2 bytes) l l o, blank, 日 (3 bytes, 2 cells), blank, then the
    // lone bytes 0x82 and 0x9C, and e with a combining acute accent.
    s.load("h\xC3\xA9llo \xE6\x97\xA5 \x82\x9C e\xCC\x81x");
    s.run();
    EXPECT_EQ(s.row(0), Padded("héllo 日 é£ ex"));
    // Pairs of byte offset and column after each Right. From byte 7 to 10 the wide character
    // advances two columns; from 14 to 17 the e and its two-byte accent advance one, so the cursor
    // never stops between them.
    const std::pair<std::size_t, int> stops[] = {{1, 1},  {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},  {10, 8},
                                                 {11, 9}, {12, 10}, {13, 11}, {14, 12}, {17, 13}, {18, 14}};
    for (const auto& [pos, column] : stops) {
        s.term.key(kbRight);
        s.run();
        EXPECT_EQ(s.ed.cursorPos(), pos);
        EXPECT_EQ(s.ed.cursorLocation().x, column) << "at byte " << pos;
    }
    s.term.key(kbHome).key(kbRight).key(kbDel);  // é goes whole
    s.run();
    // Both bytes of é must go with one Del; a single stray byte left behind would show up here.
    EXPECT_EQ(s.ed.text().substr(0, 4), "hllo");
    // Left steps over x and over e with its accent; then Backspace takes the
    // lone 0x9C byte, one character.
    s.term.key(kbEnd).key(kbLeft).key(kbLeft).key(kbLeft).key(kbBack);
    s.run();
    EXPECT_EQ(s.ed.text(), "hllo \xE6\x97\xA5 \x82 e\xCC\x81x");
    s.term.key(kbCtrlPgDn).type("ü");
    s.run();
    EXPECT_EQ(s.ed.text().substr(s.ed.textSize() - 2), "\xC3\xBC") << "typed UTF-8 is stored as UTF-8";
}

TEST(Editor, UnixAndOldMacLineEndsAreLinesAndStayAsTheyAre) {
    EditorScreen s;
    // One break of each kind, so the text counts as four lines only if a lone LF, a lone CR and a
    // CR LF pair each end one line.
    s.load("one\ntwo\rthree\r\nfour");
    s.run();
    EXPECT_EQ(s.ed.lineCount(), 4u);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(s.row(y), Padded(std::vector<std::string>{"one", "two", "three", "four"}[y]));
    // Enter goes in before the CR that ends "two". The LF comes from the text's first line end,
    // and the old CR now ends "new".
    s.term.key(kbDown).key(kbEnd).key(kbEnter).type("new");
    s.run();
    EXPECT_EQ(s.ed.text(), "one\ntwo\nnew\rthree\r\nfour") << "a new line ends as the text's first";
    s.term.key(kbCtrlPgUp).key(kbEnd).key(kbDel);
    s.run();
    EXPECT_EQ(s.ed.text(), "onetwo\nnew\rthree\r\nfour") << "Del at a line end takes its LF";
    // Two Downs from "onetwo" reach "three", and Backspace at its start removes the lone CR that
    // separates it from "new".
    s.term.key(kbDown).key(kbDown).key(kbHome).key(kbBack);
    s.run();
    EXPECT_EQ(s.ed.text(), "onetwo\nnewthree\r\nfour") << "Backspace at a line start takes its CR";
}

TEST(Editor, NewLinesEndAsTheTextsFirstLineEnds) {
    struct Case {
        std::string text;
        std::string lineEnd;  // what Enter and every inserted line end give
    };
    const Case cases[] = {
        {"", "\n"},  // the host's, in a text without a line end yet
        {"no line end", "\n"},
        {"dos\r\nlines", "\r\n"},
        {"unix\nlines\r\n", "\n"},  // the first line end decides
        {"dos\r\nfirst\n", "\r\n"},
        {"old\rmac", "\r"},
    };
    for (const Case& c : cases) {
        EditorScreen s;
        s.load(c.text);
        s.term.key(kbCtrlPgDn).key(kbEnter);
        s.run();
        EXPECT_EQ(s.ed.text(), c.text + c.lineEnd) << c.text;
        // For CR LF this removes two bytes at once; a stray CR would otherwise remain and count as
        // a line end.
        s.term.key(kbBack);
        s.run();
        EXPECT_EQ(s.ed.text(), c.text) << c.text << ": Backspace takes the whole line end";
        // The pasted text holds all three kinds of break, and each must come out as c.lineEnd; the
        // CR LF must give one break, not two.
        s.term.key(kbEnter).type("x").paste("p\r\nq\nr\rs");
        s.run();
        const std::string& e = c.lineEnd;
        EXPECT_EQ(s.ed.text(), c.text + e + "xp" + e + "q" + e + "r" + e + "s") << c.text;

        // So do the line ends of what comes from the clipboard.
        auto* clip = TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, 30, 8), "", 2));
        TEditor::clipboard = clip->editor;
        // The inserted text is left selected because pasting takes the clipboard's selection, not
        // its whole text.
        ASSERT_TRUE(clip->editor->insertText("c\r\nd", true));
        s.ed.clipPaste();
        const std::string pasted = c.text + e + "xp" + e + "q" + e + "r" + e + "sc" + e + "d";
        EXPECT_EQ(s.ed.text(), pasted) << c.text;

        // And those of any text the program inserts.
        ASSERT_TRUE(s.ed.insertText("t\r\nu\nv\rw", false));
        EXPECT_EQ(s.ed.text(), pasted + "t" + e + "u" + e + "v" + e + "w") << c.text;
    }
}

// Line starts kept edit by edit agree with a fresh count after every one of
// many random edits, line breaks of every kind split and joined.
TEST(Editor, LineStartsStayRightThroughRandomEdits) {
    // The fixed seed gives the same edits on every run, so a failure repeats at the same edit
    // number.
    std::mt19937 random(7);
    GapBuffer text;
    // A new index already describes an empty text, one line starting at 0, so it matches the empty
    // buffer without a rebuild.
    LineIndex kept;
    // Single CR and LF pieces let an edit join or split a pair: an LF put right after a CR removes
    // the line start between them, and a letter put inside a CR LF makes two breaks of one.
    const char pieces[][4] = {"\r", "\n", "\r\n", "a", "bc", "\n\r"};
    for (int i = 0; i < 3000; ++i) {
        const std::size_t pos = random() % (text.size() + 1);
        // Limited to the bytes that remain, since replace and update both require pos + removed to
        // stay within the old text.
        const std::size_t removed = std::min<std::size_t>(random() % 4, text.size() - pos);
        const std::string_view piece = pieces[random() % 6];
        ASSERT_TRUE(text.replace(pos, removed, piece));
        // The update reads the text as it is after the edit, so it has to follow replace and be
        // given the same numbers.
        kept.update(text, pos, removed, piece.size());
        LineIndex fresh;
        fresh.rebuild(text);
        ASSERT_EQ(kept.count(), fresh.count()) << "after edit " << i;
        for (std::size_t line = 0; line < fresh.count(); ++line) ASSERT_EQ(kept.start(line), fresh.start(line));
        // The probe may equal the text's size, the position after the last byte, which belongs to
        // the last line.
        const std::size_t probe = random() % (text.size() + 1);
        ASSERT_EQ(kept.lineOf(probe), fresh.lineOf(probe));
    }
}

TEST(Editor, LockHoldsBackScrollBarsIndicatorAndTracking) {
    EditorScreen s;
    // Runs once before locking, so that the start-up drawing is done and the values checked below
    // can change only through the edits.
    s.run();
    s.ed.lock();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(s.ed.insertText("word", false));
        ASSERT_TRUE(s.ed.newLine());
    }
    // The text already has 21 lines here, yet the indicator, the scroll bar and the view still
    // show the state from before the lock.
    EXPECT_EQ(s.window->indicator->location, At(0, 0));
    EXPECT_EQ(s.window->vScrollBar->maxVal, 0);
    EXPECT_EQ(s.ed.delta.y, 0);
    s.ed.unlock();
    EXPECT_EQ(s.window->indicator->location, At(0, 20));
    EXPECT_EQ(s.window->vScrollBar->maxVal, 13);
    EXPECT_EQ(s.ed.delta.y, 13) << "the view follows the cursor once, at the end";
}
