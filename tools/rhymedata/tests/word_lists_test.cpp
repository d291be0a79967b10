/*
 * Checks the cleaning of one spelling on its own, then the merging of several list files into one
 * vocabulary. The merging test writes small files into a scratch folder, with the level as each
 * name's suffix, and compares the whole result, order included.
 */
#include "word_lists.h"

#include <gtest/gtest.h>

#include "fixture_inputs.h"
#include "scratch_dir.h"

namespace rhymedata {
namespace {

TEST(CleanSpelling, KeepsWordsWorthRhymingAsTheDataCanHoldThem) {
    // An empty clean means the line is rejected. A hex escape takes in every hex digit after it,
    // so a row with a letter from a to f right after one must split its literal.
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
    testing::WriteList(dir.path(), "english-words.10", {"brown", "date", "date's"});
    // Brown ties with brown at level 10, and the lower-case spelling is kept.
    testing::WriteList(dir.path(), "english-upper.10", {"Brown", "April"});
    testing::WriteList(dir.path(), "american-words.20", {"color"});
    testing::WriteList(dir.path(), "english-words.35", {"fate", "date"});
    // Fate at 50 gives way to fate at 35, while Kate has no rival and keeps its capital.
    testing::WriteList(dir.path(), "english-proper-names.50", {"Kate", "Fate"});
    testing::WriteList(dir.path(), "english-words.70", {"sedate"});  // beyond the largest level

    Vocabulary vocabulary;
    std::string error;
    ASSERT_TRUE(ReadVocabulary(dir.path(), 60, vocabulary, error)) << error;
    std::vector<std::pair<std::string, int>> got;
    for (const auto& w : vocabulary) got.emplace_back(w.spelling, w.level);
    // The order ignores case: by bytes, Kate would come before brown.
    const std::vector<std::pair<std::string, int>> expected = {{"April", 10}, {"brown", 10}, {"color", 20},
                                                               {"date", 10},  {"fate", 35},  {"Kate", 50}};
    EXPECT_EQ(got, expected);
}

TEST(ReadVocabulary, FailsWithoutTheWordLists) {
    ScratchDir dir;
    Vocabulary vocabulary;
    std::string error;
    // A missing folder must fail, not pass as an empty vocabulary.
    EXPECT_FALSE(ReadVocabulary(dir.path() / "missing", 60, vocabulary, error));
    EXPECT_NE(error.find("english-words.10"), std::string::npos);
}

}  // namespace
}  // namespace rhymedata
