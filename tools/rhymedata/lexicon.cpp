#include "lexicon.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "casual_forms.h"
#include "inflection_analogy.h"
#include "letter_names.h"
#include "light_syllables.h"
#include "reduced_vowels.h"
#include "rhyme_key.h"

namespace rhymedata {
namespace {

void AddKey(std::vector<std::string>& keys, std::string key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
}

// Adds a key the word rhymes by, with the reading that gives it.
void AddRhyme(LexiconWord& word, const std::string& key, const std::string& phones) {
    if (key.empty() || std::find(word.rhymeKeys.begin(), word.rhymeKeys.end(), key) != word.rhymeKeys.end()) return;
    word.rhymeKeys.push_back(key);
    word.readings.push_back({key, phones});
}

// The phones with the secondary stress of their last vowel taken away: a
// light last syllable that gave way to the primary stress.
std::string WithLastVowelUnstressed(std::string phones) {
    const std::size_t mark = phones.find_last_of("012");
    if (mark != std::string::npos && phones[mark] == '2') phones[mark] = '0';
    return phones;
}

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string WithoutStress(std::string_view phones) { return JoinUnstressed(SplitPhones(phones), 0); }

// One spelling ending in the other, which begins with a consonant
// ("company", "accompany"; "side", "beside"), is an identical rhyme, not a
// true one: the sounds before the stressed vowel are the same. "axes" and
// "taxes" rhyme.
bool IdenticalRhymes(const std::string& a, const std::string& b) {
    std::string longer = LowerCase(a), shorter = LowerCase(b);
    if (longer.size() < shorter.size()) std::swap(longer, shorter);
    return !shorter.empty() && std::string_view("aeiou").find(shorter.front()) == std::string_view::npos &&
           longer.ends_with(shorter);
}

// A compound whose last part is a word of its own keeps that word's stress
// ("catfish", "cockpit", "anyhow"): the spelling splits into two common
// words of three letters or more whose pronunciations, one after the other,
// are the compound's, and the last word's own stress is the compound's last
// ("tomorrow" is not "to" and "morrow", stressed earlier; "shadow" is not
// "shad" and "ow", nor "cargo" "car" and "go").
class Compounds {
public:
    Compounds(const Vocabulary& vocabulary, const PronouncingDictionary& dictionary) : dictionary_(dictionary) {
        for (const VocabularyWord& entry : vocabulary)
            if (entry.level <= kLargestPartLevel) parts_.insert(LowerCase(entry.spelling));
    }

    bool Is(const std::string& spelling, std::string_view phones) const {
        const std::string lower = LowerCase(spelling);
        const std::string whole = WithoutStress(phones);
        const std::string finalKey = RhymeKey(phones);
        for (std::size_t split = kShortestPart; split + kShortestPart <= lower.size(); ++split) {
            std::string head = lower.substr(0, split);
            if (head.back() == '-') head.pop_back();
            const std::string tail = lower.substr(split);
            if (head.size() < kShortestPart || parts_.count(head) == 0 || parts_.count(tail) == 0) continue;
            const auto* heads = dictionary_.Find(head);
            const auto* tails = dictionary_.Find(tail);
            if (heads == nullptr || tails == nullptr) continue;
            for (const std::string& h : *heads)
                for (const std::string& t : *tails)
                    if (RhymeKey(t) == finalKey && WithoutStress(h) + " " + WithoutStress(t) == whole) return true;
        }
        return false;
    }

private:
    static constexpr std::size_t kShortestPart = 3;
    static constexpr int kLargestPartLevel = 35;
    const PronouncingDictionary& dictionary_;
    std::set<std::string, std::less<>> parts_;
};

bool HasStress(const std::string& phones) { return phones.find_first_of("12") != std::string::npos; }

// The pronunciations a word rhymes by. A weak form without stress ("can"
// K AH0 N beside K AE1 N) rhymes with nothing when the word has a stressed
// form. A word the dictionary gives first in a weak form ("a" AH0, "in"
// IH0 N) rhymes only by its stressed forms that keep the weak form's vowels
// ("in" IH1 N, not the letter name "a" EY1).
std::vector<std::string> RhymingPronunciations(const std::vector<std::string>& pronunciations) {
    if (std::none_of(pronunciations.begin(), pronunciations.end(), HasStress)) return pronunciations;
    const bool weakFirst = !HasStress(pronunciations.front());
    const std::string weak = WithoutStress(pronunciations.front());
    std::vector<std::string> strong;
    for (const std::string& phones : pronunciations)
        if (HasStress(phones) && (!weakFirst || WithoutStress(phones) == weak)) strong.push_back(phones);
    return strong;
}

// The keys each pronunciation of a word offers, and what the rules did to
// them on the way.
struct Readings {
    bool inDictionary = false;
    std::vector<std::string> plain;   // per pronunciation: from the last stressed vowel
    std::vector<std::string> light;   // per pronunciation: from the primary stress, or "" where not light
    std::vector<unsigned> merges;     // per pronunciation: the ear's merges (EarMerge) that made plain
    std::vector<bool> reduced;        // per pronunciation: an IY of plain heard as a schwa
    std::vector<std::string> raw;     // per pronunciation: the dictionary's own key
    std::vector<std::string> phones;  // per pronunciation
    // Its casual readings that keep the most of its sounds, which it rhymes
    // by only when alone: "didn't" by "didn'" (with "hidden"), not by
    // "din't" (with "print").
    std::vector<Reading> casual;
    bool compound = false;
    bool spelledOut = false;
    bool byTwin = false;  // a regional spelling the dictionary lacks, said as its American twin
    std::string said;     // its first pronunciation: how it is said where it rhymes by none
};

class ReadingRules {
public:
    ReadingRules(const Vocabulary& vocabulary, const PronouncingDictionary& dictionary)
        : dictionary_(dictionary),
          light_(dictionary),
          letters_(dictionary),
          reduced_(dictionary),
          compounds_(vocabulary, dictionary) {}

    Readings Of(const VocabularyWord& word) const {
        Readings r;
        const auto* pronunciations = dictionary_.Find(LowerCase(word.spelling));
        r.byTwin = pronunciations == nullptr && !word.twin.empty();
        if (r.byTwin) pronunciations = dictionary_.Find(word.twin);
        if (pronunciations == nullptr) return r;
        r.inDictionary = true;
        std::vector<std::string> readings = *pronunciations;
        r.spelledOut = letters_.DropSpelledOut(word.spelling, readings) > 0;
        r.said = readings.front();
        std::vector<std::string> rhyming = RhymingPronunciations(readings);
        r.casual = NearestCasualKeys(TakeCasualForms(rhyming));
        for (const std::string& phones : rhyming) {
            unsigned merges = 0;
            bool reduced = false;
            r.plain.push_back(Key(phones, false, &merges, &reduced));
            r.merges.push_back(merges);
            r.reduced.push_back(reduced);
            r.raw.push_back(RhymeKey(phones));
            r.phones.push_back(phones);
            std::string light;
            if (light_.FinalIsLight(phones)) {
                if (compounds_.Is(word.spelling, phones))
                    r.compound = true;
                else
                    light = Key(phones, true);
            }
            r.light.push_back(std::move(light));
        }
        return r;
    }

private:
    std::vector<Reading> NearestCasualKeys(const std::vector<std::string>& casual) const {
        std::size_t most = 0;
        for (const std::string& phones : casual) most = std::max(most, SplitPhones(phones).size());
        std::vector<Reading> nearest;
        for (const std::string& phones : casual)
            if (SplitPhones(phones).size() == most) nearest.push_back({Key(phones, false), phones});
        return nearest;
    }

    std::string Key(std::string_view phones, bool passFinalSecondary, unsigned* merges = nullptr,
                    bool* reduced = nullptr) const {
        const std::vector<std::string_view> parts = SplitPhones(phones);
        const std::size_t start = RhymeStart(parts, passFinalSecondary);
        const bool primary = start < parts.size() && StressOf(parts[start]) == '1';
        bool iy = false;
        std::string key = EarKey(reduced_.Reduce(JoinUnstressed(parts, start), iy), merges, primary);
        if (reduced != nullptr) *reduced = iy;
        return key;
    }

    const PronouncingDictionary& dictionary_;
    LightSyllables light_;
    LetterNames letters_;
    ReducedVowels reduced_;
    Compounds compounds_;
};

// The words that offer each key, by their place in the vocabulary.
using WordsOfKey = std::map<std::string, std::vector<std::size_t>, std::less<>>;

WordsOfKey GatherOfferedKeys(const std::vector<Readings>& readings) {
    WordsOfKey words;
    for (std::size_t w = 0; w < readings.size(); ++w) {
        std::vector<std::string> offered;
        for (std::size_t i = 0; i < readings[w].plain.size(); ++i) {
            AddKey(offered, readings[w].plain[i]);
            AddKey(offered, readings[w].light[i]);
        }
        for (const std::string& key : offered) words[key].push_back(w);
    }
    return words;
}

// What choosing a word's keys did, for the report.
struct KeyChoice {
    bool movedToPrimary = false;  // a light last syllable gave way to the primary stress
    bool keptLight = false;       // ... or would have, but the word would have had no true rhyme there
    bool casualKept = false;      // rhymes with nothing by its full readings: its casual ones kept, weakly
    bool casualLeftOut = false;   // its casual readings left out
};

class KeyChooser {
public:
    KeyChooser(const Vocabulary& vocabulary, const std::vector<Readings>& readings)
        : vocabulary_(vocabulary), readings_(readings), offered_(GatherOfferedKeys(readings)) {}

    KeyChoice Choose(std::size_t w, LexiconWord& word) const {
        KeyChoice choice;
        const Readings& r = readings_[w];
        std::vector<std::string> full;
        for (std::size_t i = 0; i < r.plain.size(); ++i) {
            if (!r.light[i].empty() && HasTrueRhyme(w, r.light[i])) {
                AddRhyme(word, r.light[i], WithLastVowelUnstressed(r.phones[i]));
                AddKey(full, r.light[i]);
                choice.movedToPrimary = true;
                continue;
            }
            AddRhyme(word, r.plain[i], r.phones[i]);
            if (r.light[i].empty()) {
                AddKey(full, r.plain[i]);
            } else {
                AddKey(word.weakKeys, r.plain[i]);
                choice.keptLight = true;
            }
        }
        // A word that rhymes with no other word by its full readings rhymes by
        // its casual ones, weakly ("wanting" with "conning").
        if (!r.casual.empty()) {
            const bool alone = std::none_of(word.rhymeKeys.begin(), word.rhymeKeys.end(),
                                            [&](const std::string& key) { return WordsOf(key) >= 2; });
            if (alone) {
                for (const Reading& casual : r.casual)
                    AddRhyme(word, casual.key, casual.phones), AddKey(word.weakKeys, casual.key);
                choice.casualKept = true;
            } else {
                choice.casualLeftOut = true;
            }
        }
        std::erase_if(word.weakKeys, [&](const std::string& key) { return Holds(full, key); });
        choice.keptLight = choice.keptLight && !choice.movedToPrimary;
        // A word said only in a weak form that rhymes with nothing ("and"
        // AH0 N D) is still said so, for the meter of a line.
        if (word.readings.empty() && !r.said.empty()) word.readings.push_back({"", r.said});
        return choice;
    }

    std::size_t WordsOf(const std::string& key) const {
        const auto it = offered_.find(key);
        return it == offered_.end() ? 0 : it->second.size();
    }

private:
    // Another word offers the key and is no identical rhyme of word w: a
    // key shared only with "accompany" leaves "company" without a rhyme.
    bool HasTrueRhyme(std::size_t w, const std::string& key) const {
        const auto it = offered_.find(key);
        return it != offered_.end() && std::any_of(it->second.begin(), it->second.end(), [&](std::size_t other) {
                   return other != w && !IdenticalRhymes(vocabulary_[w].spelling, vocabulary_[other].spelling);
               });
    }

    const Vocabulary& vocabulary_;
    const std::vector<Readings>& readings_;
    WordsOfKey offered_;
};

// The report's counts of the rules of the ear.
EarRuleCounts CountEarRules(const std::vector<Readings>& readings, const std::vector<KeyChoice>& choices,
                            const std::vector<LexiconWord>& words, const KeyChooser& keys) {
    EarRuleCounts counts;
    std::map<std::string, std::set<std::string>> keysHeardAlike;  // ear key -> the dictionary's keys
    for (const Readings& r : readings)
        for (std::size_t i = 0; i < r.plain.size(); ++i) keysHeardAlike[r.plain[i]].insert(r.raw[i]);
    for (std::size_t w = 0; w < readings.size(); ++w) {
        const Readings& r = readings[w];
        const KeyChoice& c = choices[w];
        counts.lightFinal += c.movedToPrimary;
        counts.lightFinalKept += c.keptLight;
        counts.compounds += r.compound;
        counts.casualKept += c.casualKept;
        counts.casualForms += c.casualLeftOut;
        counts.spelledOut += r.spelledOut;
        bool merged = false, reduced = false;
        unsigned merges = 0;
        for (std::size_t i = 0; i < r.plain.size(); ++i) {
            merged = merged || keysHeardAlike[r.plain[i]].size() > 1;
            if (!Holds(words[w].rhymeKeys, r.plain[i]) || keys.WordsOf(r.plain[i]) < 2) continue;
            merges |= r.merges[i];
            reduced = reduced || r.reduced[i];
        }
        counts.merged += merged;
        counts.clothVowel += (merges & kClothVowel) != 0;
        counts.glideSchwa += (merges & kGlideSchwa) != 0;
        counts.intrusiveT += (merges & kIntrusiveT) != 0;
        counts.reducedIY += reduced;
    }
    return counts;
}

// The phones of an inflection: the stem's reading it goes with, then what
// the suffix adds, unstressed. The lexicon's words stand in the order of
// the vocabulary, by their spelling in lower case.
std::string StemPhones(const Lexicon& lexicon, const sounds::InflectionGuess& guess) {
    const auto stem = std::lower_bound(
        lexicon.words.begin(), lexicon.words.end(), guess.stem,
        [](const LexiconWord& w, const std::string& s) { return sounds::CompareLowerCase(w.spelling, s) < 0; });
    if (stem == lexicon.words.end() || sounds::CompareLowerCase(stem->spelling, guess.stem) != 0) return {};
    for (const Reading& reading : stem->readings) {
        if (reading.key != guess.stemKey || reading.phones.empty()) continue;
        std::string phones = reading.phones;
        for (std::string_view added : SplitPhones(guess.addition)) {
            phones += ' ';
            phones += added;
            if (std::string_view("AEIOU").find(added.front()) != std::string_view::npos) phones += '0';
        }
        return phones;
    }
    return {};
}

// Pronounces the words the dictionary lacks: from their stem where they are
// an inflection of a known word, else from the words ending the same way.
void PronounceByAnalogy(const std::vector<Readings>& readings, const sounds::AnalogyRule& rule, Lexicon& lexicon) {
    std::vector<sounds::KnownRhymes> known;
    std::vector<std::pair<std::string, std::string>> evidence;
    for (const LexiconWord& word : lexicon.words) {
        if (word.rhymeKeys.empty()) continue;
        known.push_back({word.spelling, word.rhymeKeys, word.weakKeys});
        evidence.emplace_back(word.spelling, word.rhymeKeys.front());
    }
    const sounds::InflectionAnalogy inflection(known);
    const sounds::SpellingAnalogy analogy(std::move(evidence), rule);
    for (std::size_t w = 0; w < lexicon.words.size(); ++w) {
        LexiconWord& word = lexicon.words[w];
        if (readings[w].inDictionary) continue;
        const sounds::InflectionGuess byStem = inflection.Guess(word.spelling);
        std::string key = byStem.rhymeKey;
        std::string phones;
        if (!key.empty()) {
            phones = StemPhones(lexicon, byStem);
            ++lexicon.byInflection;
            const std::string byEnding = analogy.Guess(word.spelling).rhymeKey;
            if (!byEnding.empty() && byEnding != key) ++lexicon.stemOverEnding;
            if (byStem.weak) word.weakKeys.push_back(key), ++lexicon.weakByStem;
        } else {
            key = analogy.Guess(word.spelling).rhymeKey;
            if (key.empty()) {
                ++lexicon.unknown;
                continue;
            }
            ++lexicon.byEnding;
        }
        word.byAnalogy = true;
        word.readings.push_back({key, phones});
        word.rhymeKeys.push_back(std::move(key));
    }
}

}  // namespace

Lexicon BuildLexicon(const Vocabulary& vocabulary, const std::vector<Commonness>& commonness,
                     const PronouncingDictionary& dictionary, const sounds::AnalogyRule& rule) {
    const ReadingRules rules(vocabulary, dictionary);
    std::vector<Readings> readings;
    readings.reserve(vocabulary.size());
    for (const VocabularyWord& word : vocabulary) readings.push_back(rules.Of(word));

    Lexicon lexicon;
    const KeyChooser keys(vocabulary, readings);
    std::vector<KeyChoice> choices;
    choices.reserve(vocabulary.size());
    for (std::size_t w = 0; w < vocabulary.size(); ++w) {
        const VocabularyWord& entry = vocabulary[w];
        LexiconWord word{entry.spelling, entry.level, false, {}, {}, commonness[w]};
        word.name = entry.name;
        word.regional = !entry.twin.empty();
        choices.push_back(keys.Choose(w, word));
        lexicon.pronounced += !word.rhymeKeys.empty();
        lexicon.regional += readings[w].byTwin;
        lexicon.words.push_back(std::move(word));
    }
    lexicon.ear = CountEarRules(readings, choices, lexicon.words, keys);

    PronounceByAnalogy(readings, rule, lexicon);
    std::erase_if(lexicon.words, [](const LexiconWord& w) { return w.readings.empty(); });
    return lexicon;
}

}  // namespace rhymedata
