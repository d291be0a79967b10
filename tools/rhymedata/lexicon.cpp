#include "lexicon.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "casual_forms.h"
#include "inflection_analogy.h"
#include "letter_names.h"
#include "light_syllables.h"
#include "rhyme_key.h"

namespace rhymedata {
namespace {

void AddKey(std::vector<std::string>& keys, std::string key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
}

std::string WithoutStress(std::string_view phones) { return JoinUnstressed(SplitPhones(phones), 0); }

// A compound whose last part is a word of its own keeps that word's stress
// ("catfish", "cockpit", "anyhow"): the spelling splits into two known
// words whose pronunciations, one after the other, are the compound's, and
// the last word's own stress is the compound's last ("tomorrow" is not
// "to" and "morrow", stressed earlier).
bool IsCompound(const std::string& spelling, std::string_view phones, const std::unordered_set<std::string>& known,
                const PronouncingDictionary& dictionary) {
    const std::string lower = LowerCase(spelling);
    const std::string whole = WithoutStress(phones);
    const std::string finalKey = RhymeKey(phones);
    for (std::size_t split = 2; split + 2 <= lower.size(); ++split) {
        std::string head = lower.substr(0, split);
        if (head.back() == '-') head.pop_back();
        const std::string tail = lower.substr(split);
        if (known.count(head) == 0 || known.count(tail) == 0) continue;
        const auto* heads = dictionary.Find(head);
        const auto* tails = dictionary.Find(tail);
        if (heads == nullptr || tails == nullptr) continue;
        for (const std::string& h : *heads)
            for (const std::string& t : *tails)
                if (RhymeKey(t) == finalKey && WithoutStress(h) + " " + WithoutStress(t) == whole) return true;
    }
    return false;
}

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

// The keys each pronunciation of a word offers.
struct Pronounced {
    bool inDictionary = false;
    std::vector<std::string> plain;   // per pronunciation: from the last stressed vowel
    std::vector<std::string> light;   // per pronunciation: from the primary stress, or "" where not light
    std::vector<std::string> casual;  // the keys of its casual readings, which it rhymes by only when alone
    bool compound = false;
};

}  // namespace

Lexicon BuildLexicon(const Vocabulary& vocabulary, const std::vector<Commonness>& commonness,
                     const PronouncingDictionary& dictionary, const AnalogyRule& rule) {
    Lexicon lexicon;
    const LightSyllables lightSyllables(dictionary);
    const LetterNames letterNames(dictionary);
    std::unordered_set<std::string> known;
    for (const VocabularyWord& entry : vocabulary) known.insert(LowerCase(entry.spelling));

    // First the keys each pronunciation offers; a key from the primary
    // stress is taken only where another word has it too.
    std::vector<Pronounced> pronounced(vocabulary.size());
    std::map<std::string, std::size_t> wordsOfKey;
    std::map<std::string, std::set<std::string>> keysHeardAlike;  // ear key -> the dictionary's keys
    for (std::size_t w = 0; w < vocabulary.size(); ++w) {
        const auto* pronunciations = dictionary.Find(LowerCase(vocabulary[w].spelling));
        if (pronunciations == nullptr) continue;
        Pronounced& p = pronounced[w];
        p.inDictionary = true;
        std::vector<std::string> readings = *pronunciations;
        if (letterNames.DropSpelledOut(vocabulary[w].spelling, readings) > 0) ++lexicon.ear.spelledOut;
        std::vector<std::string> rhyming = RhymingPronunciations(readings);
        for (const std::string& phones : TakeCasualForms(rhyming)) AddKey(p.casual, EarKey(RhymeKey(phones)));
        std::vector<std::string> offered;
        for (const std::string& phones : rhyming) {
            std::string raw = RhymeKey(phones);
            std::string plain = EarKey(raw);
            keysHeardAlike[plain].insert(std::move(raw));
            std::string light;
            if (lightSyllables.FinalIsLight(phones)) {
                if (IsCompound(vocabulary[w].spelling, phones, known, dictionary))
                    p.compound = true;
                else
                    light = EarKey(RhymeKey(phones, true));
            }
            AddKey(offered, plain);
            AddKey(offered, light);
            p.plain.push_back(std::move(plain));
            p.light.push_back(std::move(light));
        }
        for (const std::string& key : offered) ++wordsOfKey[key];
    }

    std::vector<std::pair<std::string, std::string>> evidence;
    for (std::size_t w = 0; w < vocabulary.size(); ++w) {
        const VocabularyWord& entry = vocabulary[w];
        LexiconWord word{entry.spelling, entry.level, false, {}, {}, commonness[w]};
        const Pronounced& p = pronounced[w];
        bool moved = false, kept = false, merged = false;
        std::vector<std::string> full;
        for (std::size_t i = 0; i < p.plain.size(); ++i) {
            if (!p.light[i].empty() && wordsOfKey[p.light[i]] >= 2) {
                AddKey(word.rhymeKeys, p.light[i]);
                AddKey(full, p.light[i]);
                moved = true;
            } else {
                AddKey(word.rhymeKeys, p.plain[i]);
                if (!p.light[i].empty())
                    AddKey(word.weakKeys, p.plain[i]), kept = true;
                else
                    AddKey(full, p.plain[i]);
            }
        }
        // A word that rhymes with no other word by its full readings rhymes by
        // its casual ones, weakly ("wanting" with "conning").
        if (!p.casual.empty()) {
            const bool alone = std::none_of(word.rhymeKeys.begin(), word.rhymeKeys.end(),
                                            [&](const std::string& key) { return wordsOfKey[key] >= 2; });
            if (alone) {
                for (const std::string& key : p.casual) AddKey(word.rhymeKeys, key), AddKey(word.weakKeys, key);
                ++lexicon.ear.casualKept;
            } else {
                ++lexicon.ear.casualForms;
            }
        }
        std::erase_if(word.weakKeys,
                      [&](const std::string& key) { return std::find(full.begin(), full.end(), key) != full.end(); });
        for (const std::string& key : p.plain) merged = merged || keysHeardAlike[key].size() > 1;
        lexicon.ear.lightFinal += moved;
        lexicon.ear.lightFinalKept += kept && !moved;
        lexicon.ear.compounds += p.compound;
        lexicon.ear.merged += merged;
        if (!word.rhymeKeys.empty()) {
            ++lexicon.pronounced;
            evidence.emplace_back(word.spelling, word.rhymeKeys.front());
        }
        lexicon.words.push_back(std::move(word));
    }

    const InflectionAnalogy inflection(evidence);
    const SpellingAnalogy analogy(std::move(evidence), rule);
    for (std::size_t w = 0; w < lexicon.words.size(); ++w) {
        LexiconWord& word = lexicon.words[w];
        if (pronounced[w].inDictionary) continue;
        std::string key = inflection.Guess(word.spelling);
        if (!key.empty()) {
            ++lexicon.byInflection;
            const std::string byEnding = analogy.Guess(word.spelling).rhymeKey;
            if (!byEnding.empty() && byEnding != key) ++lexicon.stemOverEnding;
        } else {
            key = analogy.Guess(word.spelling).rhymeKey;
            if (key.empty()) {
                ++lexicon.unknown;
                continue;
            }
            ++lexicon.byEnding;
        }
        word.byAnalogy = true;
        word.rhymeKeys.push_back(std::move(key));
    }
    std::erase_if(lexicon.words, [](const LexiconWord& w) { return w.rhymeKeys.empty(); });
    return lexicon;
}

}  // namespace rhymedata
