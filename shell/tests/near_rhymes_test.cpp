// F5 (Ctrl-F4 where the terminal sends it): the Rhyme Box on the word at
// the cursor, as for Shift-F4; then the Rhyme window lists the word's own
// rhyme list when the index lacks it, and its near rhymes. A word nothing
// can say is not found; missing or damaged pronunciations, and missing rhyme
// data, ask for the disk, and never keep F4 from working.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app_fixture.h"
#include "program_commands.h"

namespace fs = std::filesystem;

namespace {

// The Rhyme Box's input line on the screen.
constexpr int kBoxInputX = 36, kBoxInputY = 16, kBoxInputWidth = 30;

std::string TrimRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The near rhymes of "date" and of "cat" in the fixture's pronunciations, as
// the Rhyme window shows them.
constexpr const char* kNearDate = "made\nwet\n\n";
constexpr const char* kNearCat = "wet\ncap\n\n";

}  // namespace

class NearRhymes : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start();
        upper_ = FocusedWindow();
    }
    // Puts text into the upper window with the cursor at its '|'.
    void SetText(const std::string& marked) {
        const std::size_t cursor = marked.find('|');
        std::string text = marked;
        text.erase(cursor, 1);
        ASSERT_TRUE(EditorOf(upper_)->setText(text));
        EditorOf(upper_)->setSelect(cursor, cursor, false);
    }
    // What the Rhyme Box's input line holds.
    std::string InBox() const { return TrimRight(Text(kBoxInputX, kBoxInputY, kBoxInputWidth)); }
    // Presses key and notes what the Rhyme Box then offers.
    void RhymeKey(KeyCode key, uint16_t modifiers, std::string& offered) {
        term_.key(key, modifiers).then([&] { offered = InBox(); });
    }

    TRhymeEditWindow* upper_ = nullptr;  // the front window at start-up
};

// ---- The lists ------------------------------------------------------------

// Where the user stands when pressing the key.
enum class From { TheText, TheRhymeWindow, NoWindowShown };

struct NearKeyCase {
    const char* name;
    const char* text;  // the upper window's, '|' at its cursor; F4 asked for "eight" last
    From from;
    KeyCode key;
    uint16_t modifiers;
    const char* offered;           // what the Rhyme Box offers
    std::vector<KeyCode> boxKeys;  // pressed there before Enter
    const char* accepted;          // what it holds at Enter
    const char* list;              // the Rhyme window's text after
};

void PrintTo(const NearKeyCase& c, std::ostream* os) { *os << c.name; }

class NearKey : public NearRhymes, public ::testing::WithParamInterface<NearKeyCase> {};

TEST_P(NearKey, ListsTheNearRhymesOfTheWordAccepted) {
    const NearKeyCase& c = GetParam();
    Ask("eight");
    Run();
    upper_->select();
    SetText(c.text);
    if (c.from == From::TheRhymeWindow) RunCommand(cmShowRhyme);
    if (c.from == From::NoWindowShown)
        for (TRhymeEditWindow* window : AllEditWindows()) window->hide();
    std::string offered, accepted, offeredByF4;
    RhymeKey(c.key, c.modifiers, offered);
    for (KeyCode key : c.boxKeys) term_.key(key);
    term_.then([&] { accepted = InBox(); }).key(kbEnter);
    Run();
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(Rhyme().text(), c.list);
    EXPECT_EQ(Rhyme().cursorPos(), 0u);
    EXPECT_EQ(Rhyme().delta.y, 0);
    EXPECT_FALSE(Rhyme().hasSelection());
    EXPECT_FALSE(Rhyme().modified);
    EXPECT_TRUE(RhymeWindow()->getState(sfVisible));
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    EXPECT_EQ(Rhyme().RhymeWord, c.accepted);
    std::string text = c.text;
    text.erase(text.find('|'), 1);
    EXPECT_EQ(EditorOf(upper_)->text(), text) << "the text is not changed";

    RhymeKey(kbF4, 0, offeredByF4);
    term_.key(kbEnter);
    Run();
    EXPECT_EQ(offeredByF4, c.accepted) << "F4 offers the word asked for last";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, NearKey, ::testing::Values(
    NearKeyCase{"AWordTheIndexHas", "on a da|te", From::TheText, kbF5, 0, "date", {}, "date", kNearDate},
    NearKeyCase{"AWordTheIndexLacksAfterItsOwnList", "to sequestr|ate", From::TheText, kbF5, 0, "sequestrate", {},
                "sequestrate", "date\nlate\nsequestrate\neight\ngreat\n\nmade\nwet\n\n"},
    NearKeyCase{"AWordNearToNoneGetsTheEmptyLineAlone", "an oran|ge", From::TheText, kbF5, 0, "orange", {},
                "orange", "\n"},
    NearKeyCase{"CtrlF4", "the c|at", From::TheText, kbCtrlF4, kbCtrlShift, "cat", {}, "cat", kNearCat},
    NearKeyCase{"UpInTheBoxTakesTheEndWordAbove", "a date\r\nthe c|at", From::TheText, kbF5, 0, "cat", {kbUp},
                "date", kNearDate},
    NearKeyCase{"NoWordAtTheCursorOffersTheWordAskedForLast", "|", From::TheText, kbF5, 0, "eight", {}, "eight",
                kNearDate},
    NearKeyCase{"InTheRhymeWindowTheWordAskedForLast", "a c|at", From::TheRhymeWindow, kbF5, 0, "eight", {},
                "eight", kNearDate},
    NearKeyCase{"WithNoWindowShownTheWordAskedForLast", "a c|at", From::NoWindowShown, kbF5, 0, "eight", {},
                "eight", kNearDate}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

// ---- Words not found ------------------------------------------------------

TEST_F(NearRhymes, AWordNothingCanSayIsNotFoundWithItsExplanation) {
    std::string title, message, help;
    term_.key(kbF5).type("Xqzv").key(kbEnter).then([&] {
        title = Text(20, 7, 41);
        message = TrimRight(Text(20, 9, 40));
        term_.key(kbAltH);
    });
    term_.then([&] {
        help = Text(9, 5, 60);
        term_.key(kbEnter);
    });
    Run();
    EXPECT_NE(title.find(" Xqzv "), std::string::npos) << title;
    EXPECT_EQ(message, "║    Rhyme word not found.");
    EXPECT_EQ(TrimRight(help), "The rhyme word may not have been found for one of");
    EXPECT_EQ(Rhyme().text(), "");
    EXPECT_EQ(Rhyme().RhymeWord, "Xqzv");
}

// ---- Missing and damaged data ---------------------------------------------

// What becomes of a data file before the request, and how the user answers
// the Insert disk prompt.
enum class Answer { Cancel, OkOnceTheFileIsBack };

struct TroubleCase {
    const char* name;
    const char* file;                // in the data folder, set aside
    std::optional<std::string> put;  // what stands in its place: nothing, these bytes
    std::size_t cutTo;               // or, when not 0, its first bytes
    const char* word;
    Answer answer;
    const char* list;  // the Rhyme window's text after
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class NearTrouble : public NearRhymes, public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(NearTrouble, AsksForTheDiskAndF4StillWorks) {
    const TroubleCase& c = GetParam();
    const fs::path file = dataDir_ / c.file, aside = root_ / c.file;
    fs::rename(file, aside);
    if (c.put) std::ofstream(file, std::ios::binary) << *c.put;
    if (c.cutTo) {
        fs::copy_file(aside, file);
        fs::resize_file(file, c.cutTo);
    }
    std::string prompt;
    term_.key(kbF5).type(c.word).key(kbEnter).then(
        [&] { AnswerInsertDisk(prompt, c.answer == Answer::OkOnceTheFileIsBack, file, aside); });
    Run();
    EXPECT_EQ(prompt, "║    File not found.");
    EXPECT_EQ(Rhyme().text(), c.list);
    EXPECT_EQ(Rhyme().RhymeWord, c.word);

    Ask("date");
    Run();
    EXPECT_EQ(Rhyme().text(), ListText(DateRhymes())) << "F4 works from the five files";
}

INSTANTIATE_TEST_SUITE_P(
    Files, NearTrouble,
    ::testing::Values(
        TroubleCase{"NoSoundsCancelled", "Sounds.dat", std::nullopt, 0, "date", Answer::Cancel, ""},
        TroubleCase{"NoSoundsThenOk", "Sounds.dat", std::nullopt, 0, "date", Answer::OkOnceTheFileIsBack, kNearDate},
        TroubleCase{"SoundsOfAnotherLayout", "Sounds.dat", "not a file of sounds", 0, "date", Answer::Cancel, ""},
        TroubleCase{"SoundsCutShortThenOk", "Sounds.dat", std::nullopt, 40, "date", Answer::OkOnceTheFileIsBack,
                    kNearDate},
        TroubleCase{"EmptySounds", "Sounds.dat", "", 0, "cat", Answer::Cancel, ""},
        TroubleCase{"NoListTableForTheOwnListThenOk", "RhymTab.dat", std::nullopt, 0, "sequestrate",
                    Answer::OkOnceTheFileIsBack, "date\nlate\nsequestrate\neight\ngreat\n\nmade\nwet\n\n"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Taking a near rhyme --------------------------------------------------

TEST_F(NearRhymes, AltEnterTakesANearRhymeAndNothingFromTheEmptyLine) {
    SetText("on a sequestrate|");
    term_.key(kbF5).key(kbEnter);
    for (int i = 0; i < 5; ++i) term_.key(kbDown);  // the empty line after the own list
    term_.key(kbEnter, kbAltShift);
    Run();
    EXPECT_EQ(FocusedWindow(), RhymeWindow());
    EXPECT_EQ(EditorOf(upper_)->text(), "on a sequestrate");

    term_.key(kbDown).key(kbDown).key(kbEnter, kbAltShift);  // "wet"
    Run();
    EXPECT_EQ(EditorOf(upper_)->text(), "on a sequestrate wet");
    EXPECT_EQ(FocusedWindow(), upper_);
}
