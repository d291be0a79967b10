/*
 * Follows a rhyme request from F4 through the Rhyme Box to the list in the Rhyme window, and
 * through the ways it can end without one: cancel, a word not found, a data file missing. The
 * answers to later boxes are queued along with the request, in the order the boxes appear, and Run
 * then works through them. Boxes are compared column by column, so the expected lines are built to
 * the exact width read from the screen.
 */
#include <filesystem>

#include "app_fixture.h"
#include "program_commands.h"

namespace fs = std::filesystem;

namespace {

// The frame characters take several bytes each in UTF-8, so the piece is a string and n counts
// screen columns, not bytes. An n of 0 or less gives an empty string.
std::string Repeat(const char* piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

}  // namespace

class RhymeRequest : public AppTest {};

TEST_F(RhymeRequest, FillsTheRhymeWindowOneWordALine) {
    Start();
    std::vector<std::string> box;
    term_.key(kbF4).then([&] {
        // box[0] is screen row 13, so box[2] is row 15.
        for (int y = 13; y < 21; ++y) box.push_back(Text(32, y, 40));
    });
    term_.type("Date").key(kbEnter);
    Run();
    EXPECT_EQ(box[0], "╔═[■]═════════ Rhyme Box ══════════════╗");
    EXPECT_EQ(box[2], "║  Enter word to rhyme                 ║");
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(Rhyme().cursorPos(), 0u);
    EXPECT_FALSE(Rhyme().hasSelection());
    // The word is kept as typed, capital and all, though the list shows "date".
    EXPECT_EQ(Rhyme().RhymeWord, "Date");
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    EXPECT_EQ(Text(64, 2, 11), "date       ");
    // The list starts on row 2, so row 6 shows its fifth word; the blanks after it show that each
    // word has a line of its own.
    EXPECT_EQ(Text(64, 6, 11), "great      ");
    EXPECT_FALSE(Rhyme().modified) << "the Rhyme window is never marked modified";
}

TEST_F(RhymeRequest, ALongListIsShownFromItsFirstWord) {
    Start();
    Ask("kaaa");
    Run();
    EXPECT_EQ(Rhyme().lineCount(), LongRhymes().size() + 2);
    EXPECT_EQ(Text(64, 2, 4), "kaaa");
    // Row 22 is 20 rows below the first word, so this is the twenty-first line of the list.
    EXPECT_EQ(Text(64, 22, 4), "kabe");
    // An editor left where the insertion ended would show the end of the list; no scrolling and a
    // cursor at 64, 2 mean it went back to the top.
    EXPECT_EQ(Rhyme().delta.y, 0);
    EXPECT_TRUE(term_.cursorVisible());
    EXPECT_EQ(term_.cursorX(), 64);
    EXPECT_EQ(term_.cursorY(), 2);
    EXPECT_EQ(Text(70, 23, 5), " 1:1 ") << "the colon in the eighth column of the indicator";
}

TEST_F(RhymeRequest, BringsAHiddenOrCoveredRhymeWindowForwardAndChangesOnlyIt) {
    Start();
    TRhymeEditWindow* upper = FocusedWindow();
    ASSERT_TRUE(EditorOf(upper)->insertText("my poem", false));
    RhymeWindow()->hide();
    Ask("cat");
    Run();
    EXPECT_TRUE(RhymeWindow()->getState(sfVisible));
    EXPECT_EQ(TProgram::deskTop->first(), RhymeWindow());
    EXPECT_EQ(Rhyme().text(), ListText(CatRhymes()));
    EXPECT_EQ(EditorOf(upper)->text(), "my poem");

    upper->select();  // the Rhyme window now lies behind
    Ask("hat");
    Run();
    EXPECT_EQ(TProgram::deskTop->first(), RhymeWindow());
    EXPECT_EQ(EditorOf(upper)->text(), "my poem");
}

TEST_F(RhymeRequest, TheBoxOffersTheLastWordSelectedSoTypingReplacesIt) {
    Start();
    std::string offered;
    // A word counts as the last one asked for even when nothing rhymes with it, so the next F4
    // offers it.
    Ask("nosuchword");
    term_.key(kbEsc);  // the not-found box
    term_.key(kbF4).then([&] { offered = Text(36, 16, 10); });
    term_.type("late").key(kbEnter);
    Run();
    EXPECT_EQ(offered, "nosuchword");
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(Rhyme().RhymeWord, "late");
}

TEST_F(RhymeRequest, CancelLeavesTheWindowEmptyAndTheWordAsItWas) {
    Start();
    Ask("date");
    // The second request is cancelled: the first one's list is gone, but its word stays.
    term_.key(kbF4).key(kbEsc);
    Run();
    EXPECT_EQ(Rhyme().text(), "");
    EXPECT_EQ(Rhyme().RhymeWord, "date");
}

TEST_F(RhymeRequest, AWordNotFoundLeadsToTheExplanation) {
    Start();
    std::vector<std::string> notFound, help;
    Ask("Zebra");
    term_.then([&] {
        // 41 columns from column 20: the title line adds up as 5 for the corner and close box, 12,
        // 7 for " Zebra ", 16 and 1.
        for (int y = 7; y < 14; ++y) notFound.push_back(Text(20, y, 41));
        term_.key(kbAltH);
    });
    term_.then([&] {
        for (int y = 3; y < 20; ++y) help.push_back(Text(4, y, 66));
        term_.key(kbEnter);
    });
    Run();
    EXPECT_EQ(notFound[0], "╔═[■]" + Repeat("═", 12) + " Zebra " + Repeat("═", 16) + "╗");
    EXPECT_EQ(notFound[2], "║    Rhyme word not found." + Repeat(" ", 14) + "║");
    EXPECT_EQ(help[0], "╔═[■]" + Repeat("═", 24) + " Zebra " + Repeat("═", 29) + "╗");
    // The explanation's lines stand in 60 columns from its fifth column on.
    auto line = [](const std::string& text) {
        // The size counts bytes, which equals columns only for plain ASCII text. The cast keeps
        // the subtraction signed for Repeat.
        return "║    " + text + Repeat(" ", 60 - static_cast<int>(text.size())) + "║";
    };
    EXPECT_EQ(help[2], line("The rhyme word may not have been found for one of"));
    EXPECT_EQ(help[6], line("  For example, \"sequestrate\" may not be found, but if"));
    EXPECT_EQ(help[12], line("  or because there are no words that rhyme with it."));
    EXPECT_EQ(Rhyme().text(), "");
}

TEST_F(RhymeRequest, OkOnAnEmptyLineIsNotFoundWithAnEmptyTitle) {
    Start();
    std::string title;
    term_.key(kbF4).key(kbEnter).then([&] {
        title = Text(20, 7, 41);
        term_.key(kbEsc);
    });
    Run();
    // An empty title leaves no blanks in the frame either: 5 + 35 + 1 = 41 columns.
    EXPECT_EQ(title, "╔═[■]" + Repeat("═", 35) + "╗");
}

TEST_F(RhymeRequest, MissingDataAsksForTheDiskAndTriesAgain) {
    Start();
    fs::rename(dataDir_ / "RhymTab.dat", root_ / "RhymTab.dat");
    std::string prompt;
    Ask("date");
    term_.then([&] {
        prompt = Text(19, 9, 42);
        // The file has to be back before Alt-O, because that key makes the program look again at
        // once.
        fs::rename(root_ / "RhymTab.dat", dataDir_ / "RhymTab.dat");
        term_.key(kbAltO);  // Ok: look again (the focus, and so Enter, is on Cancel)
    });
    Run();
    EXPECT_EQ(prompt, "║    File not found." + Repeat(" ", 21) + "║");
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes()));

    // Taken away again, so that this time the prompt can be cancelled.
    fs::rename(dataDir_ / "RhymTab.dat", root_ / "RhymTab.dat");
    Ask("date");
    term_.key(kbEsc);
    Run();
    EXPECT_EQ(Rhyme().text(), "") << "Cancel ends with an empty window";
}

TEST_F(RhymeRequest, TheBoxTakesAtMost128Characters) {
    Start();
    // The last two letters are dropped. Enter sends the word, and Esc closes the not-found box.
    term_.key(kbF4).type(std::string(130, 'a')).key(kbEnter).key(kbEsc);
    Run();
    EXPECT_EQ(Rhyme().RhymeWord, std::string(128, 'a'));
}
