/*
 * Drives the editor's find and replace commands against scripted dialogs and checks selections,
 * text, flags and which dialogs were shown. A test loads text, sets the strings, options and
 * prompt answers it wants, then calls a command or sends keys. The editor calls back into the
 * answer function, which copies those settings into the dialog's record. The fixture's list of
 * dialog codes then tells whether a search ended in a failure report.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

// Answers edFind and edReplace by filling the record, edReplacePrompt from
// a list of answers, and notes the prompt positions.
struct Searcher : EditorScreen {
    // Read when a dialog opens, so a test can change these between two commands on the same
    // editor.
    std::string find, replace;
    uint16_t options = 0;
    // Used up from the front, one for each prompt; once empty, a further prompt is cancelled.
    std::vector<Command> prompts;
    std::vector<TPoint> promptedAt;

    Searcher() {
        // Captures this, so the callback works on this very object and would point at the wrong
        // one after a copy.
        dialogs.answer = [this](int16_t code, void* info) -> Command {
            switch (code) {
                case edFind: {
                    auto* r = static_cast<TFindDialogRec*>(info);
                    r->find.assign(find);
                    r->options = options;
                    return cmOK;
                }
                case edReplace: {
                    auto* r = static_cast<TReplaceDialogRec*>(info);
                    r->find.assign(find);
                    r->replace.assign(replace);
                    r->options = options;
                    return cmOK;
                }
                case edReplacePrompt: {
                    // Noted before the answer is chosen, so a prompt that ends up cancelled is
                    // counted too.
                    promptedAt.push_back(UnpackScreenPosition(info));
                    if (prompts.empty()) return cmCancel;
                    const Command c = prompts.front();
                    prompts.erase(prompts.begin());
                    return c;
                }
                default: return cmOK;
            }
        };
    }

    // Where Find and then Search again select, until the search fails.
    std::vector<std::size_t> matches() {
        std::vector<std::size_t> found;
        ed.find();
        // The last dialog stays edFind while searches succeed. The limit of 10 stops the loop if a
        // search keeps finding matches and never reports failure.
        while (dialogs.codes.back() != edSearchFailed && found.size() < 10) {
            found.push_back(ed.selStart());
            EXPECT_EQ(ed.selEnd() - ed.selStart(), find.size());
            ed.doSearchReplace();
        }
        return found;
    }
};

}  // namespace

TEST(Search, FindWithEachOption) {
    struct Case {
        uint16_t options;
        std::vector<std::size_t> found;
    };
    // "Rose" 0, "rose" 5, "rose"bud 10, p"rose" 19, "ROSE" 24.
    const Case cases[] = {
        {0, {0, 5, 10, 19, 24}},
        {efCaseSensitive, {5, 10, 19}},
        {efWholeWordsOnly, {0, 5, 24}},
        {efCaseSensitive | efWholeWordsOnly, {5}},
    };
    for (const Case& c : cases) {
        Searcher s;
        s.load("Rose rose rosebud prose ROSE");
        s.find = "rose";
        // The backup flag rides along in each case because the dialog's options replace the
        // editor's flags as a whole, which the second check compares exactly.
        s.options = static_cast<uint16_t>(c.options | efBackupFiles);
        EXPECT_EQ(s.matches(), c.found) << "options " << c.options;
        EXPECT_EQ(EditorFlags(), c.options | efBackupFiles) << "the dialog's options become the editor's";
    }
}

TEST(Search, FindDialogGetsTheLastTextAndCancelChangesNothing) {
    Searcher s;
    s.load("one two one");
    s.find = "one";
    s.options = efBackupFiles | efWholeWordsOnly;
    s.ed.find();
    EXPECT_EQ(s.ed.selStart(), 0u);
    TFindDialogRec seen;
    // Replaces the fixture's answers from here on. The text is altered before cancelling, so an
    // editor that took over the record regardless would end up with "changed".
    s.dialogs.answer = [&](int16_t code, void* info) {
        if (code == edFind) seen = *static_cast<TFindDialogRec*>(info);
        static_cast<TFindDialogRec*>(info)->find.assign("changed");
        return Command{cmCancel};
    };
    s.term.key(kbCtrlQ).key(kbCtrlF);  // Find from the keyboard
    s.run();
    EXPECT_EQ(seen.find.str(), "one");
    const uint16_t seenOptions = seen.options;  // a packed field: copied, not referred to
    EXPECT_EQ(seenOptions, efBackupFiles | efWholeWordsOnly);
    EXPECT_EQ(TEditor::findString, "one") << "a cancelled dialog leaves the find text";
    EXPECT_EQ(s.ed.selStart(), 0u) << "and searches nothing";
    s.term.key(kbCtrlL);  // Search again
    s.run();
    // The search goes on past the selected match at 0 and finds the second "one", at 4 + 4 = 8.
    EXPECT_EQ(s.ed.selStart(), 8u);
}

TEST(Search, ReplaceAskingAtEachMatch) {
    struct Case {
        std::vector<Command> answers;
        const char* result;
    };
    // A refusal skips one match and goes on to the next, while a cancel ends the whole run but
    // keeps the replacements already made.
    const Case cases[] = {
        {{cmYes, cmNo, cmYes}, "a dog, a cat, a dog"},
        {{cmYes, cmCancel}, "a dog, a cat, a cat"},
    };
    for (const Case& c : cases) {
        Searcher s;
        s.load("a cat, a cat, a cat");
        s.find = "cat";
        s.replace = "dog";
        s.options = efBackupFiles | efPromptOnReplace | efReplaceAll;
        s.prompts = c.answers;
        s.ed.replace();
        EXPECT_EQ(s.ed.text(), c.result);
        EXPECT_EQ(std::count(s.dialogs.codes.begin(), s.dialogs.codes.end(), edSearchFailed), 0)
            << "a replace-all reports no failed search";
        // The first match ends at column 5 of the interior's first row.
        ASSERT_FALSE(s.promptedAt.empty());
        // The interior starts at screen column 1, row 2, and "a cat" is 5 cells long, which gives
        // column 6, row 2.
        EXPECT_EQ(s.promptedAt[0], (TPoint{1 + 5, 2}));
    }
}

TEST(Search, ReplaceOnceReplaceAllAndUndo) {
    Searcher s;
    s.load("a cat, a cat, a cat");
    s.find = "cat";
    s.replace = "lion";
    s.options = efBackupFiles;  // no prompt, not all: one match per command
    s.ed.replace();
    EXPECT_EQ(s.ed.text(), "a lion, a cat, a cat");
    EXPECT_TRUE(EditorFlags() & efDoReplace);
    s.ed.doSearchReplace();  // Search again repeats the replace
    EXPECT_EQ(s.ed.text(), "a lion, a lion, a cat");
    s.ed.undo();
    EXPECT_EQ(s.ed.text(), "a lion, a cat, a cat") << "each single replace is a step";

    // Searching runs forward from the cursor, so it has to return to the start for the replace-all
    // to reach every "a".
    s.ed.setSelect(0, 0, false);
    s.options = efBackupFiles | efReplaceAll;
    s.find = "a";
    s.replace = "aa";  // the new text holds the old: each match is replaced once
    s.ed.replace();
    EXPECT_EQ(s.ed.text(), "aa lion, aa caat, aa caat");
    s.ed.undo();
    EXPECT_EQ(s.ed.text(), "a lion, a cat, a cat") << "a replace-all is one step";

    // Emptied so that the comparison below sees only the dialogs of the next command.
    s.dialogs.codes.clear();
    s.find = "zebra";
    s.ed.replace();
    EXPECT_EQ(s.dialogs.codes, std::vector<int16_t>{edReplace}) << "nothing reported during a replace-all";
    s.options = efBackupFiles;
    s.ed.replace();
    EXPECT_EQ(s.dialogs.codes.back(), edSearchFailed);
}

TEST(Search, AMatchOutOfViewComesToTheMiddleBeforeThePrompt) {
    Searcher s;
    std::string text;
    for (int i = 0; i < 30; ++i) text += i == 20 ? "the fox\r\n" : "filler\r\n";
    s.load(text);
    s.find = "fox";
    s.replace = "cat";
    // Without efReplaceAll the command stops after one match, so a single answer is enough.
    s.options = efBackupFiles | efPromptOnReplace;
    s.prompts = {cmYes};
    s.ed.replace();
    // Half of the 8 visible rows lie above the match: 20 - 4 = 16.
    EXPECT_EQ(s.ed.delta.y, 16) << "line 20 in the middle of 8 rows";
    ASSERT_EQ(s.promptedAt.size(), 1u);
    EXPECT_EQ(s.promptedAt[0], (TPoint{1 + 7, 2 + 4}));
    EXPECT_EQ(s.ed.text().substr(20 * 8, 7), "the cat");
}
