// The words of the rhyme data with their rhymes: every vocabulary word whose
// pronunciations the dictionary gives, and, for the others, the rhyme that
// spelling analogy finds where its evidence is strong: the words sharing its
// longest spelled ending first, else the inflected forms of a known stem.
#pragma once

#include <string>
#include <vector>

#include "pronouncing_dictionary.h"
#include "spelling_analogy.h"
#include "word_lists.h"

namespace rhymedata {

struct LexiconWord {
    std::string spelling;
    int level = 0;
    bool byAnalogy = false;
    std::vector<std::string> rhymeKeys;  // distinct; the main pronunciation's first
};

struct Lexicon {
    std::vector<LexiconWord> words;  // in vocabulary order; words with no rhyme are left out
    std::size_t pronounced = 0;      // words whose pronunciation the dictionary gives
    std::size_t byEnding = 0;      // rhyme guessed from words ending the same way
    std::size_t byInflection = 0;  // rhyme guessed from the stem of an inflected form
    std::size_t unknown = 0;         // neither pronounced nor guessed
};

Lexicon BuildLexicon(const Vocabulary& vocabulary, const PronouncingDictionary& dictionary,
                     const AnalogyRule& rule);

}  // namespace rhymedata
