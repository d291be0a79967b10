#include <filesystem>

#include "app_fixture.h"
#include "program_commands.h"

namespace fs = std::filesystem;

namespace {

std::string Repeat(const char* piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

}  // namespace

class RhymeRequest : public AppTest {
protected:
    TRhymeEditor& rhyme() { return *RhymeWindow()->rhymeEditor(); }
    // F4, then word typed into the Rhyme Box and Enter.
    void ask(const std::string& word) { term.key(kbF4).type(word).key(kbEnter); }
};

TEST_F(RhymeRequest, FillsTheRhymeWindowOneWordALine) {
    start();
    std::vector<std::string> box;
    term.key(kbF4).then([&] {
        for (int y = 13; y < 21; ++y) box.push_back(text(32, y, 40));
    });
    term.type("Date").key(kbEnter);
    run();
    EXPECT_EQ(box[0], "╔═[■]═════════ Rhyme Box ══════════════╗");
    EXPECT_EQ(box[2], "║  Enter word to rhyme                 ║");
    EXPECT_EQ(rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(rhyme().cursorPos(), 0u);
    EXPECT_FALSE(rhyme().hasSelection());
    EXPECT_EQ(rhyme().RhymeWord, "Date");
    EXPECT_EQ(focusedWindow(), RhymeWindow());
    EXPECT_EQ(text(64, 2, 11), "date       ");
    EXPECT_EQ(text(64, 6, 11), "great      ");
    EXPECT_FALSE(rhyme().modified) << "the Rhyme window is never marked modified";
}

TEST_F(RhymeRequest, ALongListIsShownFromItsFirstWord) {
    start();
    ask("kaaa");
    run();
    EXPECT_EQ(rhyme().lineCount(), LongRhymes().size() + 2);
    EXPECT_EQ(text(64, 2, 4), "kaaa");
    EXPECT_EQ(text(64, 22, 4), "kabe");
    EXPECT_EQ(rhyme().delta.y, 0);
    EXPECT_TRUE(term.cursorVisible());
    EXPECT_EQ(term.cursorX(), 64);
    EXPECT_EQ(term.cursorY(), 2);
    EXPECT_EQ(text(70, 23, 5), " 1:1 ") << "the colon in the eighth column of the indicator";
}

TEST_F(RhymeRequest, BringsAHiddenOrCoveredRhymeWindowForwardAndChangesOnlyIt) {
    start();
    TRhymeEditWindow* upper = focusedWindow();
    editorOf(upper)->insertText("my poem", false);
    RhymeWindow()->hide();
    ask("cat");
    run();
    EXPECT_TRUE(RhymeWindow()->getState(sfVisible));
    EXPECT_EQ(TProgram::deskTop->first(), RhymeWindow());
    EXPECT_EQ(rhyme().text(), ListText(CatRhymes()));
    EXPECT_EQ(editorOf(upper)->text(), "my poem");

    upper->select();  // the Rhyme window now lies behind
    ask("hat");
    run();
    EXPECT_EQ(TProgram::deskTop->first(), RhymeWindow());
    EXPECT_EQ(editorOf(upper)->text(), "my poem");
}

TEST_F(RhymeRequest, TheBoxOffersTheLastWordSelectedSoTypingReplacesIt) {
    start();
    std::string offered;
    ask("nosuchword");
    term.key(kbEsc);  // the not-found box
    term.key(kbF4).then([&] { offered = text(36, 16, 10); });
    term.type("late").key(kbEnter);
    run();
    EXPECT_EQ(offered, "nosuchword");
    EXPECT_EQ(rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(rhyme().RhymeWord, "late");
}

TEST_F(RhymeRequest, CancelLeavesTheWindowEmptyAndTheWordAsItWas) {
    start();
    ask("date");
    term.key(kbF4).key(kbEsc);
    run();
    EXPECT_EQ(rhyme().text(), "");
    EXPECT_EQ(rhyme().RhymeWord, "date");
}

TEST_F(RhymeRequest, AWordNotFoundLeadsToTheExplanation) {
    start();
    std::vector<std::string> notFound, help;
    ask("Zebra");
    term.then([&] {
        for (int y = 7; y < 14; ++y) notFound.push_back(text(20, y, 41));
        term.key(kbAltH);
    });
    term.then([&] {
        for (int y = 3; y < 20; ++y) help.push_back(text(4, y, 66));
        term.key(kbEnter);
    });
    run();
    EXPECT_EQ(notFound[0], "╔═[■]" + Repeat("═", 12) + " Zebra " + Repeat("═", 16) + "╗");
    EXPECT_EQ(notFound[2], "║    Rhyme word not found." + Repeat(" ", 14) + "║");
    EXPECT_EQ(help[0], "╔═[■]" + Repeat("═", 24) + " Zebra " + Repeat("═", 29) + "╗");
    // The explanation's lines stand in 60 columns from its fifth column on.
    auto line = [](const std::string& text) {
        return "║    " + text + Repeat(" ", 60 - static_cast<int>(text.size())) + "║";
    };
    EXPECT_EQ(help[2], line("The rhyme word may not have been found for one of"));
    EXPECT_EQ(help[6], line("  For example, \"sequestrate\" may not be found, but if"));
    EXPECT_EQ(help[12], line("  or because there are no words that rhyme with it."));
    EXPECT_EQ(rhyme().text(), "");
}

TEST_F(RhymeRequest, OkOnAnEmptyLineIsNotFoundWithAnEmptyTitle) {
    start();
    std::string title;
    term.key(kbF4).key(kbEnter).then([&] {
        title = text(20, 7, 41);
        term.key(kbEsc);
    });
    run();
    EXPECT_EQ(title, "╔═[■]" + Repeat("═", 35) + "╗");
}

TEST_F(RhymeRequest, MissingDataAsksForTheDiskAndTriesAgain) {
    start();
    fs::rename(dataDir / "RhymTab.dat", root / "RhymTab.dat");
    std::string prompt;
    ask("date");
    term.then([&] {
        prompt = text(19, 9, 42);
        fs::rename(root / "RhymTab.dat", dataDir / "RhymTab.dat");
        term.key(kbAltO);  // Ok: look again (the focus, and so Enter, is on Cancel)
    });
    run();
    EXPECT_EQ(prompt, "║    File not found." + Repeat(" ", 21) + "║");
    EXPECT_EQ(rhyme().text(), ListText(DateRhymes()));

    fs::rename(dataDir / "RhymTab.dat", root / "RhymTab.dat");
    ask("date");
    term.key(kbEsc);
    run();
    EXPECT_EQ(rhyme().text(), "") << "Cancel ends with an empty window";
}

TEST_F(RhymeRequest, TheBoxTakesAtMost128Characters) {
    start();
    term.key(kbF4).type(std::string(130, 'a')).key(kbEnter).key(kbEsc);
    run();
    EXPECT_EQ(rhyme().RhymeWord, std::string(128, 'a'));
}
