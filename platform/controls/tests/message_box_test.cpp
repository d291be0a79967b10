/*
 * Opens modal message boxes over a test program, checks their picture and answers them with keys.
 * MessageBox() and MessageBoxRect() return only after the box has closed, so the checks and the
 * answer are queued with then() before the call and run while it waits. The command returned tells
 * how the box was closed.
 */
#include <gtest/gtest.h>

#include "message_box.h"
#include "testing/test_program.h"

TEST(MessageBox, CentredWithWrappedTextAndButtonsInOrder) {
    MemoryTerminal term({80, 25});
    TestProgram app(term);
    term.then([&] {
        app.render();
        // 40 by 9 in the middle of the 80 by 23 desktop: columns 20..59, desktop rows 7..15.
        EXPECT_EQ(Rows(term, 8, 17, 20, 40), (std::vector<std::string>{
                                                 "╔═[■]════════ Information ═════════════╗",
                                                 "║                                      ║",
                                                 "║  /home/poet/verse/spring.rhy has     ║",
                                                 "║  been modified. Save?                ║",
                                                 "║                                      ║",
                                                 "║                                      ║",
                                                 "║     Yes   ▄      No   ▄    Cancel ▄  ║",
                                                 "║   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║",
                                                 "╚══════════════════════════════════════╝",
                                             }))
            << term.dump();
        // Row 14 is the button row and column 27 the e of Yes, a letter other than its hot one.
        EXPECT_EQ(term.attrAt(27, 14), 0x2F) << "the first button has the focus";
        term.key(kbRight);  // no effect
        term.type("n");     // plain letter: the focus is on a button
    });
    EXPECT_EQ(MessageBox("/home/poet/verse/spring.rhy has been modified. Save?", mfInformation | mfYesNoCancel), cmNo);
}

TEST(MessageBox, AnswersAndTitles) {
    MemoryTerminal term({80, 25});
    TestProgram app(term);
    struct Case {
        uint16_t flags;
        const char* keys;
        Command answer;
        const char* title;
    };
    // The flags join a kind, which gives the title, with a set of buttons. Esc answers cmCancel
    // even where OK is the only button, and Tab moves from OK to Cancel before Enter presses it.
    const Case cases[] = {
        {mfError | mfOKButton, "\r", cmOK, " Error "},
        {mfError | mfOKButton, "\x1b", cmCancel, " Error "},
        {mfWarning | mfOKCancel, "\t\r", cmCancel, " Warning "},
        {mfConfirmation | mfYesNoCancel, "\r", cmYes, " Confirm "},
        {mfInformation | mfYesNoCancel, "c\r", cmYes, " Information "},  // Cancel has no hot letter
    };
    for (const Case& c : cases) {
        // Filled by the callback and compared after the box has closed; if the callback never ran,
        // it stays empty and the comparison fails.
        std::string title;
        term.then([&] {
            app.render();
            const std::string row = term.rowText(8);
            // When the title isn't found the whole row is kept, so the failure message shows what
            // was drawn instead.
            title = row.find(c.title) != std::string::npos ? c.title : row;
            for (const char* k = c.keys; *k; ++k) {
                // Control characters in the script stand for the keys Esc, Enter and Tab; others
                // are typed as letters.
                if (*k == '\x1b')
                    term.key(kbEsc);
                else if (*k == '\r')
                    term.key(kbEnter);
                else if (*k == '\t')
                    term.key(kbTab);
                else
                    term.type(std::string(1, *k));
            }
        });
        EXPECT_EQ(MessageBox("Text.", c.flags), c.answer) << c.flags;
        EXPECT_EQ(title, c.title);
    }
}

TEST(MessageBox, RectPlacesTheBox) {
    MemoryTerminal term({80, 25});
    TestProgram app(term);
    term.then([&] {
        app.render();
        // The rectangle counts from the desktop, which starts one row down: its rows 14 to 20 are
        // screen rows 15 to 21. The box keeps this height of 7 instead of the 9 seen above.
        EXPECT_EQ(term.text(20, 15, 40), "╔═[■]════════ Information ═════════════╗");
        EXPECT_EQ(term.text(20, 16, 40), "║                                      ║");
        EXPECT_EQ(term.text(20, 17, 40), "║  Replace this occurence?             ║");
        EXPECT_EQ(term.text(20, 21, 40), "╚══════════════════════════════════════╝");
        // The hot letter alone closes the box; no Enter is needed.
        term.type("y");
    });
    EXPECT_EQ(MessageBoxRect(TRect(20, 14, 60, 21), "Replace this occurence?", mfInformation | mfYesNoCancel), cmYes);
}
