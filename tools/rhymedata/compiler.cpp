/*
 * Turns the input files into the finished rhyme lists and index. The vocabulary is read and
 * sifted, each word is given its commonness, and the lexicon built from these is gathered into
 * lists, which are then extended with near rhymes, put in reading order and encoded. The order of
 * the steps matters, as the later ones read what the earlier ones left in compiled. A false return
 * comes with a message in error, and compiled may then be partly filled.
 */
#include "compiler.h"

#include <algorithm>
#include <unordered_map>

#include "commonness.h"
#include "ending_groups.h"
#include "pronunciations.h"
#include "reading_order.h"
#include "regional_spellings.h"
#include "word_frequencies.h"

namespace rhymedata {

bool CompileRhymeData(const CompilerInputs& inputs, CompiledRhymeData& compiled, std::string& error) {
    PronouncingDictionary dictionary;
    WordFrequencies frequencies;
    HomographTable homographs;
    Vocabulary vocabulary;
    if (!ReadPronouncingDictionary(inputs.dictionary, dictionary, error)) return false;
    if (!ReadVocabulary(inputs.wordLists, inputs.largestLevel, vocabulary, error)) return false;
    if (!ReadWordFrequencies(inputs.frequencies, frequencies, error)) return false;
    // The homograph table is optional: with an empty path it stays empty and the compilation goes
    // on.
    if (!inputs.homographs.empty() && !ReadHomographTable(inputs.homographs, homographs, error)) return false;

    // Lists and counters are reset here and below, so that a compiled used before does not add to
    // the new results.
    compiled.vocabulary.clear();
    compiled.interjections = compiled.littleKnownNames = 0;
    for (VocabularyWord& word : vocabulary) {
        switch (JunkRuleFor(word, frequencies.Count(word.spelling))) {
            case JunkRule::Interjection: ++compiled.interjections; break;
            case JunkRule::LittleKnownName: ++compiled.littleKnownNames; break;
            case JunkRule::None: compiled.vocabulary.push_back(std::move(word)); break;
        }
    }

    FindAmericanTwins(compiled.vocabulary, dictionary);
    // Built from the sifted vocabulary, so the words dropped above have no part in the level
    // medians.
    const CommonnessRule rule(compiled.vocabulary, frequencies);
    std::vector<Commonness> commonness;
    commonness.reserve(compiled.vocabulary.size());
    std::unordered_map<std::string, const VocabularyWord*> byLowerCase;
    // The map points into compiled.vocabulary, which must not grow or shrink while it is in use.
    // Where two spellings differ only in case, emplace keeps the earlier.
    for (const VocabularyWord& word : compiled.vocabulary) byLowerCase.emplace(LowerCase(word.spelling), &word);
    for (const VocabularyWord& word : compiled.vocabulary) {
        // A regional spelling is as common for its writers as its twin is for
        // Americans, whom the subtitles count; in a list it follows the plain
        // words, so that the first screen does not show one word twice.
        const auto twin = word.twin.empty() ? byLowerCase.end() : byLowerCase.find(word.twin);
        // A twin that is not in the vocabulary leaves the word ranked as itself, and not made rare
        // on that account.
        Commonness c = rule.Of(twin == byLowerCase.end() ? word : *twin->second);
        c.rare = c.rare || twin != byLowerCase.end();
        // One entry for each word, in vocabulary order, so that BuildLexicon can pair the two by
        // position.
        commonness.push_back(c);
    }

    compiled.lexicon = BuildLexicon(compiled.vocabulary, commonness, dictionary, inputs.analogy);
    if (!GatherRhymeLists(compiled.lexicon, homographs, compiled.lists, error)) {
        error = inputs.homographs.string() + ": " + error;
        return false;
    }
    // Exactly 32768 lists still pass, numbered 0 to 32767.
    if (compiled.lists.words.size() > 32768) {
        error = "too many rhyme lists for the index's list numbers";
        return false;
    }
    compiled.wordsInLists = 0;
    // A negative main list marks a word that has none.
    for (int list : compiled.lists.mainList)
        if (list >= 0) ++compiled.wordsInLists;
    const std::vector<uint32_t> ranks = CommonnessRanks(compiled.lexicon);
    // Has to come before AddNearRhymes, which works on the same lists; the index that goes into
    // the data is chosen again after it.
    compiled.indexWithoutNear = ChooseIndex(IndexCandidates(compiled.lexicon, compiled.lists));
    compiled.near = AddNearRhymes(compiled.lexicon, ranks, compiled.lists);

    std::unordered_map<std::string, std::pair<const LexiconWord*, int>> bySpelling;  // with its main list
    // mainList runs parallel to lexicon.words, hence the shared w. A spelling that occurs twice
    // keeps its first entry.
    for (std::size_t w = 0; w < compiled.lexicon.words.size(); ++w)
        bySpelling.emplace(compiled.lexicon.words[w].spelling,
                           std::pair{&compiled.lexicon.words[w], compiled.lists.mainList[w]});
    compiled.data.lists.clear();
    compiled.listCodes = compiled.groupedCodes = 0;
    for (std::size_t n = 0; n < compiled.lists.words.size(); ++n) {
        const auto& words = compiled.lists.words[n];
        const auto& near = compiled.lists.nearWords[n];
        std::vector<std::pair<std::string, Commonness>> ranked;
        for (const std::string& spelling : words) {
            // Near rhymes stand in words too; they are left out of the ranking and appended after
            // it in the order they already have, so they follow even the rare words.
            if (std::find(near.begin(), near.end(), spelling) != near.end()) continue;
            const auto& [word, main] = bySpelling.at(spelling);
            Commonness rank = word->commonness;
            // Weakness depends on the list, so it is set on a copy of the rank: the same word may
            // be rare in list n and plain in another.
            rank.rare = rank.rare || IsWeakMember(*word, main, compiled.lists, n);
            ranked.emplace_back(spelling, rank);
        }
        std::vector<std::string> order = ReadingOrder(std::move(ranked));
        order.insert(order.end(), near.begin(), near.end());
        compiled.data.lists.push_back(EncodeInOrder(order));
        compiled.listCodes += CodeCount(compiled.data.lists.back());
        // Only the size of this grouping is kept, to set against listCodes; the data holds the
        // reading order.
        compiled.groupedCodes += CodeCount(GroupByEnding(words));
    }

    compiled.index = ChooseIndex(IndexCandidates(compiled.lexicon, compiled.lists));
    compiled.data.index = compiled.index.entries;
    compiled.sounds = SoundsOfLexicon(compiled.lexicon, compiled.lists, ranks);
    return true;
}

}  // namespace rhymedata
