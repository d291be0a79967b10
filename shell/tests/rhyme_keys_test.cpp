// The two keys of the verse writer: Shift-F4 rhymes the word at the cursor,
// Alt-Enter in the Rhyme window puts the rhyme on its cursor's line into
// the text written last.
#include <functional>

#include "app_fixture.h"
#include "program_commands.h"

namespace {

// A text with its cursor marked by '|' and, optionally, a selection by
// '[' and ']' (the cursor then stands at its end).
struct MarkedText {
    std::string text;
    std::size_t from = 0, to = 0;

    explicit MarkedText(std::string marked) {
        if (const std::size_t open = marked.find('['); open != std::string::npos) {
            marked.erase(open, 1);
            const std::size_t close = marked.find(']');
            marked.erase(close, 1);
            from = open;
            to = close;
        } else {
            from = to = marked.find('|');
            marked.erase(from, 1);
        }
        text = marked;
    }
};

// The Rhyme Box's input line on the screen.
constexpr int kBoxInputX = 36, kBoxInputY = 16, kBoxInputWidth = 30;

std::string TrimRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

class RhymeKeys : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        upper = focusedWindow();
        lower = editWindows()[1];
    }
    TRhymeEditor& rhyme() { return *RhymeWindow()->rhymeEditor(); }
    TRhymeEditor& writing() { return *editorOf(upper); }
    void setText(TRhymeEditWindow* window, const MarkedText& marked) {
        editorOf(window)->insertText(marked.text, false);
        editorOf(window)->setSelect(marked.from, marked.to, false);
    }
    // F4 with word typed into the Rhyme Box, and Enter.
    void ask(const std::string& word) { term.key(kbF4).type(word).key(kbEnter); }
    // Presses key and notes what the Rhyme Box then offers.
    void rhymeKey(KeyCode key, uint16_t modifiers, std::string& offered) {
        term.key(key, modifiers).then([&] { offered = TrimRight(text(kBoxInputX, kBoxInputY, kBoxInputWidth)); });
    }
    void shiftF4(std::string& offered) { rhymeKey(kbShiftF4, kbShift, offered); }
    void command(Command c) {
        app->putEvent(TEvent::commandEvent(c));
        run();
    }

    TRhymeEditWindow* upper = nullptr;  // the front window at start-up
    TRhymeEditWindow* lower = nullptr;
};

// ---- Shift-F4 -------------------------------------------------------------

struct ShiftF4Case {
    const char* name;
    const char* text;  // in the upper window, marked as MarkedText reads it
    const char* offered;
    const std::vector<std::string>& (*rhymes)();
};

class ShiftF4 : public RhymeKeys, public ::testing::WithParamInterface<ShiftF4Case> {};

TEST_P(ShiftF4, OffersTheWordAtTheCursorAndEnterLooksItUp) {
    ask("eight");  // the word the Rhyme Box offers for F4 from now on
    run();
    upper->select();
    const MarkedText marked(GetParam().text);
    setText(upper, marked);
    std::string offered;
    shiftF4(offered);
    term.key(kbEnter);
    run();
    EXPECT_EQ(offered, GetParam().offered);
    EXPECT_EQ(rhyme().RhymeWord, GetParam().offered) << "the word accepted is the one asked for last";
    EXPECT_EQ(rhyme().text(), ListText(GetParam().rhymes()));
    EXPECT_EQ(focusedWindow(), RhymeWindow());
    EXPECT_EQ(writing().text(), marked.text) << "the text is not changed";
}

INSTANTIATE_TEST_SUITE_P(
    Words, ShiftF4,
    ::testing::Values(ShiftF4Case{"MidLine", "I went out on a da|te tonight", "date", &AppTest::DateRhymes},
                      ShiftF4Case{"AtTheEndOfAWord", "a great| day", "great", &AppTest::DateRhymes},
                      ShiftF4Case{"Selection", "the [cat] sat", "cat", &AppTest::CatRhymes},
                      ShiftF4Case{"SelectionOverLines", "x[\r\n  that hat  \r\nx]", "that hat", &AppTest::CatRhymes},
                      ShiftF4Case{"HyphenatedWord", "a cat-li|ke grace", "cat-like", &AppTest::CatRhymes},
                      ShiftF4Case{"OnBlanksAfterAWord", "that   |", "that", &AppTest::CatRhymes},
                      ShiftF4Case{"OnTheLineAfterAWord", "late\r\n|", "late", &AppTest::DateRhymes},
                      ShiftF4Case{"EmptyTextIsF4", "|", "eight", &AppTest::DateRhymes},
                      ShiftF4Case{"NoWordBeforeTheCursorIsF4", "|   hat", "eight", &AppTest::DateRhymes}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RhymeKeys, TheOfferedWordIsSelectedSoTypingReplacesIt) {
    setText(upper, MarkedText("a date|"));
    std::string offered;
    shiftF4(offered);
    term.type("hat").key(kbEnter);
    run();
    EXPECT_EQ(offered, "date");
    EXPECT_EQ(rhyme().RhymeWord, "hat");
    EXPECT_EQ(rhyme().text(), ListText(CatRhymes()));
}

TEST_F(RhymeKeys, CancelKeepsTheWordAskedForLast) {
    ask("eight");
    run();
    upper->select();
    setText(upper, MarkedText("a cat|"));
    std::string offered, offeredByF4;
    shiftF4(offered);
    term.key(kbEsc);
    rhymeKey(kbF4, 0, offeredByF4);
    term.key(kbEsc);
    run();
    EXPECT_EQ(offered, "cat");
    EXPECT_EQ(offeredByF4, "eight");
    EXPECT_EQ(rhyme().RhymeWord, "eight");
    EXPECT_EQ(rhyme().text(), "");
}

TEST_F(RhymeKeys, F3IsShiftF4AndBothAreF4OutsideTheUsersTexts) {
    setText(upper, MarkedText("a ha|t"));
    std::string byF3, inRhymeWindow, inClipboard;
    rhymeKey(kbF3, 0, byF3);
    term.key(kbEnter);
    run();
    EXPECT_EQ(byF3, "hat");

    // In the Rhyme window, on a word of its list: the Rhyme Box offers the
    // word asked for last.
    term.key(kbDown);
    shiftF4(inRhymeWindow);
    term.key(kbEsc);
    run();
    EXPECT_EQ(inRhymeWindow, "hat");

    command(cmShowClip);
    editorOf(ClipWindow())->insertText("date", false);
    shiftF4(inClipboard);
    term.key(kbEsc);
    run();
    EXPECT_EQ(inClipboard, "hat");
}

// ---- Alt-Enter ------------------------------------------------------------

struct AltEnterCase {
    const char* name;
    const char* text;  // in the upper window before, marked as MarkedText reads it
    // What the user does in the Rhyme window, which lists the rhymes of
    // "date" with its cursor on the first of them.
    std::function<void(MemoryTerminal&)> choose;
    const char* result;  // the upper window's text after, '|' at its cursor
};

class AltEnter : public RhymeKeys, public ::testing::WithParamInterface<AltEnterCase> {};

TEST_P(AltEnter, PutsTheRhymeIntoTheTextWrittenLastAsOneChange) {
    setText(upper, MarkedText(GetParam().text));
    writing().modified = false;
    ask("date");
    GetParam().choose(term);
    term.key(kbEnter, kbAltShift);
    run();
    const MarkedText expected(GetParam().result);
    EXPECT_EQ(writing().text(), expected.text);
    EXPECT_EQ(writing().cursorPos(), expected.from);
    EXPECT_FALSE(writing().hasSelection());
    EXPECT_TRUE(writing().modified);
    EXPECT_EQ(focusedWindow(), upper) << "the text comes to the front";
    EXPECT_EQ(rhyme().text(), ListText(DateRhymes())) << "the list is not changed";
    EXPECT_FALSE(rhyme().modified);
    EXPECT_EQ(term.cursorX(), 1 + static_cast<int>(editorOf(upper)->cursorLocation().x));
}

void Down(MemoryTerminal& t) { t.key(kbDown); }

INSTANTIATE_TEST_SUITE_P(
    Rhymes, AltEnter,
    ::testing::Values(AltEnterCase{"AfterALetterASpaceFirst", "I went out on a date|", Down,
                                   "I went out on a date late|"},
                      AltEnterCase{"AfterABlank", "date |", Down, "date late|"},
                      AltEnterCase{"IntoAnEmptyText", "|", Down, "late|"},
                      AltEnterCase{"AtTheCursorMidText", "date|\r\nthen more", Down, "date late|\r\nthen more"},
                      AltEnterCase{"InPlaceOfTheTextsSelection", "on a [fate]", Down, "on a late|"},
                      AltEnterCase{"TheFirstRhymeWhereTheCursorStands", "on a |", [](MemoryTerminal&) {}, "on a date|"},
                      AltEnterCase{"TheSelectionInTheList", "date|",
                                   [](MemoryTerminal& keys) {
                                       keys.key(kbDown).key(kbDown).key(kbRight).key(kbRight);
                                       for (int i = 0; i < 5; ++i) keys.key(kbRight, kbShift);
                                   },
                                   "date quest|"},
                      AltEnterCase{"AWordDoubleClickedInTheList", "date|",
                                   [](MemoryTerminal& mouse) { mouse.doubleClick(66, 6); },  // "great", the fifth line
                                   "date great|"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RhymeKeys, AltEnterOnAnEmptyLineDoesNothing) {
    term.type("on a date");
    ask("date");
    term.key(kbCtrlPgDn);  // the empty line that ends the list
    term.key(kbEnter, kbAltShift);
    run();
    EXPECT_EQ(writing().text(), "on a date");
    EXPECT_EQ(focusedWindow(), RhymeWindow());
    EXPECT_EQ(rhyme().text(), ListText(DateRhymes()));
}

TEST_F(RhymeKeys, AltEnterWithNoEditWindowDoesNothing) {
    term.key(kbAltF3).key(kbAltF3);  // both start-up windows, unchanged, close without a question
    ask("date");
    term.key(kbDown).key(kbEnter, kbAltShift);
    run();
    ASSERT_EQ(editWindows().size(), 2u) << "only the Rhyme window and the clipboard are left";
    EXPECT_EQ(focusedWindow(), RhymeWindow());
    EXPECT_EQ(rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(editorOf(ClipWindow())->text(), "") << "the clipboard is not a text to write in";
}

TEST_F(RhymeKeys, UndoTakesBackTheRhymeAlone) {
    term.type("I went out on a date");
    ask("date");
    term.key(kbDown).key(kbEnter, kbAltShift);
    run();
    ASSERT_EQ(writing().text(), "I went out on a date late");
    command(cmUndo);
    EXPECT_EQ(writing().text(), "I went out on a date");
    EXPECT_EQ(writing().cursorPos(), writing().textSize());
}

TEST_F(RhymeKeys, TheRhymeGoesIntoTheTextWrittenOrAskedFromLastOrElseTheOneLastActive) {
    // Nothing written or asked from yet: the window the user was in last.
    term.click(5, 20).key(kbAltF4);  // into the lower window, then to the Rhyme window
    term.type("hat").key(kbEnter, kbAltShift);
    run();
    EXPECT_EQ(editorOf(lower)->text(), "hat");
    EXPECT_EQ(focusedWindow(), lower);

    // Going into another window on the way back to the list does not count.
    upper->select();
    term.type("my cat");
    term.advance(1000).click(5, 20).key(kbAltF4);  // a click of its own, not a double-click
    run();
    ASSERT_EQ(focusedWindow(), RhymeWindow());
    term.key(kbEnter, kbAltShift);
    run();
    EXPECT_EQ(writing().text(), "my cat hat");
    EXPECT_EQ(editorOf(lower)->text(), "hat");
    EXPECT_EQ(focusedWindow(), upper);

    // Shift-F4 in a window makes it the one the rhyme goes into.
    lower->select();
    term.key(kbShiftF4, kbShift).key(kbEnter).key(kbDown).key(kbDown);  // "hat", then "Pat"
    term.click(5, 2).key(kbAltF4).key(kbEnter, kbAltShift);             // by way of the upper window
    run();
    EXPECT_EQ(editorOf(lower)->text(), "hat Pat");

    // So does F4 in a window not written in yet.
    command(cmNew);
    TRhymeEditWindow* added = focusedWindow();
    ask("date");
    term.key(kbEnter, kbAltShift);
    run();
    EXPECT_EQ(editorOf(added)->text(), "date");
    EXPECT_EQ(writing().text(), "my cat hat");
}

TEST_F(RhymeKeys, ElsewhereAltEnterIsALineBreakAsBefore) {
    term.type("a").key(kbEnter, kbAltShift).type("b");
    run();
    EXPECT_EQ(writing().text(), "a\nb");
}
