/*
 * Scans a poem: Scan splits the text into lines and words, adds up the syllables and stress marks
 * of the words, then has LetterRhymes give out the scheme's letters by the end words. Word shapes
 * come from Shape, which caches them by lower-case spelling and asks Said. Said tries the file,
 * possessive and elided forms, hyphenated parts and lastly the analogies, calling Shape again for
 * the smaller words. A shape with no syllables means that nothing told them, and Shape then counts
 * them from the spelling. Row and StressWidth lay the result out as text.
 */
#include "scansion.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "letter_case.h"
#include "near_rhyme.h"

namespace sounds {
namespace {

// End words this near count as a near rhyme in a scheme: nearer than the
// near rhymes offered for a word, so that only what a reader hears as
// answering lines shares a letter.
constexpr double kSchemeNearLimit = 1.0;
// Longer stress patterns overflow the column in their own row only.
constexpr std::size_t kWidestStressColumn = 24;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The ASCII letters of the accented Latin-1 letter that starts at text[at]
// in UTF-8, and its length; nullptr for anything else.
const char* FoldedLetter(std::string_view text, std::size_t at, std::size_t& length) {
    // Indexed by the second byte less 0x80: é is C3 A9, slot 41, "e". A nullptr slot counts as no
    // letter and so ends a word.
    static const char* const kFold[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C",     "E", "E", "E", "E", "I", "I", "I",     "I",
        "D", "N", "O", "O", "O", "O", "O",  nullptr, "O", "U", "U", "U", "U", "Y", nullptr, "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",     "i",
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y",
    };
    if (at + 1 >= text.size()) return nullptr;
    const auto lead = static_cast<unsigned char>(text[at]), next = static_cast<unsigned char>(text[at + 1]);
    if (lead != 0xC3 || (next & 0xC0) != 0x80) return nullptr;
    length = 2;
    return kFold[next - 0x80];
}

// The words of a line: runs of letters with the apostrophes and hyphens
// between them ("summer's", "well-known"), accented letters folded to ASCII.
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    const auto letterAt = [&](std::size_t at, std::string& into, std::size_t& length) {
        if (at < line.size() && IsAsciiLetter(line[at])) {
            into += line[at];
            length = 1;
            return true;
        }
        const char* folded = FoldedLetter(line, at, length);
        if (folded == nullptr) return false;
        into += folded;
        return true;
    };
    for (std::size_t at = 0; at < line.size();) {
        std::size_t length = 0;
        if (letterAt(at, word, length)) {
            at += length;
            continue;
        }
        std::string after;
        // A mark joins when a word is under way and a letter follows at once, so "'tis" gives
        // "tis" and "well--known" gives two words. length is that letter's, hence the 1 added for
        // the mark.
        if (!word.empty() && (line[at] == '\'' || line[at] == '-') && letterAt(at + 1, after, length)) {
            word += line[at];
            word += after;
            at += 1 + length;
            continue;
        }
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
        ++at;
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

char MarkOf(uint8_t stress) {
    return stress == kPrimaryStress ? kStressedMark : stress == kSecondaryStress ? kSecondaryMark : kUnstressedMark;
}

// The letters of rhyme n, counted from 0: 0 is A, 25 is Z, 26 is AA, 27 is AB. Taking one from n
// after the division is what makes 26 AA and not BA: 26 % 26 gives A, 26 / 26 is 1, lessened to 0,
// which puts another A in front.
std::string LettersOf(std::size_t n) {
    std::string letters;
    do {
        letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
        n = n / 26;
    } while (n-- > 0);
    return letters;
}

// The views point into text. A line end closes a line and does not open one, so "a\n" is one line
// and "a\n\n" two, the second empty.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r') continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::size_t SyllablesOfSpelling(std::string_view spelling) {
    const std::string word = LowerCase(spelling);
    // A y counts when the letter before it is no vowel: in "happy" it does, in "yes" and "they" it
    // does not.
    const auto isVowel = [&](std::size_t i) {
        const char c = word[i];
        if (std::string_view("aeiou").find(c) != std::string_view::npos) return true;
        return c == 'y' && i > 0 && std::string_view("aeiouy").find(word[i - 1]) == std::string_view::npos;
    };
    std::size_t groups = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (isVowel(i) && (i == 0 || !isVowel(i - 1))) ++groups;
    // The e that may be silent: the last letter ("stone"), or the one before
    // a final s or d ("toves", "raked").
    std::size_t e = word.size();
    if (word.ends_with('e'))
        e = word.size() - 1;
    else if (word.ends_with("es") || word.ends_with("ed"))
        e = word.size() - 2;
    // An e after a consonant is silent, unless that consonant is an l with another before it:
    // "stone" drops from 2 groups to 1, "table" keeps its 2. In "tree" the e follows a vowel and
    // is already part of that group. e >= 2 also keeps the look at e - 2 inside the word.
    bool silentE = e < word.size() && e >= 2 && !isVowel(e - 1) && !(word[e - 1] == 'l' && !isVowel(e - 2));
    // Unless the sounds before the ending need it said: "horses", "places",
    // "wishes", "faded".
    if (silentE && e + 2 == word.size()) {
        // Here the word ends in "es" or "ed": "horses" leaves the stem "hors" and keeps its 2
        // groups, "toves" leaves "tov" and falls to 1.
        const std::string_view stem = std::string_view(word).substr(0, e);
        const auto endsWithAny = [&](std::initializer_list<std::string_view> ends) {
            return std::any_of(ends.begin(), ends.end(), [&](std::string_view end) { return stem.ends_with(end); });
        };
        silentE = word.back() == 's' ? !endsWithAny({"s", "z", "x", "c", "g", "ch", "sh"}) : !endsWithAny({"t", "d"});
    }
    // In "the" the e passes as silent, yet it is the word's one group and must stay.
    if (silentE && groups > 1) --groups;
    return std::max<std::size_t>(groups, 1);
}

bool IsFunctionWord(std::string_view word) {
    static constexpr std::string_view kWords[] = {
        "a",    "am",  "an",   "and",   "are",  "as",   "at",    "be",   "but",    "by",    "can",
        "did",  "do",  "does", "for",   "from", "had",  "has",   "have", "he",     "her",   "him",
        "his",  "i",   "if",   "in",    "is",   "it",   "its",   "may",  "me",     "might", "must",
        "my",   "nor", "of",   "on",    "or",   "our",  "shall", "she",  "should", "so",    "than",
        "that", "the", "thee", "their", "them", "then", "they",  "thou", "thy",    "to",    "up",
        "us",   "was", "we",   "were",  "what", "when", "which", "who",  "will",   "with",  "would",
    };
    const std::string lower = LowerCase(word);
    return std::find(std::begin(kWords), std::end(kWords), lower) != std::end(kWords);
}

Scansion::Scansion(Pronouncer& pronouncer) : pronouncer_(pronouncer) {}

Scansion::WordShape Scansion::ShapeOf(const Pronunciation& said) {
    WordShape shape;
    shape.sounds = said.sounds;
    // The sounds are kept for the end rhyme, but syllables stays 0 to tell Shape that the word's
    // vowels are not all known.
    if (said.rhymeOnly || VowelCount(said.sounds) == 0) return shape;
    for (const Sound& sound : said.sounds)
        if (IsVowel(sound)) shape.stresses += MarkOf(sound.stress);
    shape.syllables = shape.stresses.size();
    shape.guessed = said.source != Source::Lexicon;
    return shape;
}

Scansion::WordShape Scansion::Shape(const std::string& word) {
    const std::string key = LowerCase(word);
    if (const auto known = cache_.find(key); known != cache_.end()) return known->second;
    // Said may call Shape for parts of the word and so grow cache_, which can invalidate
    // iterators; none is held across this call.
    WordShape shape = Said(key);
    if (shape.syllables == 0) {
        // Nothing says its vowels (only its rhyme is known, or nothing): its
        // spelling gives its syllables, the first stressed.
        shape.syllables = SyllablesOfSpelling(key);
        shape.stresses = std::string(1, kStressedMark) + std::string(shape.syllables - 1, kUnstressedMark);
        shape.guessed = true;
    }
    // Changes the mark alone: the sounds keep their stress, so a line ending in such a word is
    // rhymed as usual.
    if (shape.syllables == 1 && IsFunctionWord(key)) shape.stresses = std::string(1, kUnstressedMark);
    cache_.emplace(key, shape);
    return shape;
}

Scansion::WordShape Scansion::Said(const std::string& key) {
    if (const auto known = pronouncer_.Known(key)) return ShapeOf(*known);
    // A possessive is its word and an S; verse's "dimm'd" and "ow'st" are
    // "dimmed" and "owest" said with a syllable less.
    if (key.size() > 2 && key.ends_with("'s")) {
        WordShape base = Shape(key.substr(0, key.size() - 2));
        if (!base.sounds.empty()) base.sounds.push_back({Phone::Z, kNoStress});
        return base;
    }
    // "ow'st" looks up "owest"; if that has the marks "/x", the single vowel group of "ow'st" cuts
    // them to "/". At least two characters must stand before the elided ending.
    for (const auto& [elided, full] : {std::pair{"'d", "ed"}, std::pair{"'st", "est"}}) {
        if (key.size() <= std::string_view(elided).size() + 1 || !key.ends_with(elided)) continue;
        const std::string stem = key.substr(0, key.size() - std::string_view(elided).size());
        if (const auto known = pronouncer_.Known(stem + full)) {
            WordShape shape = ShapeOf(*known);
            const std::size_t heard = SyllablesOfSpelling(key);
            if (shape.syllables > heard) shape.syllables = heard, shape.stresses.resize(heard);
            shape.guessed = shape.guessed || shape.syllables == 0;
            return shape;
        }
    }
    // A hyphenated word the lexicon lacks is its parts.
    if (key.find('-') != std::string::npos) {
        WordShape shape;
        // After the last part start is key.size() + 1, which ends the loop. Parts go through
        // Shape, so a function word among them is unstressed: "man-of-war" comes to "/x/" when its
        // outer words are stressed.
        for (std::size_t start = 0; start <= key.size();) {
            const std::size_t end = std::min(key.find('-', start), key.size());
            const WordShape part = Shape(key.substr(start, end - start));
            shape.syllables += part.syllables;
            shape.stresses += part.stresses;
            shape.guessed = shape.guessed || part.guessed;
            shape.sounds = part.sounds;  // the rhyme is the last part's
            start = end + 1;
        }
        return shape;
    }
    // Left to the end, because for a word the file lacks it may go through the whole file to learn
    // the analogies.
    const std::optional<Pronunciation> said = pronouncer_.Pronounce(key);
    WordShape shape = said ? ShapeOf(*said) : WordShape{};
    shape.guessed = true;
    return shape;
}

void Scansion::LetterRhymes(std::vector<ScannedLine>& lines) {
    std::vector<Sounds> endSounds(lines.size());
    std::size_t letters = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ScannedLine& line = lines[i];
        if (line.blank) continue;
        endSounds[i] = Shape(line.endWord).sounds;
        std::optional<std::size_t> perfect, near;
        double nearest = kSchemeNearLimit;
        // Earlier lines are tried from the top. The same word or a score of 0 ends the search;
        // otherwise the lowest score within kSchemeNearLimit wins and, among equals, the earliest
        // line. With scores 0.8, 0.5 and 0.5, the second line's letters are taken.
        for (std::size_t j = 0; j < i && !perfect; ++j) {
            if (lines[j].blank) continue;
            // Spelling is compared before sounds, so a repeated end word shares its letters even
            // when its sounds are not known.
            if (CompareLowerCase(lines[j].endWord, line.endWord) == 0) {
                perfect = j;
                break;
            }
            if (endSounds[i].empty() || endSounds[j].empty()) continue;
            const std::optional<double> score = NearRhymeScore(endSounds[i], endSounds[j]);
            if (!score) continue;
            if (*score == 0)
                perfect = j;
            else if (*score <= nearest && (!near || *score < nearest))
                near = j, nearest = *score;
        }
        if (perfect) {
            line.rhyme = lines[*perfect].rhyme;
        } else if (near) {
            line.rhyme = lines[*near].rhyme;
            line.nearRhyme = true;
        } else {
            // The counter moves here alone, so lines that share letters leave no gap in the
            // scheme.
            line.rhyme = LettersOf(letters++);
        }
    }
}

std::vector<ScannedLine> Scansion::Scan(std::string_view text) {
    std::vector<ScannedLine> lines;
    for (std::string_view row : LinesOf(text)) {
        ScannedLine line;
        // A view into the caller's text, which must outlive the lines returned.
        line.text = row;
        for (const std::string& word : WordsOf(row)) {
            const WordShape shape = Shape(word);
            line.syllables += shape.syllables;
            line.stresses += shape.stresses;
            line.guessed = line.guessed || shape.guessed;
            line.endWord = word;
            line.blank = false;
        }
        lines.push_back(std::move(line));
    }
    LetterRhymes(lines);
    return lines;
}

std::size_t Scansion::StressWidth(const std::vector<ScannedLine>& lines) {
    std::size_t width = 0;
    for (const ScannedLine& line : lines) width = std::max(width, line.stresses.size());
    return std::min(width, kWidestStressColumn);
}

std::string Scansion::Row(const ScannedLine& line, std::size_t stressWidth) {
    // A line with no word but more than blanks (punctuation, letters of
    // other scripts) shows as it stands, after empty columns.
    if (line.blank && line.text.find_first_not_of(" \t\v\f") == std::string_view::npos) return {};
    // With a stress width of 10, ten syllables in rhyme A give " 10  A   x/x/x/x/x/  " and then
    // the line. The line's text starts after 11 columns plus the stress width, unless a field
    // overflows its own.
    std::string count = line.blank ? std::string() : std::to_string(line.syllables);
    std::string row(count.size() < 3 ? 3 - count.size() : 0, ' ');
    row += count;
    row += line.guessed ? '?' : ' ';
    row += ' ';
    std::string rhyme = line.rhyme + (line.nearRhyme ? "~" : "");
    rhyme.resize(std::max<std::size_t>(rhyme.size(), 3), ' ');
    row += rhyme;
    row += ' ';
    std::string stresses = line.stresses;
    if (stresses.size() < stressWidth) stresses.resize(stressWidth, ' ');
    row += stresses;
    row += "  ";
    row += line.text;
    return row;
}

}  // namespace sounds
