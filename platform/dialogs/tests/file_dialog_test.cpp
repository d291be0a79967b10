/*
 * Checks wildcard matching with a table, then runs the file dialog over a scratch directory of
 * verse and compares what it lists, draws and gives back. Each test queues its keys and nested
 * checks on the in-memory terminal before calling run, which hands the name to the dialog, plays
 * the script and copies the name back unless the dialog was cancelled. Each test gives its dialogs
 * a history number of its own, so names remembered in one do not show up in another.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "dialog_commands.h"
#include "file_dialog.h"
#include "fixture.h"
#include "history_list.h"
#include "short_string.h"
#include "testing/test_program.h"
#include "wildcard.h"

namespace {

// Building verse makes its root the current directory, so relative names in the tests start there.
// term is declared before app because app is built on it.
struct FileDialogTest : ::testing::Test {
    // Runs a dialog as the program does: data in, and out unless cancelled.
    Command run(TDialog& dialog, ShortString<255>& name) {
        // name is both input and output. After a cancel it still holds what the caller put in,
        // which several tests check.
        dialog.setData(&name);
        const Command result = TProgram::deskTop->execView(dialog);
        if (result != cmCancel) dialog.getData(&name);
        return result;
    }
    std::string shownDirectory(const TFileDialog& d) const { return d.directory(); }

    VerseDirectory verse;
    MemoryTerminal term{{80, 25}};
    TestProgram app{term};
};

}  // namespace

TEST(Wildcard, MatchesWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // "rhy" fails "*.Rhy" because the dot must be present, while "poem" passes "p?em.*" because a
    // final ".*" also accepts a name without an extension. "é" takes two bytes in UTF-8 yet counts
    // as one character for "?". "a**" shows that a star may match nothing.
    const Case cases[] = {
        {"*.Rhy", "POEM.RHY", true}, {"*.Rhy", "poem.rhy", true},  {"*.Rhy", "poem.rhyme", false},
        {"*.Rhy", "rhy", false},     {"p?em.*", "poem.txt", true}, {"p?em.*", "poem", true},
        {"*.*", "Makefile", true},   {"*", ".profile", true},      {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},  {"?.txt", "é.txt", true},     {"", "", true},
        {"a**", "a", true},
    };
    for (const Case& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FileDialogTest, ShowsTheMatchingFilesTheDirectoriesAndTheFocusedFile) {
    TFileDialog d("*.Rhy", "Open file", "~N~ame", fdOpenButton, 300);
    ShortString<255> name("*.Rhy");
    term.key(kbTab);  // into the list
    // The pane row is 57 columns wide. A longer path would make the unsigned subtraction that
    // computes the padding wrap round.
    ASSERT_LT(verse.path("*.Rhy").size(), 57u) << "a temporary directory this long does not fit the pane";
    const std::string pathRow = verse.path("*.Rhy") + std::string(57 - verse.path("*.Rhy").size(), ' ');
    // Tab focuses the first file, so the name line shows POEM.RHY instead of the wildcard it was
    // given. Files come before directories, sorted without regard to case, with "../" leading the
    // directories. .hidden.rhy fits the wildcard but is left out, as is .git. The size and date at
    // the bottom are those the fixture gave the file.
    term.then([&] {
        app.render();
        // 60 by 20, centred on the 80 by 23 desktop: screen columns 10..69, rows 2..21.
        EXPECT_EQ(Rows(term, 2, 22, 10, 60), (std::vector<std::string>{
                                                 "╔═[■]═══════════════════ Open file ════════════════════════╗",
                                                 "║                                                          ║",
                                                 "║  Name                                                    ║",
                                                 "║   POEM.RHY                             ▐↓▌     Open  ▄   ║",
                                                 "║                                              ▀▀▀▀▀▀▀▀▀   ║",
                                                 "║  Files                                                   ║",
                                                 "║   POEM.RHY                               ▲    Cancel ▄   ║",
                                                 "║   poem.rhy                               ■   ▀▀▀▀▀▀▀▀▀   ║",
                                                 "║   Song.Rhy                               ▒               ║",
                                                 "║   ../                                    ▒               ║",
                                                 "║   archive/                               ▒               ║",
                                                 "║   Drafts/                                ▒               ║",
                                                 "║                                          ▒               ║",
                                                 "║                                          ▒               ║",
                                                 "║                                          ▒               ║",
                                                 "║                                          ▼               ║",
                                                 "║                                                          ║",
                                                 "║ " + pathRow + "║",
                                                 "║ POEM.RHY                       1234  Mar  5, 2024  14:03 ║",
                                                 "╚══════════════════════════════════════════════════════════╝",
                                             }))
            << term.dump();
        // The dialog starts at column 10, row 2, so column 14, row 8 lies in the first entry of
        // the list, and row 20 below is the pane's file line.
        EXPECT_EQ(term.attrAt(14, 8), 0x2F) << "the focused file";
        EXPECT_EQ(term.attrAt(14, 20), 0x13) << "the pane";
        term.key(kbEsc);
    });
    EXPECT_EQ(run(d, name), cmCancel);
    EXPECT_EQ(name.str(), "*.Rhy") << "a cancelled dialog leaves the data alone";
}

TEST_F(FileDialogTest, TypedDirectoriesAndWildcardsMoveAndFilter) {
    TFileDialog d("*.Rhy", "Open file", "~N~ame", fdOpenButton, 301);
    ShortString<255> name("*.Rhy");
    std::vector<std::string> seen;
    // Records the directory, the listed items and the name line as one string per step, so the
    // whole walk is compared at once after the dialog has closed.
    auto note = [&] {
        std::string listed;
        for (int i = 0; i < d.fileList->range; ++i) listed += d.fileList->getText(i) + " ";
        seen.push_back(host::LastComponent(d.directory()) + ": " + listed + "| " + d.fileNameLine->data);
    };
    // A name that is a directory is entered rather than returned, and the wildcard stays in force.
    // The line then shows the wildcard again, which the next typed text replaces.
    term.type("Drafts").key(kbEnter);
    term.then([&] {
        note();
        term.type("..").key(kbEnter);
        term.then([&] {
            note();
            term.type("*.TXT").key(kbEnter);
            term.then([&] {
                note();
                // Directory and wildcard change in one entry: "Drafts/deep/.." comes down to
                // Drafts, and "*.rhy" becomes the filter.
                term.type("Drafts/deep/../*.rhy").key(kbEnter);
                term.then([&] {
                    note();
                    term.key(kbEsc);
                });
            });
        });
    });
    EXPECT_EQ(run(d, name), cmCancel);
    const std::string top = host::LastComponent(verse.path());
    // The wildcard filters files alone; directories are listed at every step. "*.TXT" finds
    // notes.txt because case is ignored.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Drafts: old.rhy ../ deep/ | *.Rhy",
                        top + ": POEM.RHY poem.rhy Song.Rhy ../ archive/ Drafts/ | *.Rhy",
                        top + ": notes.txt ../ archive/ Drafts/ | *.TXT",
                        "Drafts: old.rhy ../ deep/ | *.rhy",
                    }));
}

TEST_F(FileDialogTest, GivesBackTheChosenFilesFullPath) {
    // A name without an extension takes the wildcard's, so "notes" becomes notes.Rhy even though
    // notes.txt exists, while x.txt keeps its own. The file itself need not exist.
    struct Case {
        std::string keys;
        std::string expect;
    };
    // Keys: text types; \t is Tab, \n Enter, \v Down, @ a double click on the list's second row.
    const std::vector<Case> cases = {
        {"Song.Rhy\n", verse.path("Song.Rhy")},
        {"newpoem\n", verse.path("newpoem.Rhy")},  // a new name gets the extension
        {"notes\n", verse.path("notes.Rhy")},
        {"Drafts/old.rhy\n", verse.path("Drafts/old.rhy")},
        {verse.path("Drafts/x.txt") + "\n", verse.path("Drafts/x.txt")},  // absolute, as typed
        {"\t\v\v\n", verse.path("Song.Rhy")},                             // Enter on a file in the list
        {"\t@", verse.path("poem.rhy")},                                  // a double click on one
        {"\t\v\v\v\v\v\n\n", verse.path("Drafts/old.rhy")},               // Enter on a directory enters it
    };
    // In "\t\v\v\n" the focus goes from POEM.RHY past poem.rhy to Song.Rhy. Five Downs go on past
    // "../" and "archive/" to "Drafts/"; the first Enter opens it and the second takes old.rhy,
    // the first item there.
    for (const Case& c : cases) {
        TFileDialog d("*.Rhy", "Save file as", "~N~ame", fdOkButton, 302);
        ShortString<255> name("");
        // The whole script is queued before run starts the dialog. Each case has to close its
        // dialog, because the terminal is shared by all of them.
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const char k = c.keys[i];
            if (k == '\t')
                term.key(kbTab);
            else if (k == '\n')
                term.key(kbEnter);
            else if (k == '\v')
                term.key(kbDown);
            else if (k == '@')
                term.advance(1000).doubleClick(20, 9);
            else
                term.type(std::string(1, k));
        }
        // A dialog with fdOkButton ends with cmOK; the tests that pass fdOpenButton expect
        // cmFileOpen instead.
        EXPECT_EQ(run(d, name), cmOK) << c.keys;
        EXPECT_EQ(name.str(), c.expect) << c.keys;
    }
}

TEST_F(FileDialogTest, ANameInADirectoryThatIsNotThereIsRefusedWithAnError) {
    TFileDialog d("*.Rhy", "Save file as", "~N~ame", fdOkButton, 303);
    ShortString<255> name(verse.path("Song.Rhy"));
    // The file may be new, but its directory must exist, and nowhere does not.
    term.type("nowhere/x.rhy").key(kbEnter);
    term.then([&] {
        app.render();
        EXPECT_NE(term.dump().find("Cannot open directory"), std::string::npos) << term.dump();
        // The system's message goes on with "directory". Looking for its first words alone keeps
        // the check independent of a line break before the last one.
        EXPECT_NE(term.dump().find("No such file or"), std::string::npos);
        term.key(kbEnter);  // closes the box; the dialog stays
        term.then([&] {
            // The refused name stays in the line, so it can be corrected instead of typed again.
            EXPECT_EQ(d.fileNameLine->data, "nowhere/x.rhy");
            term.key(kbEsc);
        });
    });
    EXPECT_EQ(run(d, name), cmCancel);
    EXPECT_EQ(name.str(), verse.path("Song.Rhy"));
}

TEST_F(FileDialogTest, StartsWithTheDataAndRemembersNamesInItsHistory) {
    {
        // The block ends this dialog's life before a second one with the same history number is
        // built below.
        TFileDialog d("*.Rhy", "Open file", "~N~ame", fdOpenButton, 304);
        ShortString<255> name("*.Rhy");
        term.then([&] {
            EXPECT_EQ(d.fileNameLine->data, "*.Rhy");
            term.type("Song.Rhy").key(kbEnter);
        });
        EXPECT_EQ(run(d, name), cmFileOpen);
    }
    // The history keeps the name as typed, not the full path handed back, and the initial wildcard
    // is not recorded.
    EXPECT_EQ(HistoryEntries(304), std::vector<std::string>{"Song.Rhy"});
    // A wildcard with a directory starts the list there.
    TFileDialog d(verse.path("Drafts") + "/*.RHY", "Open file", "~N~ame", fdOpenButton, 304);
    // The constructor alone does this; the dialog is not run. The text up to the last slash
    // becomes the directory and the rest the wildcard, with its case kept.
    EXPECT_EQ(d.directory(), verse.path("Drafts"));
    EXPECT_EQ(d.wildcard(), "*.RHY");
    EXPECT_EQ(d.fileList->range, 3) << "old.rhy, ../, deep/";
}

TEST_F(FileDialogTest, ACurrentDirectoryRemovedFromOutsideStaysTheOneNamesAreTakenIn) {
    // ChangeDirectory lets host remember the path, so it is still known after the removal. The
    // last test removes the same directory without that step.
    ASSERT_TRUE(host::ChangeDirectory(verse.path("Drafts/deep")));
    std::filesystem::remove(verse.path("Drafts/deep"));
    TFileDialog d("*.Rhy", "Save file as", "~N~ame", fdOkButton, 305);
    EXPECT_EQ(d.directory(), verse.path("Drafts/deep")) << "not the root";
    EXPECT_EQ(d.fileList->range, 1) << "only ../, the way out";
    ShortString<255> name("");
    // "rel" is taken in the remembered Drafts/deep, which no longer exists, so it is refused like
    // any name in a missing directory.
    term.type("rel").key(kbEnter);
    term.then([&] {
        app.render();
        EXPECT_NE(term.dump().find("Cannot open directory"), std::string::npos) << term.dump();
        EXPECT_NE(term.dump().find("No such file or"), std::string::npos) << term.dump();
        term.key(kbEnter).key(kbEsc);
    });
    EXPECT_EQ(run(d, name), cmCancel);
}

TEST_F(FileDialogTest, WithNoCurrentDirectoryKnownANameComesBackAsTyped) {
    // As a program started in a directory already removed.
    ASSERT_EQ(::chdir(verse.path("Drafts/deep").c_str()), 0);
    // The removal must come before RememberCurrentDirectory, so that there is no path left to
    // find. The dialog then has an empty directory and an empty list, without even "../".
    std::filesystem::remove(verse.path("Drafts/deep"));
    host::RememberCurrentDirectory();
    TFileDialog d("*.Rhy", "Open file", "~N~ame", fdOpenButton, 306);
    EXPECT_EQ(d.directory(), "");
    EXPECT_EQ(d.fileList->range, 0);
    ShortString<255> name("");
    // With no directory to put in front, the name is accepted without the error box a known but
    // missing directory brings.
    term.type("deep.Rhy").key(kbEnter);
    EXPECT_EQ(run(d, name), cmFileOpen);
    EXPECT_EQ(name.str(), "deep.Rhy") << "for the editor to report: no file it can name";
}
