/*
 * Runs real dialogs modally on an 80 by 25 terminal held in memory. A test queues keys and clicks
 * before it calls execView, which then works through them as a user's input. Closures queued with
 * then run between those inputs, check the state reached so far and may queue more input, so
 * nested ones follow the dialog step by step. The script has to end with something that closes the
 * modal view. What the controls hold afterwards is checked through the data record, the command
 * returned or the shared history lists.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "button.h"
#include "check_boxes.h"
#include "dialog.h"
#include "history.h"
#include "history_list.h"
#include "input_line.h"
#include "label.h"
#include "short_string.h"
#include "static_text.h"
#include "testing/test_program.h"
#include "window.h"

namespace {

#pragma pack(push, 1)
// The dialog's data as its controls lay it out, without gaps: 81 bytes for the line (a length byte
// and 80 of text), then the 2-byte mask of the boxes. Without the packing, options would be
// aligned to byte 82 instead of 81.
struct FindRecord {
    ShortString<80> find;
    uint16_t options;
};
#pragma pack(pop)

// The dialog owns its controls; the plain pointers are for looking at them and hold no longer than
// dialog does.
struct FindDialog {
    std::unique_ptr<TDialog> dialog;
    TInputLine* text = nullptr;
    TLabel* label = nullptr;
    TCheckBoxes* boxes = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
};

// A search dialog as an editor asks for one.
FindDialog MakeFind(uint16_t historyId) {
    FindDialog f;
    f.dialog = std::make_unique<TDialog>(TRect(0, 0, 38, 12), "Find");
    f.dialog->options |= ofCentered;
    TDialog& d = *f.dialog;
    // The line comes first because the label and the history button take its pointer. The order of
    // insertion is also the Tab order, and the order of the fields in FindRecord.
    f.text = d.insert(std::make_unique<TInputLine>(TRect(3, 3, 32, 4), 80));
    f.label = d.insert(std::make_unique<TLabel>(TRect(2, 2, 15, 3), "~T~ext to find", f.text));
    d.insert(std::make_unique<THistory>(TRect(32, 3, 35, 4), f.text, historyId));
    f.boxes = d.insert(std::make_unique<TCheckBoxes>(
        TRect(3, 5, 35, 7), std::vector<std::string>{"~C~ase sensitive", "~W~hole words only"}));
    f.ok = d.insert(std::make_unique<TButton>(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    f.cancel = d.insert(std::make_unique<TButton>(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
    // Puts the focus on the input line, the first control that takes it. One more call moves it to
    // the check boxes.
    d.selectNext(false);
    return f;
}

struct DialogTest : ::testing::Test {
    // Runs the dialog with record as its data; the record is read back
    // unless the dialog was cancelled.
    Command run(TDialog& dialog, void* record) {
        // The data goes in before the modal loop starts, so the queued keys act on controls that
        // are already filled.
        if (record) dialog.setData(record);
        const Command result = TProgram::deskTop->execView(dialog);
        if (result != cmCancel && record) dialog.getData(record);
        return result;
    }

    // Declared before app, which is built on it, and so destroyed after it.
    MemoryTerminal term{{80, 25}};
    TestProgram app{term};
};

}  // namespace

TEST_F(DialogTest, FindDialogShowsItsControls) {
    FindDialog f = MakeFind(200);
    // Bit 1 is the second box, so "Whole words only" shows the X.
    FindRecord rec{ShortString<80>("rhyme"), 0x0002};
    term.then([&] {
        app.render();
        // The dialog stands centred: screen columns 21..58, rows 6..17.
        EXPECT_EQ(Rows(term, 6, 18, 21, 38), (std::vector<std::string>{
                                                 "╔═[■]═══════════ Find ═══════════════╗",
                                                 "║                                    ║",
                                                 "║  Text to find                      ║",
                                                 "║   rhyme                       ▐↓▌  ║",
                                                 "║                                    ║",
                                                 "║   [ ] Case sensitive               ║",
                                                 "║   [X] Whole words only             ║",
                                                 "║                                    ║",
                                                 "║                                    ║",
                                                 "║                 OK   ▄    Cancel ▄ ║",
                                                 "║              ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀ ║",
                                                 "╚════════════════════════════════════╝",
                                             }))
            << term.dump();
        // Local positions become screen positions by adding (21, 6). The label starts at local (2,
        // 2), screen (23, 8), and has a blank before its text, which puts the "T" at column 24.
        EXPECT_EQ(term.attrAt(24, 8), 0x7E) << "the label's hot letter";
        EXPECT_EQ(term.attrAt(25, 8), 0x7F) << "the label of the focused line is light";
        EXPECT_EQ(term.attrAt(25, 9), 0x2F) << "text set by setData is selected";
        EXPECT_EQ(term.attrAt(31, 9), 0x1F) << "the rest of the line white on blue";
        EXPECT_EQ(term.attrAt(35, 11), 0x30) << "check boxes black on cyan";
        EXPECT_EQ(term.attrAt(29, 11), 0x3E) << "hot letter";
        EXPECT_EQ(term.attrAt(39, 15), 0x2B) << "the default button";
        EXPECT_EQ(term.attrAt(40, 15), 0x2E) << "a button's hot letter";
        EXPECT_EQ(term.attrAt(50, 15), 0x20) << "a normal button";
        EXPECT_EQ(term.attrAt(44, 15), 0x70) << "the shadow";
        // The line starts at screen column 24 and its text one further on, so "rhyme" fills 25 to
        // 29 and the cursor stands behind it at 30.
        EXPECT_EQ(term.cursorX(), 30);
        EXPECT_EQ(term.cursorY(), 9);
        term.key(kbEsc);
    });
    EXPECT_EQ(run(*f.dialog, &rec), cmCancel);
}

TEST_F(DialogTest, EnterPressesTheDefaultOrTheFocusedButton) {
    FindDialog f = MakeFind(201);
    FindRecord rec{ShortString<80>("old"), 0};
    // Queued before the dialog runs; the modal loop reads it once execView starts.
    term.type("new").key(kbEnter);
    EXPECT_EQ(run(*f.dialog, &rec), cmOK);
    EXPECT_EQ(rec.find.str(), "new") << "typing replaced the text setData selected";

    FindDialog g = MakeFind(201);
    term.key(kbTab).key(kbTab).key(kbTab);  // input line, check boxes, OK, Cancel
    term.then([&] {
        EXPECT_EQ(g.dialog->current, g.cancel);
        EXPECT_TRUE(g.cancel->isDefault()) << "a focused button is the default";
        EXPECT_FALSE(g.ok->isDefault());
        term.key(kbShiftTab);
        // A further step, because Shift-Tab has to be handled before its effect can be checked.
        // Tab then returns to Cancel, which is why Enter answers cmCancel here.
        term.then([&] {
            EXPECT_TRUE(g.ok->isDefault());
            term.key(kbTab).key(kbEnter);
        });
    });
    EXPECT_EQ(run(*g.dialog, &rec), cmCancel);

    FindDialog h = MakeFind(201);
    h.dialog->selectNext(false);  // the check boxes
    term.key(kbEnter);
    EXPECT_EQ(run(*h.dialog, &rec), cmOK) << "Enter elsewhere presses the default";
}

TEST_F(DialogTest, HotLettersPressButtonsToggleBoxesAndFocusLinks) {
    FindDialog f = MakeFind(202);
    // Bit 8 has no box. It is set to show that the mask comes back with it.
    FindRecord rec{ShortString<80>(""), 0x0100};
    // In the input line plain letters type; Alt letters act.
    term.type("ck").key(kbAltC).key(kbAltW).key(kbAltW);
    term.then([&] {
        EXPECT_EQ(f.text->data, "ck");
        EXPECT_EQ(f.dialog->current, f.boxes) << "a box's hot letter moves the focus to it";
        term.type("w");  // plain letters work on the focused boxes
        term.key(kbAltT);
        term.then([&] {
            EXPECT_EQ(f.dialog->current, f.text) << "the label focuses its line";
            term.key(kbTab).key(kbTab);  // to OK
            term.type("t");              // plain label letter away from the input line
            term.then([&] {
                EXPECT_EQ(f.dialog->current, f.text);
                // From the line, two Tabs pass the boxes and reach OK, where a plain "k" presses
                // the button and ends the dialog.
                term.key(kbTab).key(kbTab).type("k");  // plain button letter on a button
            });
        });
    });
    EXPECT_EQ(run(*f.dialog, &rec), cmOK);
    EXPECT_EQ(static_cast<int>(rec.options), 0x0103) << "both boxes set; a bit without a box kept";

    FindDialog g = MakeFind(202);
    term.key(kbAltK);
    EXPECT_EQ(run(*g.dialog, &rec), cmOK) << "Alt with a button's letter presses it";
}

TEST_F(DialogTest, MouseOnLabelsBoxesAndButtons) {
    FindDialog f = MakeFind(203);
    FindRecord rec{ShortString<80>("x"), 0};
    // Dialog at screen (21, 6): boxes on rows 11 and 12, label row 8, OK at (35..43, 15).
    term.click(30, 12);  // toggles "Whole words only"
    term.click(26, 8);   // the label: back to the line
    term.then([&] {
        EXPECT_EQ(f.dialog->current, f.text);
        // Pressing a button and releasing outside it does nothing.
        term.mouse(MouseAction::Down, 38, 15).mouse(MouseAction::Move, 38, 17).mouse(MouseAction::Up, 38, 17, 0);
        // Queued as a step of its own after the release outside the button; this complete click
        // presses OK.
        term.then([&] { term.click(38, 15); });
    });
    EXPECT_EQ(run(*f.dialog, &rec), cmOK);
    EXPECT_EQ(static_cast<int>(rec.options), 0x0002);
}

TEST_F(DialogTest, DisabledCommandsDisableTheirButtons) {
    constexpr Command cmSearch = 150;
    TDialog d(TRect(0, 0, 30, 8), "Go");
    TButton* go = d.insert(std::make_unique<TButton>(TRect(2, 2, 12, 4), "~G~o", cmSearch, bfDefault));
    d.insert(std::make_unique<TButton>(TRect(14, 2, 24, 4), "Cancel", cmCancel, bfNormal));
    // The disabled commands belong to TView as a whole, not to this dialog. The button already
    // exists at this point and has to take over the change.
    TView::disableCommand(cmSearch);
    term.key(kbEnter).key(kbAltG);
    term.then([&] {
        EXPECT_TRUE(go->getState(sfDisabled));
        app.render();
        // This dialog is not centred. The desktop begins at screen row 1, so the button's local
        // row 2 is screen row 3.
        EXPECT_EQ(term.attrAt(7, 3), 0x78) << "dim";
        TView::enableCommand(cmSearch);
        app.idle();  // tells the views, as the program does before it reads the next key
        term.key(kbAltG);
        // cmSearch does not close the dialog, so a cmOK is put in after it to end the modal loop.
        term.then([&] { app.putEvent(TEvent::commandEvent(cmOK)); });
    });
    std::vector<Command> seen;
    // Notes the commands that pass through the dialog. It leaves the events uncleared, so cmOK
    // still gets to end the dialog.
    struct Watch : TView {
        std::vector<Command>& seen;
        explicit Watch(std::vector<Command>& s) : TView(TRect(0, 0, 1, 1)), seen(s) { options |= ofPostProcess; }
        void handleEvent(TEvent& e) override {
            if (e.what == evCommand) seen.push_back(e.message.command);
        }
    };
    d.insert(std::make_unique<Watch>(seen));
    d.selectNext(false);
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    EXPECT_EQ(seen, (std::vector<Command>{cmSearch, cmOK})) << "Enter and Alt-G did nothing while disabled";
    // The set outlives the dialog; emptying it keeps later tests from starting with disabled
    // commands.
    TView::setDisabledCommands({});
}

TEST_F(DialogTest, HistoryIsSharedByNumberMostRecentFirstWithoutRepeats) {
    // Each call builds a new dialog and drops it again, so what is found later can come from the
    // shared list alone. The numbers differ from those of the other tests because the lists last
    // for the whole run.
    auto ask = [&](uint16_t id, const char* typed, bool cancel) {
        FindDialog f = MakeFind(id);
        FindRecord rec{ShortString<80>(""), 0};
        term.type(typed).key(cancel ? kbEsc : kbEnter);
        run(*f.dialog, &rec);
    };
    ask(210, "moon", false);
    ask(210, "june", false);
    ask(210, "spoon", true);  // cancelled: not kept
    ask(211, "other", false);
    ask(210, "moon", false);
    // List 210 goes from "moon" to "june", "moon"; the cancelled "spoon" and the "other" of list
    // 211 leave it alone, and the second "moon" moves to the front.
    EXPECT_EQ(HistoryEntries(210), (std::vector<std::string>{"moon", "june"}));

    // Down in the line opens the list over it; Enter takes the focused entry.
    FindDialog f = MakeFind(210);
    FindRecord rec{ShortString<80>("june"), 0};
    term.key(kbDown);
    term.then([&] {
        app.render();
        EXPECT_EQ(Rows(term, 8, 12, 23, 34), (std::vector<std::string>{
                                                 "╔═[■]════════════════════════════╗",
                                                 "║ moon                           ║",
                                                 "║ june                           ║",
                                                 "╚════════════════════════════════╝",
                                             }))
            << term.dump();
        EXPECT_EQ(term.attrAt(26, 10), 0x2F) << "the entry equal to the line is focused";
        // Up goes from "june" to "moon". Enter closes just the list, so the dialog is still there
        // for the next step.
        term.key(kbUp).key(kbEnter);
        term.then([&] {
            EXPECT_EQ(f.text->data, "moon");
            // The button covers local columns 32 to 34, screen columns 53 to 55, on the line's row
            // 9.
            term.click(54, 9);  // the history button: opens again
            // Esc leaves the list without changing the line, and the Enter after it reaches the
            // dialog and presses OK.
            term.then([&] { term.key(kbEsc).key(kbEnter); });
        });
    });
    EXPECT_EQ(run(*f.dialog, &rec), cmOK);
    EXPECT_EQ(rec.find.str(), "moon");
}

// Whatever the modal view, a line whose view was cancelled is not kept.
TEST_F(DialogTest, HistoryKeepsNothingOfAModalViewEndedByCancel) {
    TWindow window(TRect(0, 0, 40, 6), "Find", 0);
    auto* line = window.insert(std::make_unique<TInputLine>(TRect(2, 2, 30, 3), 80));
    window.insert(std::make_unique<THistory>(TRect(30, 2, 33, 3), line, 212));
    window.selectNext(false);
    // The cancel follows the typing as a later step, so the line does hold text when the view
    // ends.
    term.type("spoon").then([&] { window.endModal(cmCancel); });
    EXPECT_EQ(TProgram::deskTop->execView(window), cmCancel);
    EXPECT_EQ(line->data, "spoon");
    EXPECT_TRUE(HistoryEntries(212).empty());
}

TEST(HistoryList, AnEntryAddedAgainMovesToTheFrontEvenWhenTakenFromTheList) {
    // Each text goes to the front, so the list starts as the long entry, "a", "b", "c".
    for (const char* text : {"c", "b", "a", "a long entry beyond a short string"}) HistoryAdd(220, text);
    // The argument is a view of a string inside the list that is about to be rearranged. Index 2
    // is the short "b"; the next call takes the long entry at index 1. Common string
    // implementations keep short texts inside the object and long ones on the heap, so the two
    // calls cover both cases.
    HistoryAdd(220, HistoryEntries(220)[2]);
    EXPECT_EQ(HistoryEntries(220), (std::vector<std::string>{"b", "a long entry beyond a short string", "a", "c"}));
    HistoryAdd(220, HistoryEntries(220)[1]);
    EXPECT_EQ(HistoryEntries(220), (std::vector<std::string>{"a long entry beyond a short string", "b", "a", "c"}));
    HistoryAdd(220, "   ");
    EXPECT_EQ(HistoryEntries(220).size(), 4u) << "blank texts are not kept";
}

TEST_F(DialogTest, StaticTextWrapsAtWords) {
    // The second line has 16 characters, its double blank included; " this" would make it 21, one
    // more than the width.
    EXPECT_EQ(WrapText("Error reading file /tmp/a.rhy.  Run this program from here.", 20),
              (std::vector<std::string>{"Error reading file", "/tmp/a.rhy.  Run", "this program from", "here."}));
    // Two blanks and the 8 letters of "indented" do not fit in 8 cells. The line is cut after "
    // indent" rather than broken at the leading blanks, and "ed line" follows.
    EXPECT_EQ(WrapText("  indented line\nabcdefghijkl", 8),
              (std::vector<std::string>{"  indent", "ed line", "abcdefgh", "ijkl"}))
        << "leading blanks stay; a word wider than the line is cut";
}

TEST_F(DialogTest, CheckBoxesFillColumnsAndMoveWithArrows) {
    TDialog d(TRect(0, 0, 50, 8), "Options");
    // Two rows for four items give two columns: items 0 and 1 in the first, 2 and 3 in the second.
    auto* boxes = d.insert(std::make_unique<TCheckBoxes>(
        TRect(2, 2, 48, 4), std::vector<std::string>{"~C~ase", "~W~hole words", "~P~rompt", "~R~eplace all"}));
    d.insert(std::make_unique<TButton>(TRect(2, 5, 12, 7), "O~K~", cmOK, bfDefault));
    d.selectNext(false);
    uint16_t value = 0x8001;
    d.setData(&value);
    // Down, Right, Space sets "Replace all"; Left, Up, Up (wrapping to the last), Up, Space sets "Prompt".
    term.key(kbDown).key(kbRight).type(" ").key(kbLeft).key(kbUp).key(kbUp).key(kbUp).type(" ");
    term.then([&] {
        app.render();
        EXPECT_EQ(term.text(2, 3, 46), " [X] Case         [X] Prompt                  ") << term.dump();
        EXPECT_EQ(term.text(2, 4, 46), " [ ] Whole words  [X] Replace all             ");
        EXPECT_EQ(boxes->sel, 2);
        term.key(kbEnter);
    });
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    d.getData(&value);
    EXPECT_EQ(value, 0x800D);
}
