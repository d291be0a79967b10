/*
 * Groups the lexicon's words by rhyme key, drops groups that are too small or repeat another, and
 * picks a main list for each word. The list number given in the first pass indexes keys, words and
 * strength alike, and the later passes reach lists only through it. A homograph table entry
 * overrides the choice by strength, so the table is resolved before the main lists are chosen.
 */
#include "rhyme_lists.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace rhymedata {
namespace {

struct Strength {
    std::size_t commonWords = 0;
    double frequency = 0;
    // The number of common words decides; the summed frequency only breaks ties.
    bool operator>(const Strength& other) const {
        return commonWords != other.commonWords ? commonWords > other.commonWords : frequency > other.frequency;
    }
};

}  // namespace

bool GatherRhymeLists(const Lexicon& lexicon, const HomographTable& homographs, RhymeLists& lists, std::string& error) {
    // The sorted map makes list numbers follow key order and settles which of two equal lists is
    // kept: the one with the smaller key.
    std::map<std::string, std::vector<std::string>> byKey;
    for (const LexiconWord& word : lexicon.words)
        for (const std::string& key : word.rhymeKeys) byKey[key].push_back(word.spelling);

    lists = {};
    std::map<std::string, int> numbers;
    std::set<std::vector<std::string>> held;
    for (auto& [key, spellings] : byKey) {
        // Sorting lets unique remove every duplicate, so a word that gives the same key twice
        // cannot make a list by itself. It also lets held recognize equal word sets.
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        if (spellings.size() < 2) continue;
        // Words the dictionary gives two ways ("gambling" with and without
        // a syllabic L) make two lists of the same words; one serves.
        if (!held.insert(spellings).second) {
            ++lists.repeatsLeftOut;
            continue;
        }
        // Only kept keys get a number. The key of a repeated list has none, so the passes below
        // skip it.
        numbers.emplace(key, static_cast<int>(lists.keys.size()));
        lists.keys.push_back(key);
        lists.words.push_back(std::move(spellings));
    }

    // Holds pointers into lexicon.words. Every listed spelling came from there, so at() below
    // finds it.
    std::unordered_map<std::string, const LexiconWord*> bySpelling;
    for (const LexiconWord& word : lexicon.words) bySpelling.emplace(word.spelling, &word);
    std::vector<Strength> strength(lists.words.size());
    for (std::size_t n = 0; n < lists.words.size(); ++n) {
        for (const std::string& spelling : lists.words[n]) {
            const LexiconWord& word = *bySpelling.at(spelling);
            if (word.level <= 20) ++strength[n].commonWords;
            strength[n].frequency += word.commonness.frequency;
        }
    }

    std::unordered_map<std::string, const LexiconWord*> byLowerCase;
    // When spellings differ only in case, emplace keeps the first in lexicon order, and a table
    // entry applies to that one.
    for (const LexiconWord& word : lexicon.words) byLowerCase.emplace(LowerCase(word.spelling), &word);
    std::map<const LexiconWord*, int> fromTable;
    for (const auto& [word, rhyme] : homographs) {
        const auto it = byLowerCase.find(word);
        const auto partner = byLowerCase.find(LowerCase(rhyme));
        int chosen = -1;
        if (it != byLowerCase.end() && partner != byLowerCase.end()) {
            for (const std::string& key : it->second->rhymeKeys) {
                const auto number = numbers.find(key);
                const auto& keys = partner->second->rhymeKeys;
                // Takes the word's first key that has a list and is also a key of the rhyme word.
                if (chosen < 0 && number != numbers.end() && std::find(keys.begin(), keys.end(), key) != keys.end())
                    chosen = number->second;
            }
        }
        // A word with fewer than two lists leaves the table nothing to decide, so the entry is
        // refused. At that point lists already holds keys and words but no main lists.
        std::size_t listsOfWord = 0;
        if (it != byLowerCase.end())
            for (const std::string& key : it->second->rhymeKeys) listsOfWord += numbers.count(key);
        if (chosen < 0 || listsOfWord < 2) {
            error = "\"" + word + "\" has not several lists, one of which holds \"" + rhyme + "\"";
            return false;
        }
        fromTable.emplace(it->second, chosen);
    }

    lists.mainList.reserve(lexicon.words.size());
    for (const LexiconWord& word : lexicon.words) {
        int first = -1, strongest = -1;
        for (const std::string& key : word.rhymeKeys) {
            const auto it = numbers.find(key);
            if (it == numbers.end()) continue;
            if (first < 0) first = it->second;
            // The strict comparison keeps the earlier pronunciation's list on a tie.
            if (strongest < 0 || strength[it->second] > strength[strongest]) strongest = it->second;
        }
        int main = strongest;
        const auto table = fromTable.find(&word);
        if (table != fromTable.end()) {
            main = table->second;
            // Adds 1 when the choice departs from the first pronunciation that has a list, else 0.
            lists.mainByTable += main != first;
        } else {
            lists.mainByStrength += main != first;
        }
        // Pushed for every word, also with -1, so that mainList stays parallel to lexicon.words.
        lists.mainList.push_back(main);
    }
    return true;
}

}  // namespace rhymedata
