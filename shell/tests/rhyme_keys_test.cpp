// The keys of the verse writer: Shift-F4 rhymes the word at the cursor, Up
// and Down in the Rhyme Box step through the end words of the lines above
// it, Alt-Enter in the Rhyme window puts the rhyme on its cursor's line into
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
        Start();
        upper_ = FocusedWindow();
        lower_ = AllEditWindows()[1];
    }
    TRhymeEditor& Writing() { return *EditorOf(upper_); }
    // The text as a file holds it, its line ends as they stand.
    void SetText(TRhymeEditWindow* window, const MarkedText& marked) {
        ASSERT_TRUE(EditorOf(window)->setText(marked.text));
        EditorOf(window)->setSelect(marked.from, marked.to, false);
    }
    // Presses key and notes what the Rhyme Box then offers.
    void RhymeKey(KeyCode key, uint16_t modifiers, std::string& offered) {
        term_.key(key, modifiers).then([&] { offered = TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); });
    }
    void PressShiftF4(std::string& offered) { RhymeKey(kbShiftF4, kbShift, offered); }

    TRhymeEditWindow* upper_ = nullptr;  // the front window at start-up
    TRhymeEditWindow* lower_ = nullptr;
};

// ---- Shift-F4 -------------------------------------------------------------

struct ShiftF4Case {
    const char* name;
    const char* text;  // in the upper window, marked as MarkedText reads it
    const char* offered;
    const std::vector<std::string>& (*rhymes)();
};

// How a failure names the case.
void PrintTo(const ShiftF4Case& c, std::ostream* os) {
    *os << c.name << " " << ::testing::PrintToString(std::string(c.text));
}

class ShiftF4 : public RhymeKeys, public ::testing::WithParamInterface<ShiftF4Case> {};

TEST_P(ShiftF4, OffersTheWordAtTheCursorAndEnterLooksItUp) {
    Ask("eight");  // the word the Rhyme Box offers for F4 from now on
    Run();
    upper_->select();
    const MarkedText marked(GetParam().text);
    SetText(upper_, marked);
    std::string offered;
    PressShiftF4(offered);
    term_.key(kbEnter);
    Run();
    EXPECT_EQ(offered, GetParam().offered);
    EXPECT_EQ(Rhyme().RhymeWord, GetParam().offered) << "the word accepted is the one asked for last";
    EXPECT_EQ(Rhyme().text(), ListText(GetParam().rhymes()));
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    EXPECT_EQ(Writing().text(), marked.text) << "the text is not changed";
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
    SetText(upper_, MarkedText("a date|"));
    std::string offered;
    PressShiftF4(offered);
    term_.type("hat").key(kbEnter);
    Run();
    EXPECT_EQ(offered, "date");
    EXPECT_EQ(Rhyme().RhymeWord, "hat");
    EXPECT_EQ(Rhyme().text(), ListText(CatRhymes()));
}

TEST_F(RhymeKeys, CancelKeepsTheWordAskedForLast) {
    Ask("eight");
    Run();
    upper_->select();
    SetText(upper_, MarkedText("a cat|"));
    std::string offered, offeredByF4;
    PressShiftF4(offered);
    term_.key(kbEsc);
    RhymeKey(kbF4, 0, offeredByF4);
    term_.key(kbEsc);
    Run();
    EXPECT_EQ(offered, "cat");
    EXPECT_EQ(offeredByF4, "eight");
    EXPECT_EQ(Rhyme().RhymeWord, "eight");
    EXPECT_EQ(Rhyme().text(), "");
}

TEST_F(RhymeKeys, F3IsShiftF4AndBothAreF4OutsideTheUsersTexts) {
    SetText(upper_, MarkedText("a ha|t"));
    std::string byF3, inRhymeWindow, inClipboard;
    RhymeKey(kbF3, 0, byF3);
    term_.key(kbEnter);
    Run();
    EXPECT_EQ(byF3, "hat");

    // In the Rhyme window, on a word of its list: the Rhyme Box offers the
    // word asked for last.
    term_.key(kbDown);
    PressShiftF4(inRhymeWindow);
    term_.key(kbEsc);
    Run();
    EXPECT_EQ(inRhymeWindow, "hat");

    RunCommand(cmShowClip);
    ASSERT_TRUE(EditorOf(ClipWindow())->insertText("date", false));
    PressShiftF4(inClipboard);
    term_.key(kbEsc);
    Run();
    EXPECT_EQ(inClipboard, "hat");
}

// ---- Up and Down in the Rhyme Box -----------------------------------------

struct EndWordCase {
    const char* name;
    const char* text;           // in the upper window, marked as MarkedText reads it
    KeyCode request;            // the key that opens the Rhyme Box
    std::vector<KeyCode> keys;  // pressed in the Rhyme Box
    const char* shown;          // what its input line then holds
};

class EndWords : public RhymeKeys, public ::testing::WithParamInterface<EndWordCase> {};

// The four lines of an ABAB stanza, the cursor at the end of the third.
constexpr const char* kStanza = "I went out on a date,\r\nand there I met a cat;\r\nthe night was gre|at\r\nfor hat";

TEST_P(EndWords, UpAndDownStepThroughTheEndWordsOfTheLinesAbove) {
    Ask("eight");  // the word F4 offers from now on
    Run();
    upper_->select();
    SetText(upper_, MarkedText(GetParam().text));
    const KeyCode request = GetParam().request;
    term_.key(request, request == kbShiftF4 ? kbShift : 0);
    for (KeyCode key : GetParam().keys) term_.key(key);
    std::string shown;
    term_.then([&] { shown = TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); }).key(kbEsc);
    Run();
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(Rhyme().RhymeWord, "eight") << "cancelled: the word asked for last stays";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EndWords,
    ::testing::Values(
        EndWordCase{"UpTheLineAbove", kStanza, kbShiftF4, {kbUp}, "cat"},
        EndWordCase{"UpUpTheLineAboveThat", kStanza, kbShiftF4, {kbUp, kbUp}, "date"},
        EndWordCase{"UpPastTheFirstLineStaysThere", kStanza, kbShiftF4, {kbUp, kbUp, kbUp}, "date"},
        EndWordCase{"DownGoesBack", kStanza, kbShiftF4, {kbUp, kbUp, kbDown}, "cat"},
        EndWordCase{"DownFromTheFirstBackToTheWordOffered", kStanza, kbShiftF4, {kbUp, kbDown}, "great"},
        EndWordCase{"DownFirstDoesNothing", kStanza, kbShiftF4, {kbDown, kbDown}, "great"},
        EndWordCase{"UpAndBackToWhatF4Offered", kStanza, kbF4, {kbUp, kbUp, kbDown, kbDown}, "eight"},
        EndWordCase{"F3AsShiftF4", kStanza, kbF3, {kbUp}, "cat"},
        EndWordCase{"BlankLinesBetweenStanzasArePassedOver", "late\r\n\r\n   \r\n\r\nthat h|at", kbF4, {kbUp}, "late"},
        EndWordCase{"ALineOfPunctuationIsPassedOver", "great\r\n* * *\r\n...|", kbF4, {kbUp}, "great"},
        EndWordCase{"TheFirstLineHasNothingAbove", "a hat and a c|at", kbShiftF4, {kbUp}, "cat"},
        EndWordCase{"TheCursorsOwnLineIsNotOffered", "late\r\na hat and a c|at\r\nthat", kbF4, {kbUp, kbUp}, "late"},
        EndWordCase{"TheWordWithoutThePunctuationAfterIt",
                    "the summer's,\r\nso well-known.\r\n|",
                    kbF4,
                    {kbUp, kbUp},
                    "summer's"},
        EndWordCase{"AHyphenatedWord", "the summer's,\r\nso well-known.\r\n|", kbF4, {kbUp}, "well-known"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RhymeKeys, ShiftF4UpUpEnterRhymesTheFirstLineOfTheStanza) {
    SetText(upper_, MarkedText(kStanza));
    term_.key(kbShiftF4, kbShift).key(kbUp).key(kbUp).key(kbEnter);
    Run();
    EXPECT_EQ(Rhyme().RhymeWord, "date");
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(Writing().text(), MarkedText(kStanza).text) << "the text is not changed";
}

TEST_F(RhymeKeys, TheEndWordIsSelectedSoTypingReplacesIt) {
    SetText(upper_, MarkedText("a date\r\nthe c|at"));
    std::string afterUp, afterDown;
    term_.key(kbShiftF4, kbShift).key(kbUp).type("hat");
    term_.then([&] { afterUp = TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); });
    term_.key(kbDown).type("that");
    term_.then([&] { afterDown = TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); });
    term_.key(kbEnter);
    Run();
    EXPECT_EQ(afterUp, "hat");
    EXPECT_EQ(afterDown, "that") << "the word offered at first comes back selected too";
    EXPECT_EQ(Rhyme().RhymeWord, "that");
    EXPECT_EQ(Rhyme().text(), ListText(CatRhymes()));
}

TEST_F(RhymeKeys, TheInputLinesOtherKeysAndTabStayAsTheyWere) {
    SetText(upper_, MarkedText("a hat\r\nthe d|ate"));
    std::string edited, onTheButton;
    term_.key(kbShiftF4, kbShift).key(kbUp);  // "hat", selected
    term_.key(kbHome).type("t").key(kbEnd).type("s").key(kbLeft).key(kbDel);
    term_.then([&] { edited = TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); });
    term_.key(kbTab).key(kbUp).key(kbDown).key(kbUp);  // on the OK button
    term_.then([&] { onTheButton = TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); });
    term_.key(kbEnter);
    Run();
    EXPECT_EQ(edited, "that");
    EXPECT_EQ(onTheButton, "that") << "Up and Down do nothing while a button has the focus";
    EXPECT_EQ(Rhyme().RhymeWord, "that");
    EXPECT_EQ(Rhyme().text(), ListText(CatRhymes()));
}

TEST_F(RhymeKeys, UpAndDownOfferNothingOutsideTheUsersTexts) {
    SetText(upper_, MarkedText("late\r\na c|at"));
    Ask("hat");
    Run();
    ASSERT_EQ(FocusedWindow(), RhymeWindow());
    std::vector<std::string> shown;
    auto upAndDown = [&](KeyCode request, uint16_t modifiers) {
        term_.key(request, modifiers).key(kbUp);
        term_.then([&] { shown.push_back(TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth))); });
        term_.key(kbDown).then([&] { shown.push_back(TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth))); });
        term_.key(kbEsc);
        Run();
    };
    // In the Rhyme window, on the second line of its list.
    term_.key(kbDown);
    upAndDown(kbF4, 0);
    upAndDown(kbShiftF4, kbShift);
    // In the clipboard.
    RunCommand(cmShowClip);
    ASSERT_TRUE(EditorOf(ClipWindow())->insertText("date\r\nmore", false));
    upAndDown(kbF4, 0);
    // In the help text, on its second line.
    RunCommand(cmHelpFile);
    term_.key(kbDown);
    upAndDown(kbF4, 0);
    // With no window shown at all.
    for (TRhymeEditWindow* window : AllEditWindows()) window->hide();
    upAndDown(kbF4, 0);
    EXPECT_EQ(shown, std::vector<std::string>(10, "hat"));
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

// How a failure names the case.
void PrintTo(const AltEnterCase& c, std::ostream* os) {
    *os << c.name << " " << ::testing::PrintToString(std::string(c.text));
}

class AltEnter : public RhymeKeys, public ::testing::WithParamInterface<AltEnterCase> {};

TEST_P(AltEnter, PutsTheRhymeIntoTheTextWrittenLastAsOneChange) {
    SetText(upper_, MarkedText(GetParam().text));
    Writing().modified = false;
    Ask("date");
    GetParam().choose(term_);
    term_.key(kbEnter, kbAltShift);
    Run();
    const MarkedText expected(GetParam().result);
    EXPECT_EQ(Writing().text(), expected.text);
    EXPECT_EQ(Writing().cursorPos(), expected.from);
    EXPECT_FALSE(Writing().hasSelection());
    EXPECT_TRUE(Writing().modified);
    EXPECT_EQ(FocusedWindow(), upper_) << "the text comes to the front";
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes())) << "the list is not changed";
    EXPECT_FALSE(Rhyme().modified);
    EXPECT_EQ(term_.cursorX(), 1 + static_cast<int>(EditorOf(upper_)->cursorLocation().x));
    RunCommand(cmUndo);
    EXPECT_EQ(Writing().text(), MarkedText(GetParam().text).text) << "one undo takes it all back";
}

void Down(MemoryTerminal& t) { t.key(kbDown); }

INSTANTIATE_TEST_SUITE_P(
    Rhymes, AltEnter,
    ::testing::Values(
        AltEnterCase{"AfterALetterASpaceFirst", "I went out on a date|", Down, "I went out on a date late|"},
        AltEnterCase{"AfterABlank", "date |", Down, "date late|"},
        AltEnterCase{"BeforeALetterASpaceAfter", "|My father", Down, "late| My father"},
        AltEnterCase{"BetweenLettersASpaceOnEachSide", "da|te", Down, "da late| te"},
        AltEnterCase{"BeforeALetterOfAnyAlphabet", "|\xC3\x89t\xC3\xA9", Down, "late| \xC3\x89t\xC3\xA9"},
        AltEnterCase{"BeforePunctuationNoSpace", "|, then", Down, "late|, then"},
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
        AltEnterCase{"LinesOfTheListEndAsTheTextsLinesDo", "date|\r\nmore",
                     [](MemoryTerminal& keys) { keys.key(kbDown).key(kbDown, kbShift).key(kbDown, kbShift); },
                     "date late\r\nsequestrate|\r\nmore"},
        AltEnterCase{"AWordDoubleClickedInTheList", "date|",
                     [](MemoryTerminal& mouse) { mouse.doubleClick(66, 6); },  // "great", the fifth line
                     "date great|"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RhymeKeys, AltEnterOnAnEmptyLineDoesNothing) {
    term_.type("on a date");
    Ask("date");
    term_.key(kbCtrlPgDn);  // the empty line that ends the list
    term_.key(kbEnter, kbAltShift);
    Run();
    EXPECT_EQ(Writing().text(), "on a date");
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes()));
}

TEST_F(RhymeKeys, AltEnterWithNoEditWindowDoesNothing) {
    term_.key(kbAltF3).key(kbAltF3);  // both start-up windows, unchanged, close without a question
    Ask("date");
    term_.key(kbDown).key(kbEnter, kbAltShift);
    Run();
    ASSERT_EQ(AllEditWindows().size(), 2u) << "only the Rhyme window and the clipboard are left";
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes()));
    EXPECT_EQ(EditorOf(ClipWindow())->text(), "") << "the clipboard is not a text to write in";
}

TEST_F(RhymeKeys, UndoTakesBackTheRhymeAlone) {
    term_.type("I went out on a date");
    Ask("date");
    term_.key(kbDown).key(kbEnter, kbAltShift);
    Run();
    ASSERT_EQ(Writing().text(), "I went out on a date late");
    RunCommand(cmUndo);
    EXPECT_EQ(Writing().text(), "I went out on a date");
    EXPECT_EQ(Writing().cursorPos(), Writing().textSize());
}

TEST_F(RhymeKeys, TheRhymeGoesIntoTheTextWrittenOrAskedFromLastOrElseTheOneLastActive) {
    // Nothing written or asked from yet: the window the user was in last.
    term_.click(5, 20).key(kbAltF4);  // into the lower window, then to the Rhyme window
    term_.type("hat").key(kbEnter, kbAltShift);
    Run();
    EXPECT_EQ(EditorOf(lower_)->text(), "hat");
    EXPECT_EQ(FocusedWindow(), lower_);

    // Going into another window on the way back to the list does not count.
    upper_->select();
    term_.type("my cat");
    term_.advance(1000).click(5, 20).key(kbAltF4);  // a click of its own, not a double-click
    Run();
    ASSERT_EQ(FocusedWindow(), RhymeWindow());
    term_.key(kbEnter, kbAltShift);
    Run();
    EXPECT_EQ(Writing().text(), "my cat hat");
    EXPECT_EQ(EditorOf(lower_)->text(), "hat");
    EXPECT_EQ(FocusedWindow(), upper_);

    // Shift-F4 in a window makes it the one the rhyme goes into.
    lower_->select();
    term_.key(kbShiftF4, kbShift).key(kbEnter).key(kbDown).key(kbDown);  // "hat", then "Pat"
    term_.click(5, 2).key(kbAltF4).key(kbEnter, kbAltShift);             // by way of the upper window
    Run();
    EXPECT_EQ(EditorOf(lower_)->text(), "hat Pat");

    // So does F4 in a window not written in yet.
    RunCommand(cmNew);
    TRhymeEditWindow* added = FocusedWindow();
    Ask("date");
    term_.key(kbEnter, kbAltShift);
    Run();
    EXPECT_EQ(EditorOf(added)->text(), "date");
    EXPECT_EQ(Writing().text(), "my cat hat");
}

TEST_F(RhymeKeys, ElsewhereAltEnterIsALineBreakAsBefore) {
    term_.type("a").key(kbEnter, kbAltShift).type("b");
    Run();
    EXPECT_EQ(Writing().text(), "a\nb");
}
