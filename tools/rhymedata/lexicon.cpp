#include "lexicon.h"

#include <algorithm>

#include "inflection_analogy.h"
#include "rhyme_key.h"

namespace rhymedata {

Lexicon BuildLexicon(const Vocabulary& vocabulary, const PronouncingDictionary& dictionary,
                     const AnalogyRule& rule) {
    Lexicon lexicon;
    std::vector<std::pair<std::string, std::string>> evidence;

    for (const VocabularyWord& entry : vocabulary) {
        const auto* pronunciations = dictionary.Find(LowerCase(entry.spelling));
        LexiconWord word{entry.spelling, entry.level, false, {}};
        if (pronunciations != nullptr) {
            for (const std::string& phones : *pronunciations) {
                std::string key = RhymeKey(phones);
                if (!key.empty() &&
                    std::find(word.rhymeKeys.begin(), word.rhymeKeys.end(), key) == word.rhymeKeys.end())
                    word.rhymeKeys.push_back(std::move(key));
            }
        }
        if (word.rhymeKeys.empty()) {
            lexicon.words.push_back(std::move(word));
            continue;
        }
        ++lexicon.pronounced;
        evidence.emplace_back(word.spelling, word.rhymeKeys.front());
        lexicon.words.push_back(std::move(word));
    }

    const InflectionAnalogy inflection(evidence);
    const SpellingAnalogy analogy(std::move(evidence), rule);
    for (LexiconWord& word : lexicon.words) {
        if (!word.rhymeKeys.empty()) continue;
        std::string key = analogy.Guess(word.spelling).rhymeKey;
        if (!key.empty()) {
            ++lexicon.byEnding;
        } else {
            key = inflection.Guess(word.spelling);
            if (key.empty()) {
                ++lexicon.unknown;
                continue;
            }
            ++lexicon.byInflection;
        }
        word.byAnalogy = true;
        word.rhymeKeys.push_back(std::move(key));
    }
    std::erase_if(lexicon.words, [](const LexiconWord& w) { return w.rhymeKeys.empty(); });
    return lexicon;
}

}  // namespace rhymedata
