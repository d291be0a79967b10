/*
 * Checks how raw word-list lines become a vocabulary. Single lines go through the spelling filter,
 * small overlapping lists in a scratch folder go through the reader, and regional spellings are
 * matched against a fixed set of American words. The reader's results depend on the filter too,
 * since ReadVocabulary passes each line through CleanSpelling. Each test builds its own input, so
 * no test relies on another having run.
 */
#include "word_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "fixture_inputs.h"
#include "regional_spellings.h"
#include "scratch_dir.h"

namespace rhymedata {
namespace {

// An empty result means the line is rejected. Some rows differ by little: "I" passes where "b"
// fails, and "O'Brien" with two capitals passes where "CIA", all capitals, fails.
TEST(CleanSpelling, KeepsWordsWorthRhymingAsTheDataCanHoldThem) {
    const struct {
        const char* line;
        const char* clean;
    } cases[] = {
        {"date", "date"},
        {"April", "April"},
        {"O'Brien", "O'Brien"},
        {"don't", "don't"},
        {"I", "I"},
        {"a", "a"},
        {"caf\xC3\xA9", "cafe"},  // accents dropped
        {"\xC3\x85ngstr\xC3\xB6m", "Angstrom"},
        {"date\r", "date"},
        {"date's", ""},  // possessives
        {"CIA", ""},     // abbreviations
        {"Ca", ""},
        {"Mr", ""},
        {"b", ""},  // single letters
        {"'tis", ""},
        {"x-ray", "x-ray"},
        {"\xE6\x97\xA5", ""},                            // no code for it
        {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},  // 19 characters
        {"abcdefghijklmnopqrst", ""},                    // 20: the reader would skip it
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanSpelling(c.line), c.clean) << c.line;
}

TEST(ReadVocabulary, KeepsOneSpellingPerWordAtItsSmallestLevel) {
    ScratchDir dir;
    testing::WriteList(dir.path(), "english-upper.10", {"Brown", "April"});
    testing::WriteList(dir.path(), "american-words.20", {"color"});
    testing::WriteList(dir.path(), "english-words.35", {"fate", "date"});
    // "Fate" also stands in a common list at level 35, so it comes out as "fate" and is no name.
    // "Kate" has no lower-case form and stays a name.
    testing::WriteList(dir.path(), "english-proper-names.50", {"Kate", "Fate"});
    testing::WriteList(dir.path(), "english-upper.50", {"Appalachian"});
    testing::WriteList(dir.path(), "british-words.10", {"colour", "among"});
    testing::WriteList(dir.path(), "canadian-words.20", {"colour", "centre"});
    // ReadVocabulary refuses a folder without this file. Its lines also settle overlaps: "brown"
    // wins over "Brown", "date" moves from level 35 to 10, and "among" is not regional because a
    // common list holds it too.
    testing::WriteList(dir.path(), "english-words.10", {"brown", "date", "date's", "among"});
    testing::WriteList(dir.path(), "english-words.70", {"sedate"});  // beyond the largest level

    Vocabulary vocabulary;
    std::string error;
    ASSERT_TRUE(ReadVocabulary(dir.path(), 60, vocabulary, error)) << error;
    struct Read {
        std::string spelling;
        int level;
        bool name, regional;
        bool operator==(const Read&) const = default;
    };
    std::vector<Read> got;
    for (const auto& w : vocabulary) got.push_back({w.spelling, w.level, w.name, w.regional});
    // The order follows the lower-case forms, which puts "Appalachian" between "among" and "April"
    // despite its capital.
    const std::vector<Read> expected = {
        {"among", 10, false, false}, {"Appalachian", 50, false, false}, {"April", 10, false, false},
        {"brown", 10, false, false}, {"centre", 20, false, true},       {"color", 20, false, false},
        {"colour", 10, false, true}, {"date", 10, false, false},        {"fate", 35, false, false},
        {"Kate", 50, true, false},
    };
    // A wrong size does not stop the test, so the loop is bounded by the shorter vector and reads
    // past the end of neither.
    EXPECT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
        EXPECT_TRUE(got[i] == expected[i])
            << got[i].spelling << " " << got[i].level << " " << got[i].name << " " << got[i].regional;
}

// Every twin expected below is in this set. "Coloured" shows that a capital is not carried over to
// the twin.
TEST(AmericanTwin, FindsTheAmericanSpellingOfARegionalOne) {
    const std::set<std::string, std::less<>> american = {
        "color",   "colored",  "center",  "centered", "centering",    "realize",  "organization", "analyze",
        "catalog", "traveled", "fulfill", "defense",  "program",      "check",    "tire",         "mold",
        "anemia",  "aging",    "ax",      "skeptic",  "neighborhood", "colorize", "maneuver",
    };
    const struct {
        const char* regional;
        const char* twin;
    } cases[] = {
        {"colour", "color"},
        {"Coloured", "colored"},
        {"centre", "center"},
        {"centred", "centered"},
        {"centring", "centering"},
        {"realise", "realize"},
        {"organisation", "organization"},
        {"analyse", "analyze"},
        {"catalogue", "catalog"},
        {"travelled", "traveled"},
        {"fulfil", "fulfill"},
        {"defence", "defense"},
        {"programme", "program"},
        {"cheque", "check"},
        {"tyre", "tire"},
        {"mould", "mold"},
        {"anaemia", "anemia"},
        {"ageing", "aging"},
        {"axe", "ax"},
        {"sceptic", "skeptic"},
        {"neighbourhood", "neighborhood"},
        {"colourise", "colorize"},  // two differences
        {"manoeuvre", "maneuver"},
        {"amongst", ""},  // a word of its own
        {"whilst", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AmericanTwin(c.regional, american), c.twin) << c.regional;
}

// Failure alone is not enough: the message has to name the file that was looked for.
TEST(ReadVocabulary, FailsWithoutTheWordLists) {
    ScratchDir dir;
    Vocabulary vocabulary;
    std::string error;
    EXPECT_FALSE(ReadVocabulary(dir.path() / "missing", 60, vocabulary, error));
    EXPECT_NE(error.find("english-words.10"), std::string::npos);
}

}  // namespace
}  // namespace rhymedata
