#include "rhyme_lists.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace rhymedata {

bool IsWeakMember(const LexiconWord& word, int mainList, const RhymeLists& lists, std::size_t n) {
    const std::string& key = lists.keys[n];
    return static_cast<int>(n) != mainList ||
           std::find(word.weakKeys.begin(), word.weakKeys.end(), key) != word.weakKeys.end();
}

namespace {

// One list for each key that at least two words share, unless an earlier
// key holds the same words; list numbers by key.
std::map<std::string, int> MakeLists(const Lexicon& lexicon, RhymeLists& lists) {
    std::map<std::string, std::vector<std::string>> byKey;
    for (const LexiconWord& word : lexicon.words)
        for (const std::string& key : word.rhymeKeys) byKey[key].push_back(word.spelling);
    std::map<std::string, int> numbers;
    std::set<std::vector<std::string>> held;
    for (auto& [key, spellings] : byKey) {
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        if (spellings.size() < 2) continue;
        // Words the dictionary gives two ways ("gambling" with and without
        // a syllabic L) make two lists of the same words; one serves.
        if (!held.insert(spellings).second) {
            ++lists.repeatsLeftOut;
            continue;
        }
        numbers.emplace(key, static_cast<int>(lists.keys.size()));
        lists.keys.push_back(key);
        lists.words.push_back(std::move(spellings));
    }
    return numbers;
}

// The list each word of the table leads to; false, with the reason, for an
// entry that names no word with several lists, one of which holds its rhyme.
bool ListsOfTable(const Lexicon& lexicon, const HomographTable& homographs, const std::map<std::string, int>& numbers,
                  std::map<const LexiconWord*, int>& fromTable, std::string& error) {
    std::unordered_map<std::string, const LexiconWord*> byLowerCase;
    for (const LexiconWord& word : lexicon.words) byLowerCase.emplace(LowerCase(word.spelling), &word);
    for (const auto& [word, rhyme] : homographs) {
        const auto it = byLowerCase.find(word);
        const auto partner = byLowerCase.find(LowerCase(rhyme));
        int chosen = -1;
        std::size_t listsOfWord = 0;
        if (it != byLowerCase.end()) {
            for (const std::string& key : it->second->rhymeKeys) {
                const auto number = numbers.find(key);
                if (number == numbers.end()) continue;
                ++listsOfWord;
                const auto& keys =
                    partner == byLowerCase.end() ? std::vector<std::string>{} : partner->second->rhymeKeys;
                if (chosen < 0 && std::find(keys.begin(), keys.end(), key) != keys.end()) chosen = number->second;
            }
        }
        if (chosen < 0 || listsOfWord < 2) {
            error = "\"" + word + "\" has not several lists, one of which holds \"" + rhyme + "\"";
            return false;
        }
        fromTable.emplace(it->second, chosen);
    }
    return true;
}

}  // namespace

bool GatherRhymeLists(const Lexicon& lexicon, const HomographTable& homographs, RhymeLists& lists, std::string& error) {
    lists = {};
    const std::map<std::string, int> numbers = MakeLists(lexicon, lists);
    std::map<const LexiconWord*, int> fromTable;
    if (!ListsOfTable(lexicon, homographs, numbers, fromTable, error)) return false;

    lists.mainList.reserve(lexicon.words.size());
    for (const LexiconWord& word : lexicon.words) {
        // The main reading's list, or the nearest reading to it that rhymes
        // with another word; a weak rhyme only where the word has no other.
        int main = -1, weak = -1;
        for (const std::string& key : word.rhymeKeys) {
            const auto it = numbers.find(key);
            if (it == numbers.end()) continue;
            int& slot = std::find(word.weakKeys.begin(), word.weakKeys.end(), key) == word.weakKeys.end() ? main : weak;
            if (slot < 0) slot = it->second;
        }
        if (main < 0) main = weak;
        const auto table = fromTable.find(&word);
        if (table != fromTable.end()) {
            lists.mainByTable += table->second != main;
            main = table->second;
        }
        lists.mainList.push_back(main);
        for (const std::string& key : word.rhymeKeys) {
            const auto it = numbers.find(key);
            lists.otherReadings += it != numbers.end() && it->second != main;
        }
    }
    return true;
}

}  // namespace rhymedata
