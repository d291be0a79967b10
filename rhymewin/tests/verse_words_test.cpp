/*
 * Checks the word searches on texts that carry their own cursor mark. Each parameterized test
 * notes the mark's byte offset, erases it and compares what is found there with its table: one
 * table for the word at or before the cursor, one for the end words of the lines above. A last
 * test checks LetterBefore by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor.h"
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

// The search goes left over blanks, punctuation, digits and line breaks, but never right to a
// later word, so a cursor before the blanks leading to date finds nothing. A mark counts only
// between two letters: well-known stays whole, while '-date-' gives date. The byte \x82 is not
// valid UTF-8 by itself and must still count as a letter.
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
    // Once the mark is erased, the same offset names the character that followed it: in "on a
    // |date tonight" it is 5, the d, and the span expected is 5 to 9.
    const std::size_t cursor = text.find('|');
    text.erase(cursor, 1);
    const WordSpan span = WordAround(text, cursor);
    // Where no word is found the span is empty, and so is its substr, as the table expects.
    EXPECT_EQ(text.substr(span.from, span.to - span.from), GetParam().word);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WordAroundTheCursor, ::testing::ValuesIn(kWordCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct EndWordsCase {
    const char* name;
    const char* text;                // '|' marks the cursor
    std::vector<std::string> words;  // what EndWordsAbove gathers there
};

// In the first case "up" comes from "The sun is up,", not from the cursor's own line with its cup.
// Lines without a letter add no entry, not even an empty one.
const EndWordsCase kEndWordsCases[] = {
    {"NearestLineFirst", "The sun is up,\r\nthe day is bright;\r\nI lift my c|up", {"bright", "up"}},
    {"TheCursorsOwnLineIsNotAmongThem", "one\r\ntwo words h|ere", {"one"}},
    {"AtTheStartOfItsLine", "above\r\n|below", {"above"}},
    {"AtTheEndOfTheText", "above\r\nbelow\r\n|", {"below", "above"}},
    {"TheFirstLineHasNothingAbove", "a line of ve|rse", {}},
    {"EmptyText", "|", {}},
    {"BlankLinesBetweenStanzasArePassedOver", "night\r\n\r\n \t \r\nday|", {"night"}},
    {"LinesOfPunctuationOrDigitsArePassedOver", "night\r\n* * *\r\n1842.\r\n--|", {"night"}},
    {"PunctuationAfterTheWordIsNotPartOfIt", "the summer's,\r\nso well-known.\r\n|", {"well-known", "summer's"}},
    {"TheLastWordOfALongLine", "many words on a line\t \r\n|", {"line"}},
    {"LineEndsOfEveryKind", "one\ntwo\rthree\r\nfour|", {"three", "two", "one"}},
    {"LettersOfOtherAlphabets",
     "un caf\u00e9\r\n\u03bd\u03cd\u03c7\u03c4\u03b1\r\n|",
     {"\u03bd\u03cd\u03c7\u03c4\u03b1", "caf\u00e9"}},
};

class EndWordsAboveTheCursor : public ::testing::TestWithParam<EndWordsCase> {};

TEST_P(EndWordsAboveTheCursor, GathersTheLastWordOfEachLine) {
    std::string text = GetParam().text;
    const std::size_t cursor = text.find('|');
    text.erase(cursor, 1);
    TEditor editor(TRect(0, 0, 40, 10), nullptr, nullptr, nullptr);
    // The cursor offset means nothing unless the text went in whole, so a failure ends the test.
    ASSERT_TRUE(editor.setText(text));
    // Equal ends select nothing and only place the cursor.
    editor.setSelect(cursor, cursor, false);
    EXPECT_EQ(EndWordsAbove(editor), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndWordsAboveTheCursor, ::testing::ValuesIn(kEndWordsCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Positions are bytes: the é takes two, so 5 is the end of café, and the step back has to land on
// the first byte of é, at 3.
TEST(LetterBefore, OnlyALetterJustBeforeCounts) {
    EXPECT_TRUE(LetterBefore("date", 4));
    EXPECT_TRUE(LetterBefore("caf\u00e9", 5));
    EXPECT_FALSE(LetterBefore("date ", 5));
    EXPECT_FALSE(LetterBefore("date,", 5));
    EXPECT_FALSE(LetterBefore("4", 1));
    EXPECT_FALSE(LetterBefore("", 0));
}

}  // namespace
