// The shape of a poem, line by line: how many syllables each line has, where
// its stresses fall, and which lines rhyme, as letters of a rhyme scheme
// (A, B, C... in order of first use over the whole text: a sonnet is ABAB
// CDCD EFEF GG). A line whose end word comes only near another's end shares
// that line's letter, marked as near.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pronouncer.h"

namespace sounds {

// The marks of a stress pattern, one a syllable.
inline constexpr char kStressedMark = '/';
inline constexpr char kUnstressedMark = 'x';
inline constexpr char kSecondaryMark = '\\';

struct ScannedLine {
    std::string_view text;  // the line as it stands, without its line end
    bool blank = true;      // no word: a blank line or one of punctuation only
    std::size_t syllables = 0;
    std::string stresses;  // one mark a syllable
    // Some word's syllables were guessed: the lexicon lacks it, so they come
    // from the analogies or, failing them, from its spelling.
    bool guessed = false;
    std::string endWord;
    std::string rhyme;       // its letters in the rhyme scheme; empty for a blank line
    bool nearRhyme = false;  // the letters are those of a line it only comes near
};

class Scansion {
public:
    // pronouncer must outlive the scansion.
    explicit Scansion(Pronouncer& pronouncer);

    // Every line of text (lines end at LF, CR LF or CR), in order; a text of
    // any bytes gets a row for each of its lines.
    std::vector<ScannedLine> Scan(std::string_view text);

    // The row a line shows in the Meter window and `rhyme --scan` prints:
    // the syllable count right-aligned in three columns ("?" after it when
    // guessed), the rhyme letters ("~" after them when near), the stress
    // pattern, the line. A blank line stays blank; one with no word but
    // more than blanks shows after empty columns.
    static std::string Row(const ScannedLine& line, std::size_t stressWidth);
    // The width of the stress column for all the lines: the longest pattern.
    static std::size_t StressWidth(const std::vector<ScannedLine>& lines);

private:
    struct WordShape {
        std::size_t syllables = 0;
        std::string stresses;
        bool guessed = false;
        Sounds sounds;  // for the end word's rhyme; empty when not known
    };
    WordShape Shape(const std::string& word);
    WordShape Said(const std::string& lowerCase);
    static WordShape ShapeOf(const Pronunciation& said);
    void LetterRhymes(std::vector<ScannedLine>& lines);

    Pronouncer& pronouncer_;
    std::unordered_map<std::string, WordShape> cache_;  // by the word in lower case
};

// The syllables of a word by its spelling alone: its groups of vowel
// letters (y among them after a consonant), a final silent "e" not counted
// ("stone"), but "-le" after a consonant is ("table"); at least one.
std::size_t SyllablesOfSpelling(std::string_view word);

// Whether a one-syllable word is one of the function words verse leaves
// unstressed: articles, prepositions, conjunctions, pronouns and the
// auxiliaries ("a", "the", "of", "to", "and", "in", "is", "his").
bool IsFunctionWord(std::string_view word);

}  // namespace sounds
