#include "inflection_analogy.h"

#include <algorithm>

#include "letter_case.h"

namespace sounds {
namespace {

// "s" before "es": "marquees" is "marquee" + "s", not "marque" + "es".
constexpr const char* kSuffixes[] = {"ness", "ing", "ers", "est", "s", "es", "ed", "er", "ly", "d"};
constexpr std::size_t kFewestPairs = 3;
constexpr double kSmallestShare = 0.9;

bool IsVowelLetter(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }
bool IsConsonant(char c) { return c >= 'a' && c <= 'z' && !IsVowelLetter(c); }

// A base ending in one vowel letter and one consonant ("pol", "kit", "lac")
// most often lost the silent "e" of its stem ("pole", "kite", "lace").
bool LostASilentE(const std::string& base) {
    const std::size_t n = base.size();
    return n >= 2 && IsConsonant(base[n - 1]) && IsVowelLetter(base[n - 2]) && (n == 2 || !IsVowelLetter(base[n - 3]));
}

std::size_t VowelsOf(std::string_view key) {
    std::size_t vowels = 0;
    for (std::size_t i = 0; i < key.size(); ++i)
        if ((i == 0 || key[i - 1] == ' ') && std::string_view("AEIOU").find(key[i]) != std::string_view::npos) ++vowels;
    return vowels;
}

// The reading of the stem that an inflection goes with: its main one, but
// for "-ing" and "-ed" the verb's, which of a noun and verb spelled alike
// is stressed later ("recording" is "reCORD", not "REcord"): the full key
// with the fewest vowels.
std::string_view StemKey(const KnownRhymes& stem, std::string_view suffix) {
    std::string_view key = stem.keys.front();
    if (suffix != "ing" && suffix != "ed" && suffix != "d") return key;
    for (const std::string& other : stem.keys) {
        const bool weak = std::find(stem.weakKeys.begin(), stem.weakKeys.end(), other) != stem.weakKeys.end();
        if (!weak && VowelsOf(other) < VowelsOf(key)) key = other;
    }
    return key;
}

std::string LastPhone(std::string_view key) {
    const auto space = key.rfind(' ');
    return std::string(space == std::string_view::npos ? key : key.substr(space + 1));
}

}  // namespace

std::vector<std::string> InflectionAnalogy::Stems(std::string_view form, std::string_view suffix) {
    std::vector<std::string> stems;
    if (form.size() < suffix.size() + 2 || form.substr(form.size() - suffix.size()) != suffix) return stems;
    const std::string base(form.substr(0, form.size() - suffix.size()));
    const bool withE = suffix != "s";
    if (withE && LostASilentE(base)) stems.push_back(base + "e");
    stems.push_back(base);
    if (withE && !LostASilentE(base)) stems.push_back(base + "e");
    const char last = base.back();
    if (base.size() >= 3 && last == base[base.size() - 2] && IsConsonant(last))
        stems.push_back(base.substr(0, base.size() - 1));
    if (last == 'i' && suffix != "ing") stems.push_back(base.substr(0, base.size() - 1) + "y");
    return stems;
}

bool InflectionAnalogy::FindStem(const std::string& form, std::string_view suffix, Stem& stem) const {
    for (const std::string& spelling : Stems(form, suffix)) {
        const auto it = known_.find(spelling);
        if (it == known_.end()) continue;
        const KnownRhymes& known = it->second;
        stem.spelling = spelling;
        stem.key = StemKey(known, suffix);
        stem.weak = std::find(known.weakKeys.begin(), known.weakKeys.end(), stem.key) != known.weakKeys.end();
        return true;
    }
    return false;
}

InflectionAnalogy::InflectionAnalogy(const std::vector<KnownRhymes>& known) {
    for (const KnownRhymes& word : known)
        if (!word.keys.empty()) known_.emplace(LowerCase(word.spelling), word);
    for (const KnownRhymes& word : known) {
        if (word.keys.empty()) continue;
        const std::string form = LowerCase(word.spelling);
        const std::string& key = word.keys.front();
        for (const char* suffix : kSuffixes) {
            Stem stem;
            if (!FindStem(form, suffix, stem)) continue;
            Additions& additions = patterns_[{suffix, LastPhone(stem.key)}];
            // A form whose rhyme does not begin with the stem's moved the
            // stress; it counts against every addition.
            const bool keeps = key.size() > stem.key.size() && key.compare(0, stem.key.size(), stem.key) == 0 &&
                               key[stem.key.size()] == ' ';
            ++additions[keeps ? key.substr(stem.key.size() + 1) : std::string()];
        }
    }
}

InflectionGuess InflectionAnalogy::Guess(std::string_view spelling) const {
    const std::string form = LowerCase(spelling);
    const char* suffix = nullptr;
    Stem stem;
    for (const char* s : kSuffixes) {
        if (FindStem(form, s, stem)) {
            suffix = s;
            break;
        }
    }
    if (suffix == nullptr) return {};
    const auto pattern = patterns_.find({suffix, LastPhone(stem.key)});
    if (pattern == patterns_.end()) return {};
    std::size_t total = 0, best = 0;
    std::string addition;
    for (const auto& [added, count] : pattern->second) {
        total += count;
        if (count > best) best = count, addition = added;
    }
    if (addition.empty() || total < kFewestPairs ||
        static_cast<double>(best) < kSmallestShare * static_cast<double>(total))
        return {};
    return {stem.key + " " + addition, stem.weak, stem.spelling, stem.key, addition};
}

}  // namespace sounds
