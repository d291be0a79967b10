/*
 * Merges word lists, split by kind and level, into one sorted vocabulary with a single spelling
 * per word. Each line passes through CleanSpelling, which folds accents and rejects unwanted
 * forms. The survivors are gathered in a map keyed by lower-case form, where each list holding a
 * word adds to that word's record. Spelling, name and regional flags are settled only after the
 * last file, since a later list can still change them.
 */
#include "word_lists.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "text.h"

namespace rhymedata {
namespace {

// ASCII letters for the accented letters of Latin-1 (U+00C0 to U+00FF), or
// nullptr for those that have none.
const char* FoldLatin1(unsigned code) {
    // Indexed by the code minus 0xC0: U+00E9 gives slot 41, "e". Some entries are two letters
    // long, so folding can lengthen a word.
    static const char* const kFold[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C",     "E", "E", "E", "E", "I", "I", "I",     "I",
        "D", "N", "O", "O", "O", "O", "O",  nullptr, "O", "U", "U", "U", "U", "Y", nullptr, "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",     "i",
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y",
    };
    return code >= 0xC0 && code <= 0xFF ? kFold[code - 0xC0] : nullptr;
}

// Plain range tests do not depend on the locale and accept negative char values, which
// std::isupper does not.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }

enum class ListKind { Words, Capitalised, Names, Regional };

struct ListFile {
    const char* stem;
    ListKind kind;
};

// The order of the rows does not affect the vocabulary, because ReadVocabulary merges their words
// in ways that do not depend on order.
constexpr ListFile kListFiles[] = {
    {"english-words", ListKind::Words},         {"american-words", ListKind::Words},
    {"english-contractions", ListKind::Words},  {"english-upper", ListKind::Capitalised},
    {"american-upper", ListKind::Capitalised},  {"english-proper-names", ListKind::Names},
    {"american-proper-names", ListKind::Names}, {"british-words", ListKind::Regional},
    {"british_z-words", ListKind::Regional},    {"canadian-words", ListKind::Regional},
    {"australian-words", ListKind::Regional},
};

}  // namespace

// A capital anywhere counts, not just at the front.
bool IsCapitalised(std::string_view spelling) { return std::any_of(spelling.begin(), spelling.end(), IsUpper); }

// The level matters as well as the flag: a word marked as a name at level 35 is not treated as one
// here, but at level 50 it is.
bool IsName(const VocabularyWord& word) { return word.name && word.level >= 50; }

std::string CleanSpelling(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    std::string word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80) {
            word += line[i];
            continue;
        }
        // Letters of Latin-1 fold to ASCII; anything else has no code.
        const Utf8Char c = DecodeUtf8(line.substr(i));
        const char* folded = c.status == Utf8Status::Char ? FoldLatin1(c.ch) : nullptr;
        if (folded == nullptr) return {};
        word += folded;
        // The loop's own ++i steps over the last byte of the character.
        i += c.len - 1;
    }
    // The length is measured after folding, so an accented letter counts as its ASCII replacement
    // and not as its UTF-8 bytes.
    if (word.empty() || word.size() > static_cast<std::size_t>(kLongestWord)) return {};
    if (!IsLetter(word.front()) || !IsLetter(word.back())) return {};
    if (word.size() > 2 && word.compare(word.size() - 2, 2, "'s") == 0) return {};
    int letters = 0, capitals = 0;
    for (char c : word) {
        if (IsLetter(c))
            ++letters;
        else if (c != '\'' && c != '-')
            return {};
        if (IsUpper(c)) ++capitals;
    }
    // Both ends are letters by now, so a single letter means a one-character word.
    if (letters == 1 && word != "a" && word != "I") return {};
    if (capitals > 1 && capitals == letters) return {};                      // CIA, NATO: abbreviations
    if (capitals > 0 && word.size() == 2) return {};                         // Ca, Fe, Mt: symbols and abbreviations
    // Counting y as a vowel keeps words such as "rhythm".
    if (word.find_first_of("aeiouyAEIOUY") == std::string::npos) return {};  // Mr, Wm, hmm
    return word;
}

bool ReadVocabulary(const std::filesystem::path& dir, int maxLevel, Vocabulary& vocabulary, std::string& error) {
    struct Seen {
        std::string lowerForm;    // the spelling from a list of common words, if any
        std::string capitalForm;  // the first capitalised spelling in sorted order
        int level = 1000;
        bool inNames = false;
        bool onlyRegional = true;
    };
    std::map<std::string, Seen> seen;

    // Absent files are skipped below, so without this check a wrong folder would give an empty
    // vocabulary and report success.
    if (!std::filesystem::exists(dir / "english-words.10")) {
        error = "no SCOWL word lists in " + dir.string() + " (english-words.10 is missing)";
        return false;
    }
    for (int level : kWordLevels) {
        // Stopping here, not skipping, relies on kWordLevels being in ascending order.
        if (level > maxLevel) break;
        for (const ListFile& list : kListFiles) {
            const auto path = dir / (std::string(list.stem) + "." + std::to_string(level));
            std::ifstream in(path);
            if (!in) continue;
            std::string line;
            while (std::getline(in, line)) {
                std::string word = CleanSpelling(line);
                if (word.empty()) continue;
                Seen& entry = seen[LowerCase(word)];
                entry.level = std::min(entry.level, level);
                entry.inNames = entry.inNames || list.kind == ListKind::Names;
                // One list of another kind clears this for good: "colour" in the British and
                // Canadian lists stays regional, while "among" in the British and English ones
                // does not.
                entry.onlyRegional = entry.onlyRegional && list.kind == ListKind::Regional;
                const bool capitalised =
                    list.kind == ListKind::Capitalised || list.kind == ListKind::Names || IsCapitalised(word);
                // A word without capitals equals its map key, so a repeated assignment changes
                // nothing. Among capitalised forms the smallest in byte order wins, whichever file
                // came first.
                if (!capitalised)
                    entry.lowerForm = word;
                else if (entry.capitalForm.empty() || word < entry.capitalForm)
                    entry.capitalForm = word;
            }
            // Reaching the end of a file sets eofbit and failbit but not badbit, so this catches
            // only real read errors.
            if (in.bad()) {
                error = "cannot read " + path.string();
                return false;
            }
        }
    }
    // Both failure returns come before this line, so a failed call leaves the caller's vocabulary
    // as it was.
    vocabulary.clear();
    vocabulary.reserve(seen.size());
    // The map yields its keys in sorted order, so the vocabulary is ordered by lower-case form,
    // whatever capitals the chosen spellings have.
    for (auto& [lower, entry] : seen) {
        VocabularyWord word;
        word.spelling = entry.lowerForm.empty() ? entry.capitalForm : entry.lowerForm;
        word.level = entry.level;
        word.name = entry.inNames && entry.lowerForm.empty();
        word.regional = entry.onlyRegional;
        vocabulary.push_back(std::move(word));
    }
    return true;
}

}  // namespace rhymedata
