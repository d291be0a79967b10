// F2: the Meter window, a row for each line of one of the user's texts (its
// syllables, rhyme letter and stresses, then the line), on the fixture's
// pronunciations. One window, opened over the desktop and refreshed by F2
// after; an ordinary text to scroll, search, print and copy from, but none
// of the user's documents. Missing or damaged pronunciations ask for the
// disk, and a text of any bytes and size gets its rows within the editor's
// limit.
#include <filesystem>
#include <fstream>
#include <optional>

#include "app_fixture.h"
#include "editor.h"
#include "editor_dialog.h"
#include "file_bytes.h"
#include "program_commands.h"

namespace fs = std::filesystem;

namespace {

// The fixture's lexicon lacks "on", "a", "the" and "so": their one
// syllable is guessed from their spelling, unstressed as function words.
constexpr const char* kPoem = "On a date\r\nthe cat\r\n\r\nso late,\r\nthat hat!";
constexpr const char* kPoemRows =
    "  3? A   xx/  On a date\n"
    "  2? B   x/   the cat\n"
    "\n"
    "  2? A   x/   so late,\n"
    "  2  B   x/   that hat!\n";

std::string TrimRight(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

class Meter : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Start();
        upper_ = FocusedWindow();
        lower_ = AllEditWindows()[1];
    }
    // Puts text into window, the cursor at the start of its line (from 0).
    void SetText(TRhymeEditWindow* window, const std::string& text, std::size_t line = 0) {
        TEditor& editor = *window->editor;
        ASSERT_TRUE(editor.setText(text));
        editor.setSelect(editor.lineStart(line), editor.lineStart(line), false);
    }
    void PressF2() {
        term_.key(kbF2);
        Run();
    }
    TRhymeEditWindow* MeterWindow() const { return app_->windows().MeterWindow(); }
    std::size_t MeterWindows() const {
        std::size_t count = 0;
        for (TRhymeEditWindow* window : AllEditWindows()) count += window->rhymeEditor()->IsMeter();
        return count;
    }
    std::string MeterText() const { return MeterWindow() ? MeterWindow()->editor->text() : std::string(); }
    int MeterLine() const { return MeterWindow()->editor->cursorLocation().y; }

    TRhymeEditWindow* upper_ = nullptr;  // the front window at start-up
    TRhymeEditWindow* lower_ = nullptr;
};

TEST_F(Meter, F2OpensTheMeterOfTheTextOverTheDesktopWithTheCursorOnItsLine) {
    SetText(upper_, kPoem, 3);
    const std::size_t windowsBefore = AllEditWindows().size();
    PressF2();
    ASSERT_NE(MeterWindow(), nullptr);
    EXPECT_EQ(FocusedWindow(), MeterWindow());
    EXPECT_EQ(MeterWindow()->getTitle(80), "Meter");
    EXPECT_EQ(MeterWindow()->number, 0);
    EXPECT_EQ(MeterWindow()->getBounds(), TProgram::deskTop->getExtent());
    EXPECT_EQ(AllEditWindows().size(), windowsBefore + 1);
    EXPECT_EQ(MeterText(), kPoemRows);
    EXPECT_EQ(MeterLine(), 3) << "the row of the line the cursor stood on";
    EXPECT_FALSE(MeterWindow()->editor->modified);
    EXPECT_EQ(Row(2).rfind("║  3? A   xx/  On a date   ", 0), 0u) << Row(2);
    EXPECT_EQ(EditorOf(upper_)->text(), kPoem) << "the text is not changed";
    EXPECT_EQ(WindowCounter(), 3) << "the Meter window takes no number";
}

TEST_F(Meter, F2AgainRefreshesTheSameWindowForTheTextWrittenInLast) {
    SetText(upper_, kPoem);
    PressF2();
    TRhymeEditWindow* meter = MeterWindow();
    upper_->select();
    term_.key(kbCtrlPgDn);  // the end of the text
    term_.key(kbEnter).type("a great cat");
    Run();
    PressF2();
    EXPECT_EQ(MeterWindow(), meter);
    EXPECT_EQ(MeterWindows(), 1u);
    EXPECT_EQ(LinesOf(MeterText()).back(), "  3? B   x//  a great cat");
    EXPECT_EQ(MeterLine(), 5);

    // From the lower window, its text; the Rhyme window and the clipboard
    // are no texts of the user's: from them, the text written in last.
    lower_->select();
    term_.type("the date");
    Run();
    PressF2();
    EXPECT_EQ(MeterText(), "  2? A   x/  the date\n");
    RunCommand(cmShowRhyme);
    upper_->select();
    RhymeWindow()->select();
    PressF2();
    EXPECT_EQ(MeterText(), "  2? A   x/  the date\n") << "the lower text was written in last";
    EXPECT_EQ(MeterWindows(), 1u);
}

TEST_F(Meter, F2InTheMeterWindowRefreshesItForTheTextItShowsWhereItStood) {
    SetText(upper_, kPoem);
    PressF2();
    lower_->select();
    term_.type("a hat");  // written in later
    Run();
    MeterWindow()->select();
    term_.key(kbDown).key(kbDown);
    Run();
    SetText(upper_, std::string(kPoem) + "\r\nthe date");
    PressF2();
    EXPECT_EQ(LinesOf(MeterText()).size(), 6u);
    EXPECT_EQ(LinesOf(MeterText()).back(), "  2? A   x/   the date");
    EXPECT_EQ(MeterLine(), 2) << "the cursor stays where it stood";

    // Once the text it shows is closed, the text written in last.
    EditorOf(upper_)->modified = false;
    upper_->close();
    Run();
    MeterWindow()->select();
    PressF2();
    EXPECT_EQ(MeterText(), "  2? A   x/  a hat\n");
}

TEST_F(Meter, WithNoTextOfTheUsersF2DoesNothing) {
    for (TRhymeEditWindow* window : AllEditWindows()) window->hide();
    PressF2();
    EXPECT_EQ(MeterWindow(), nullptr);
}

// The Meter window is an ordinary text window, but none of the user's
// documents: typing in it does not mark it, it closes and saves without
// taking a name, and no rhyme request or rhyme goes to it.
TEST_F(Meter, IsNoneOfTheUsersDocuments) {
    SetText(upper_, kPoem);
    PressF2();
    term_.type("typed");
    Run();
    EXPECT_FALSE(MeterWindow()->editor->modified);

    // Alt-Enter in the Rhyme window takes the rhyme into the user's text.
    Ask("cat");
    term_.key(kbDown).key(kbEnter, kbAltShift);
    Run();
    EXPECT_EQ(EditorOf(upper_)->text(), std::string(kPoem).insert(0, "hat "));
    EXPECT_EQ(MeterText().rfind("typed", 0), 0u);

    // F4 from the Meter window brings no end words of its rows.
    MeterWindow()->select();
    std::string offered;
    term_.key(kbF4).key(kbUp).then([&] { offered = TrimRight(Text(36, 16, 30)); }).key(kbEsc);
    Run();
    EXPECT_EQ(offered, "cat");

    MeterWindow()->select();
    term_.key(kbAltF3);
    Run();
    EXPECT_EQ(MeterWindow(), nullptr) << "closed without a question";
    PressF2();
    ASSERT_NE(MeterWindow(), nullptr) << "F2 opens it again";
    EXPECT_EQ(MeterWindows(), 1u);
    term_.type("typed");
    EditorOf(upper_)->modified = false;  // the rhyme taken
    term_.key(kbAltX);
    EXPECT_TRUE(app_->runUntilIdle()) << "quitting asks nothing about it";
}

TEST_F(Meter, IsPrintedCopiedFromAndSavedAsAnyText) {
    SetText(upper_, kPoem);
    PressF2();
    RunCommand(cmPrint);
    ASSERT_EQ(printer_.jobs.size(), 1u);
    std::string printed = kPoemRows;
    for (std::size_t at = 0; (at = printed.find('\n', at)) != std::string::npos; at += 2) printed.insert(at, "\r");
    EXPECT_EQ(printer_.jobs[0], printed);

    term_.key(kbDown, kbShift).key(kbCtrlIns);
    Run();
    EXPECT_EQ(ClipWindow()->editor->selectedText(), "  3? A   xx/  On a date\n");

    const std::string saved = (workDir_ / "meter.txt").string();
    ScopedEditorHook hook([](int16_t code, void* info) -> Command {
        if (code == edSaveAs) *static_cast<std::string*>(info) = (fs::current_path() / "meter.txt").string();
        return code == edSaveAs ? cmOK : cmCancel;
    });
    RunCommand(cmSaveAs);
    EXPECT_EQ(ReadFileBytes(saved), kPoemRows);
    EXPECT_EQ(MeterWindow()->getTitle(80), "Meter");
    EXPECT_TRUE(MeterWindow()->editor->fileName.empty());
}

// ---- Missing and damaged pronunciations -----------------------------------

namespace {

struct SoundsTrouble {
    const char* name;
    std::optional<std::string> put;  // what stands in place of Sounds.dat: nothing, these bytes
    bool okOnceTheFileIsBack;        // else Cancel
};

void PrintTo(const SoundsTrouble& c, std::ostream* os) { *os << c.name; }

}  // namespace

class MeterTrouble : public Meter, public ::testing::WithParamInterface<SoundsTrouble> {};

TEST_P(MeterTrouble, AsksForTheDisk) {
    const SoundsTrouble& c = GetParam();
    const fs::path file = dataDir_ / "Sounds.dat", aside = root_ / "Sounds.dat";
    fs::rename(file, aside);
    if (c.put) std::ofstream(file, std::ios::binary) << *c.put;
    SetText(upper_, kPoem);
    std::string prompt;
    term_.key(kbF2).then([&] { AnswerInsertDisk(prompt, c.okOnceTheFileIsBack, file, aside); });
    Run();
    EXPECT_EQ(prompt, "║    File not found.");
    if (c.okOnceTheFileIsBack) {
        EXPECT_EQ(MeterText(), kPoemRows);
        EXPECT_EQ(FocusedWindow(), MeterWindow());
    } else {
        EXPECT_EQ(MeterWindow(), nullptr);
        EXPECT_EQ(FocusedWindow(), upper_);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MeterTrouble,
                         ::testing::Values(SoundsTrouble{"MissingCancelled", std::nullopt, false},
                                           SoundsTrouble{"MissingThenOk", std::nullopt, true},
                                           SoundsTrouble{"OfAnotherLayoutCancelled", "not a file of sounds", false},
                                           SoundsTrouble{"EmptyThenOk", "", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- Texts of any bytes and size ------------------------------------------

namespace {

struct BadTextCase {
    const char* name;
    std::string text;
};

void PrintTo(const BadTextCase& c, std::ostream* os) { *os << c.name; }

// The line a row quotes, after its counts and marks; the blanks before
// the line go with them. Only a line with no word has no count.
std::string QuoteOf(const std::string& row) {
    std::size_t at = row.find_first_not_of(' ');
    if (at == std::string::npos || row[at] < '0' || row[at] > '9') return at == std::string::npos ? "" : row.substr(at);
    at = row.find_first_not_of("0123456789", at) + 1;  // and the mark of a guess
    at = row.find_first_not_of(' ', at);
    at = row.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ~", at);
    at = row.find_first_not_of(' ', at);
    at = row.find_first_not_of("/x\\", at);
    at = row.find_first_not_of(' ', at);
    return at == std::string::npos ? "" : row.substr(at);
}

// As many pieces as size holds.
std::string Repeated(std::string_view piece, std::size_t size) {
    std::string text;
    while (text.size() + piece.size() <= size) text += piece;
    return text;
}

}  // namespace

class MeterOfAnyText : public Meter, public ::testing::WithParamInterface<BadTextCase> {};

// Every line gets a row that begins with its counts, and quotes it as far
// as there is room; a blank line gets a blank row.
TEST_P(MeterOfAnyText, GivesEveryLineItsRowWithinTheLimit) {
    const BadTextCase& c = GetParam();
    ASSERT_LE(c.text.size(), kMaxTextSize);
    SetText(upper_, c.text);
    PressF2();
    const std::string rows = MeterText();
    EXPECT_LE(rows.size(), kMaxTextSize);
    std::string lineFeeds = c.text;  // no case ends a line at a lone CR
    for (std::size_t at; (at = lineFeeds.find("\r\n")) != std::string::npos;) lineFeeds.erase(at, 1);
    const std::vector<std::string> source = LinesOf(lineFeeds);
    const std::vector<std::string> shown = LinesOf(rows);
    ASSERT_EQ(shown.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i].find_first_not_of(" \t\v\f") == std::string::npos) {
            EXPECT_EQ(shown[i], "") << i;
            continue;
        }
        const std::string quote = QuoteOf(shown[i]);
        EXPECT_FALSE(quote.empty()) << i << ": " << shown[i].substr(0, 80);
        EXPECT_EQ(source[i].rfind(quote, 0), 0u) << i << ": " << shown[i].substr(0, 80);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MeterOfAnyText,
    ::testing::Values(BadTextCase{"OneLineOf65520Bytes", Repeated("the cat ", kMaxTextSize - 4) + "date"},
                      BadTextCase{"LinesOfPunctuationOnly", "the cat\r\n.,;:!?\r\n--\r\n* * *\r\n\"'\r\nthat hat"},
                      BadTextCase{"NonLatinLetters",
                                  "\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5 cat\n\xE6\x97\xA5\xE6\x9C\xAC\n\xCE\xB1\xCE\xB2"},
                      BadTextCase{"ControlCharacters", std::string("\x01\x02 cat\x1B[31m\n\x7F\x00\x08"
                                                                   "date\n\t\f\v",
                                                                   23)},
                      BadTextCase{"InvalidUtf8", "\xFF\xFE cat\n\xC3\n\xE6\x97 date \xC3(\n\x80\x80\x80"},
                      BadTextCase{"ALongPoemWhoseLinesAreCut",
                                  Repeated("the late cat, the great hat and the date of that\r\n", kMaxTextSize)}),
    [](const auto& p) { return std::string(p.param.name); });

// A text of thousands of short lines: the rows that fit, without their
// quotes, then how many lines are left out.
TEST_F(Meter, ATextOfTooManyLinesForTheirRowsSaysHowManyAreLeftOut) {
    const std::string text = Repeated("cat\n", kMaxTextSize);
    SetText(upper_, text);
    PressF2();
    const std::vector<std::string> rows = LinesOf(MeterText());
    EXPECT_LE(MeterText().size(), kMaxTextSize);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.front(), "  1  A   /");
    const std::size_t left = text.size() / 4 - (rows.size() - 1);
    EXPECT_EQ(rows.back(),
              "(" + std::to_string(left) + " more lines do not fit in the window; rhyme --scan shows them all)");
    EXPECT_GT(rows.size(), 5000u);
}
