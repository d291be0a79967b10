/*
 * Calls the editor's dialog handler directly, with no edit window asking, and checks both the
 * command it answers and what its box shows. The handler returns only once its box is closed, so
 * keys and screen snapshots are queued on the memory terminal first and the call comes after. What
 * passes between caller and box depends on the code: a name, a find or replace record that is
 * filled in on OK, or a packed screen position.
 */
#include "editor_dialogs.h"
#include "app_fixture.h"
#include "editor_dialog.h"

namespace {

// Where a box's frame stands: the screen row of its top line, -1 if none.
int TopOfBox(const MemoryTerminal& term_, const std::string& title) {
    // The title is sought with a blank on either side, as a frame shows it; the first match from
    // the top wins.
    for (int y = 0; y < term_.size().height; ++y)
        if (term_.rowText(y).find(" " + title + " ") != std::string::npos) return y;
    return -1;
}

}  // namespace

class EditorDialogs : public AppTest {
protected:
    // Answers code with the handler while the test looks at the screen,
    // then presses key.
    Command Ask(int16_t code, void* info, KeyCode key, std::string* screen = nullptr) {
        // Queued before the handler is called, as the call does not return while the box is open.
        // The snapshot comes before the key, which would close the box and take it off the screen.
        term_.then([=, this] {
            if (screen) *screen = term_.dump();
            term_.key(key);
        });
        return EditorDialogHandler(code, info);
    }
};

TEST_F(EditorDialogs, MessagesAndQuestionsWithTheirBoxes) {
    Start();
    std::string name = "poem.rhy";
    struct Case {
        int16_t code;
        const char* title;
        const char* text;  // as the box shows it, wrapped
        const char* buttons;
    };
    const Case cases[] = {
        {edOutOfMemory, "Error", "Not enough memory for this", "OK"},
        {edReadError, "Error", "Error reading file poem.rhy.  Run", "OK"},
        {edWriteError, "Error", "Error writing file poem.rhy.", "OK"},
        {edCreateError, "Error", "Error creating file poem.rhy.", "OK"},
        {edSaveModify, "Information", "poem.rhy has been modified. Save?", "Yes"},
        {edSaveUntitled, "Information", "Save untitled file?", "Yes"},
        {edSearchFailed, "Error", "Search string not found.", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string screen;
        EXPECT_EQ(Ask(c.code, &name, kbEsc, &screen), cmCancel) << "Esc cancels every box";
        // The text and the button are sought from the title onward, so a title that is missing has
        // to stop the test here: npos is no place to search from.
        const auto top = screen.find(std::string(" ") + c.title + " ");
        ASSERT_NE(top, std::string::npos) << screen;
        EXPECT_NE(screen.find(c.text, top), std::string::npos) << screen;
        EXPECT_NE(screen.find(c.buttons, top), std::string::npos) << screen;
    }
    std::string screen;
    Ask(edSaveModify, &name, kbEsc, &screen);
    const std::size_t yes = screen.find("Yes"), no = screen.find(" No "), cancel = screen.find("Cancel");
    EXPECT_TRUE(yes < no && no < cancel) << "the buttons in the order Yes, No, Cancel\n" << screen;
    EXPECT_EQ(Ask(edSaveModify, &name, kbAltY), cmYes);
    EXPECT_EQ(Ask(edSaveUntitled, &name, kbAltN), cmNo);
}

TEST_F(EditorDialogs, TheReplacePromptStaysClearOfTheCursorLine) {
    Start();
    struct Case {
        int cursorRow;
        int boxTop;
    };
    // On 80 x 25 the prompt's frame takes screen rows 2 to 8; with the
    // cursor on row 10 or above it moves to rows 15 to 21.
    for (const Case c : {Case{1, 15}, Case{10, 15}, Case{11, 2}, Case{22, 2}}) {
        // Rows 10 and 11 are the two sides of the switch: at 10 the box still moves down to 15,
        // though at the top it would end on row 8; at 11 it stays at 2.
        int top = -1;
        term_.then([&] {
            top = TopOfBox(term_, "Information");
            term_.key(kbAltN);
        });
        // The position travels inside the info argument itself, where the other codes pass the
        // address of a name or record.
        EXPECT_EQ(EditorDialogHandler(edReplacePrompt, PackScreenPosition({5, c.cursorRow})), cmNo);
        EXPECT_EQ(top, c.boxTop) << "cursor on row " << c.cursorRow;
    }
}

TEST_F(EditorDialogs, FindShowsTheRecordAndCancelLeavesIt) {
    Start();
    TFindDialogRec rec;
    rec.find.assign("moon");
    rec.options = efCaseSensitive | efBackupFiles;
    std::string screen;
    term_.then([&] {
        screen = term_.dump();
        term_.type("sun").key(kbEsc);
    });
    // "sun" was typed before Esc, so finding "moon" in the record shows that a cancelled box
    // writes nothing back.
    EXPECT_EQ(EditorDialogHandler(edFind, &rec), cmCancel);
    EXPECT_EQ(rec.find.str(), "moon");
    uint16_t options = rec.options;  // packed: read by value
    EXPECT_EQ(options, efCaseSensitive | efBackupFiles);
    EXPECT_NE(screen.find(" Find "), std::string::npos);
    EXPECT_NE(screen.find("moon"), std::string::npos);
    EXPECT_NE(screen.find("[X] Case sensitive"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[ ] Whole words only"), std::string::npos) << screen;

    // The same record goes in again: Alt-W adds whole words to the case-sensitive bit already set,
    // and Enter stores both.
    term_.type("sun").key(kbAltW).key(kbEnter);
    EXPECT_EQ(EditorDialogHandler(edFind, &rec), cmOK);
    EXPECT_EQ(rec.find.str(), "sun") << "typing replaced the text shown";
    options = rec.options;
    EXPECT_EQ(options, efCaseSensitive | efWholeWordsOnly | efBackupFiles) << "other bits come back";
}

TEST_F(EditorDialogs, FindAndReplaceShareTheirTextHistory) {
    Start();
    TFindDialogRec find;
    term_.type("nightingale").key(kbEnter);
    ASSERT_EQ(EditorDialogHandler(edFind, &find), cmOK);
    // A record of its own, so the word typed into Find can reach this box only through the
    // history.
    TReplaceDialogRec replace;
    std::string list;
    term_.key(kbDown).then([&] {
        list = term_.dump();
        // The first Esc closes the history list, the second the Replace box.
        term_.key(kbEsc).key(kbEsc);
    });
    EXPECT_EQ(EditorDialogHandler(edReplace, &replace), cmCancel);
    EXPECT_NE(list.find("nightingale"), std::string::npos) << list;
    EXPECT_NE(list.find(" Replace "), std::string::npos);
    EXPECT_NE(list.find("[ ] Prompt on replace"), std::string::npos) << list;
}
