// The words of the rhyme data with their rhymes: every vocabulary word whose
// pronunciations the dictionary gives, and, for the others, the rhyme
// analogy finds where its evidence is strong: the stem of an inflected form
// first, else the words sharing its longest spelled ending.
#pragma once

#include <string>
#include <vector>

#include "commonness.h"
#include "pronouncing_dictionary.h"
#include "spelling_analogy.h"
#include "word_lists.h"

namespace rhymedata {

// A pronunciation a word rhymes by: the key it gives and its phones, with
// the stress as the rules settled it (a light last syllable that gave way
// to the primary stress unstressed); no phones where only the rhyme is
// known, from words ending the same way.
struct Reading {
    std::string key;
    std::string phones;
};

struct LexiconWord {
    std::string spelling;
    int level = 0;
    bool byAnalogy = false;
    // Distinct, in the order of the dictionary's pronunciations: the first is
    // the main reading's.
    std::vector<std::string> rhymeKeys;
    // Keys it has only by the secondary stress of a light last syllable or
    // by a casual reading, kept where its primary stress or its full reading
    // rhymes with no other word: a weak rhyme, which follows the common words
    // of that list.
    std::vector<std::string> weakKeys;
    Commonness commonness;
    std::vector<Reading> readings{};  // those that give rhymeKeys, in their order
    bool name = false;                // VocabularyWord::name
    bool regional = false;            // a regional spelling with an American twin
};

// Words whose list the rules of the ear changed, each counted once per rule.
struct EarRuleCounts {
    std::size_t lightFinal = 0;      // rhyme now from the primary stress
    std::size_t lightFinalKept = 0;  // would have been alone there, or only with words containing it: kept its list
    std::size_t compounds = 0;       // a light-looking last syllable that is a word of its own: kept
    std::size_t merged = 0;          // in a list that an unstressed AH/IH or a glide merged with another
    // Words that rhyme with others by a key one merge of the ear (EarMerge) made.
    std::size_t clothVowel = 0;
    std::size_t glideSchwa = 0;
    std::size_t intrusiveT = 0;
    std::size_t reducedIY = 0;    // an unstressed IY heard as a schwa (ReducedVowels)
    std::size_t casualForms = 0;  // kept out of a list by a casual reading that drops or slurs a sound
    std::size_t casualKept = 0;   // would have rhymed with nothing else, so kept it as a weak rhyme
    std::size_t spelledOut = 0;   // kept out of a list by a reading letter by letter ("us" as "U.S.")
};

struct Lexicon {
    // In vocabulary order; words neither the dictionary nor the analogies
    // can say are left out. A word with no rhymeKeys rhymes with nothing by
    // the rules (a weak form) but is said as its one reading.
    std::vector<LexiconWord> words;
    std::size_t pronounced = 0;      // words whose pronunciation the dictionary gives
    std::size_t byInflection = 0;    // rhyme guessed from the stem of an inflected form
    std::size_t byEnding = 0;        // rhyme guessed from words ending the same way
    std::size_t stemOverEnding = 0;  // of those by stem, words whose ending would have given another rhyme
    std::size_t weakByStem = 0;      // of those by stem, words whose stem rhymes so only weakly
    std::size_t regional = 0;        // regional spellings pronounced as their American twin
    std::size_t unknown = 0;         // neither pronounced nor guessed
    EarRuleCounts ear;
};

// commonness: one per vocabulary word. A regional spelling with a twin
// (VocabularyWord::twin) is pronounced as the twin.
Lexicon BuildLexicon(const Vocabulary& vocabulary, const std::vector<Commonness>& commonness,
                     const PronouncingDictionary& dictionary, const sounds::AnalogyRule& rule);

}  // namespace rhymedata
