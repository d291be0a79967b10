// The meter of whole poems, on the pronunciations the build makes: their
// syllable counts, rhyme schemes, near rhymes and guessed words, as a
// reader knows them. The poems (poems/) are two of our own, a sonnet whose
// rhymes are true rhymes today and "Orchard", and two long out of
// copyright: the first three stanzas of Lewis Carroll's "Jabberwocky"
// (1871) and the first two of Emily Dickinson's "Hope is the thing with
// feathers" (1891).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "file_bytes.h"
#include "pronouncer.h"
#include "scansion.h"
#include "sounds_file.h"

namespace sounds {
namespace {

// The rows' rhyme letters ("~" after a near one; "-" for a blank row),
// renamed A, B, C... in order of first use over the rows where keep holds,
// so that a scheme can be told for some lines alone.
std::vector<std::string> SchemeOf(const std::vector<std::string>& letters, const std::vector<bool>& keep) {
    std::map<std::string, std::string> renamed;
    std::vector<std::string> scheme;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!keep[i]) continue;
        std::string letter = letters[i];
        const bool near = letter.ends_with('~');
        if (near) letter.pop_back();
        if (letter != "-" && !renamed.count(letter)) renamed[letter] = std::string(1, char('A' + renamed.size()));
        scheme.push_back((letter == "-" ? letter : renamed[letter]) + (near ? "~" : ""));
    }
    return scheme;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

struct PoemCase {
    const char* file;                    // in the folder of poems
    std::vector<std::size_t> syllables;  // each row's; 0 for a blank one
    // Each row's letter, "~" after a near rhyme, "-" for a blank row, "*"
    // for one whose letter is not told (an end word the lexicon lacks).
    const char* scheme;
    std::vector<std::size_t> guessed;  // the rows, from 1, with a word guessed
};

void PrintTo(const PoemCase& c, std::ostream* os) { *os << c.file; }

class Poems : public ::testing::TestWithParam<PoemCase> {
protected:
    static void SetUpTestSuite() {
        file_ = new SoundsFile;
        ASSERT_EQ(file_->Load(std::string(RHYME_DATA_DIR) + "/"), SoundsStatus::Ok) << file_->Problem();
    }
    static void TearDownTestSuite() {
        delete file_;
        file_ = nullptr;
    }
    static SoundsFile* file_;
};
SoundsFile* Poems::file_ = nullptr;

TEST_P(Poems, ScanAsAReaderCountsAndHearsThem) {
    const PoemCase& c = GetParam();
    const std::string text = ReadFileBytes(std::filesystem::path(RHYME_POEMS_DIR) / c.file);
    ASSERT_FALSE(text.empty()) << c.file;
    std::string dosText;  // the same poem written with CR LF
    for (char ch : text) dosText += ch == '\n' ? std::string("\r\n") : std::string(1, ch);

    Pronouncer pronouncer(*file_);
    const std::vector<ScannedLine> lines = Scansion(pronouncer).Scan(text);
    std::vector<std::size_t> syllables, guessed;
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        syllables.push_back(lines[i].syllables);
        letters.push_back(lines[i].blank ? "-" : lines[i].rhyme + (lines[i].nearRhyme ? "~" : ""));
        if (lines[i].guessed) guessed.push_back(i + 1);
    }
    EXPECT_EQ(syllables, c.syllables);
    const std::vector<std::string> expected = Words(c.scheme);
    ASSERT_EQ(letters.size(), expected.size());
    std::vector<bool> told;
    for (const std::string& letter : expected) told.push_back(letter != "*");
    EXPECT_EQ(SchemeOf(letters, told), SchemeOf(expected, told)) << ::testing::PrintToString(letters);
    EXPECT_EQ(guessed, c.guessed);

    const std::vector<ScannedLine> dosLines = Scansion(pronouncer).Scan(dosText);
    ASSERT_EQ(dosLines.size(), lines.size());
    const std::size_t width = Scansion::StressWidth(lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Scansion::Row(dosLines[i], width), Scansion::Row(lines[i], width)) << "CR LF, row " << i + 1;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RealData, Poems, ::testing::Values(
    // Fourteen lines of ten syllables, rhymed as a sonnet is.
    PoemCase{"morning_sonnet.txt", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
             "A B A B C D C D E F E F G G", {}},
    // Stanzas; "summer's", "farmer's", "they'll"; "apple-trees" and
    // "well-worn"; "flimberwick", which no dictionary holds; "home" only
    // comes near "stone".
    PoemCase{"orchard.txt", {10, 10, 10, 10, 0, 10, 10, 10, 10, 0, 10, 10, 10, 10},
             "A B A B - C D C D - E F E~ F", {6}},
    // Words of nonsense, guessed from their spelling ("toves" one syllable,
    // "borogoves" three, "snicker-snack" as its parts); "'Twas".
    PoemCase{"jabberwocky.txt", {8, 8, 8, 6, 0, 8, 8, 8, 6, 0, 8, 8, 8, 6},
             "* * * * - A B A * - C D E D", {1, 2, 3, 4, 6, 8, 9, 12, 14}},
    // Dashes and quotes; "soul" and "all" a near rhyme.
    PoemCase{"hope.txt", {7, 6, 8, 6, 0, 8, 6, 8, 6},
             "A B C B~ - D E D E", {}}),
    [](const auto& p) {
        std::string name = p.param.file;
        return name.substr(0, name.find('.'));
    });
// clang-format on

}  // namespace
}  // namespace sounds
