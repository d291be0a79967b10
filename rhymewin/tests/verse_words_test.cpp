#include <gtest/gtest.h>

#include "verse_words.h"

namespace {

struct WordCase {
    const char* name;
    const char* text;  // '|' marks the cursor
    const char* word;  // what WordAround finds there
};

// How a failure names the case.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name << " " << ::testing::PrintToString(std::string(c.text));
}

const WordCase kWordCases[] = {
    {"MidWord", "I went out on a da|te", "date"},
    {"AtTheStartOfAWord", "on a |date tonight", "date"},
    {"AtTheEndOfAWord", "on a date| tonight", "date"},
    {"AtTheEndOfTheText", "on a date|", "date"},
    {"OnBlanksAfterAWord", "on a date   | ", "date"},
    {"AfterPunctuation", "on a date,|", "date"},
    {"OnTheNextLine", "on a date\r\n|", "date"},
    {"InnerHyphen", "a well-kno|wn name", "well-known"},
    {"OnTheInnerHyphen", "a well|-known name", "well-known"},
    {"InnerApostrophes", "o'e|r the hill, it don't", "o'er"},
    {"CurlyApostrophe", "don\u2019|t", "don\u2019t"},
    {"OuterMarksAreNotTheWord", "'-date-'|", "date"},
    {"DigitsEndAWord", "date42|", "date"},
    {"AccentedLetters", "un caf|\u00e9 noir", "caf\u00e9"},
    {"CodePage437Letters", "caf\x82|", "caf\x82"},
    {"DashesBetweenWords", "night\u2014day|", "day"},
    {"EmptyText", "|", ""},
    {"NoLetters", "  42, --  |", ""},
    {"NothingBeforeTheCursor", "|  date", ""},
};

class WordAroundTheCursor : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordAroundTheCursor, FindsTheWord) {
    std::string text = GetParam().text;
    const std::size_t cursor = text.find('|');
    text.erase(cursor, 1);
    const WordSpan span = WordAround(text, cursor);
    EXPECT_EQ(text.substr(span.from, span.to - span.from), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Cases, WordAroundTheCursor, ::testing::ValuesIn(kWordCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LetterBefore, OnlyALetterJustBeforeCounts) {
    EXPECT_TRUE(LetterBefore("date", 4));
    EXPECT_TRUE(LetterBefore("caf\u00e9", 5));
    EXPECT_FALSE(LetterBefore("date ", 5));
    EXPECT_FALSE(LetterBefore("date,", 5));
    EXPECT_FALSE(LetterBefore("4", 1));
    EXPECT_FALSE(LetterBefore("", 0));
}

}  // namespace
