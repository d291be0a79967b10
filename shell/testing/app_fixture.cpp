/*
 * Builds the world an AppTest runs in: data files written to a scratch directory, a current
 * directory of its own, and the application on an in-memory terminal. The word lists, the index,
 * the pronunciations and the expected-word functions describe the same words separately, so a
 * change to one must be carried to the others. SetUp writes the files before Start constructs the
 * application that reads them, and keys are queued on the terminal before the code that consumes
 * them runs.
 */
#include "app_fixture.h"

#include <fstream>

#include "phones.h"
#include "program.h"
#include "rhyme_data_writer.h"
#include "sounds_format.h"
#include "sounds_writer.h"

namespace fs = std::filesystem;

namespace {

using rhymedata::ListEntry;

// A WordWithEnding entry holds only the stem, completed by the Ending entry above it: "sequestr"
// with "ate" is "sequestrate". The entries must keep the order of DateRhymes and CatRhymes.
rhymedata::RhymeData FixtureData() {
    rhymedata::RhymeData data;
    data.lists = {
        {
            {ListEntry::Kind::Ending, "ate"},
            {ListEntry::Kind::WordWithEnding, "d"},
            {ListEntry::Kind::WordWithEnding, "l"},
            {ListEntry::Kind::WordWithEnding, "sequestr"},
            {ListEntry::Kind::Word, "eight"},
            {ListEntry::Kind::Word, "great"},
        },
        {
            {ListEntry::Kind::Ending, "at"},
            {ListEntry::Kind::WordWithEnding, "c"},
            {ListEntry::Kind::WordWithEnding, "h"},
            {ListEntry::Kind::WordWithEnding, "P"},
            {ListEntry::Kind::WordWithEnding, "th"},
        },
    };
    rhymedata::RhymeList longList;
    for (const std::string& word : AppTest::LongRhymes()) longList.push_back({ListEntry::Kind::Word, word});
    data.lists.push_back(longList);
    // The numbers are positions in data.lists, so the long list, pushed third, is 2. Only its
    // first word is indexed, and "Pat" is absent as well.
    data.index = {{"date", 0}, {"late", 0}, {"eight", 0}, {"great", 0},
                  {"cat", 1},  {"hat", 1},  {"that", 1},  {"kaaa", 2}};
    return data;
}

// EXPECT rather than ASSERT, because a fatal assertion can only return from a void function; a bad
// string is reported and the test goes on.
sounds::Sounds Said(const char* phones) {
    sounds::Sounds said;
    EXPECT_TRUE(sounds::ParseSounds(phones, said)) << phones;
    return said;
}

// The words of the lists with their list numbers, and four that rhyme
// with none of them: near rhymes of "date" (made, wet) and of "cat" (wet,
// cap), and "orange", near to none. The index lacks "sequestrate".
std::vector<rhymedata::SoundsWord> FixtureSounds() {
    // The last value is the position in FixtureData's lists, with -1 for a word in none of them;
    // reordering those lists means renumbering here too.
    return {
        {"date", Said("D EY1 T"), 0, 10, 1, 0},
        {"late", Said("L EY1 T"), 0, 10, 2, 0},
        {"sequestrate", Said("S IH0 K W AH0 S T R EY1 T"), 0, 35, 40, 0},
        {"eight", Said("EY1 T"), 0, 10, 3, 0},
        {"great", Said("G R EY1 T"), 0, 10, 4, 0},
        {"cat", Said("K AE1 T"), 0, 10, 5, 1},
        {"hat", Said("HH AE1 T"), 0, 10, 6, 1},
        {"Pat", Said("P AE1 T"), soundsformat::kSoundFlagName, 20, 30, 1},
        {"that", Said("DH AE1 T"), 0, 10, 0, 1},
        {"made", Said("M EY1 D"), 0, 10, 7, -1},
        {"wet", Said("W EH1 T"), 0, 10, 8, -1},
        {"cap", Said("K AE1 P"), 0, 20, 9, -1},
        {"orange", Said("AO1 R AH0 N JH"), 0, 10, 10, -1},
    };
}

}  // namespace

const std::vector<std::string>& AppTest::DateRhymes() {
    static const std::vector<std::string> words = {"date", "late", "sequestrate", "eight", "great"};
    return words;
}

// Two letters times sixteen give 32 words, "kaaa" to "kabp".
const std::vector<std::string>& AppTest::LongRhymes() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        for (char a = 'a'; a <= 'b'; ++a)
            for (char b = 'a'; b <= 'p'; ++b) list.push_back(std::string("ka") + a + b);
        return list;
    }();
    return words;
}

const std::vector<std::string>& AppTest::CatRhymes() {
    static const std::vector<std::string> words = {"cat", "hat", "Pat", "that"};
    return words;
}

// For "cat" and "hat" this gives "cat\nhat\n\n"; for no words, a single newline.
std::string AppTest::ListText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += w + "\n";
    return text + "\n";
}

// The current directory belongs to the whole process, so it is noted before the switch for
// TearDown to restore.
void AppTest::SetUp() {
    fs::create_directories(dataDir_);
    fs::create_directories(workDir_);
    std::string error;
    ASSERT_TRUE(rhymedata::WriteRhymeData(FixtureData(), dataDir_, error)) << error;
    ASSERT_TRUE(rhymedata::WriteSoundsFile(FixtureSounds(), dataDir_, error)) << error;
    std::ofstream(dataDir_ / "Help.dat") << "Help text\r\nsecond line\r\n";
    savedDir_ = fs::current_path();
    fs::current_path(workDir_);
}

// The application goes first, so that its shut-down still runs in the test's working directory.
void AppTest::TearDown() {
    app_.reset();
    fs::current_path(savedDir_);
}

void AppTest::Start() { Start({dataDir_.string()}); }

void AppTest::Start(const std::vector<std::string>& args) { Start(args, printer_); }

// The Enter must be queued first: the title screen is shown inside the constructor, before this
// function gets control back.
void AppTest::Start(const std::vector<std::string>& args, host::Printer& printerToUse) {
    term_.key(kbEnter);
    app_ = std::make_unique<TRhymeApp>(term_, engine_, printerToUse, args);
    Run();
}

void AppTest::AnswerInsertDisk(std::string& prompt, bool ok, const fs::path& file, const fs::path& aside) {
    prompt = term_.text(19, 9, 41);
    // Cuts the padding. On an all-blank line the search yields npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    prompt.erase(prompt.find_last_not_of(' ') + 1);
    if (!ok) {
        term_.key(kbEnter);  // the focus is on Cancel
        return;
    }
    // Removing a file that does not exist is no error, so this works whether the test took the
    // file away or put something else in its place.
    fs::remove(file);
    fs::rename(aside, file);
    term_.key(kbAltO);
}

// The cast also gives null when a dialog has the focus or nothing is current.
TRhymeEditWindow* AppTest::FocusedWindow() const { return dynamic_cast<TRhymeEditWindow*>(TProgram::deskTop->current); }

std::vector<TRhymeEditWindow*> AppTest::AllEditWindows() const {
    std::vector<TRhymeEditWindow*> windows;
    for (TView* v : TProgram::deskTop->subviews())
        if (auto* w = dynamic_cast<TRhymeEditWindow*>(v)) windows.push_back(w);
    return windows;
}
