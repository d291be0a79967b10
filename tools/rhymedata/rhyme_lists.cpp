#include "rhyme_lists.h"

#include <algorithm>
#include <map>

namespace rhymedata {

RhymeLists GatherRhymeLists(const Lexicon& lexicon) {
    std::map<std::string, std::vector<std::string>> byKey;
    for (const LexiconWord& word : lexicon.words)
        for (const std::string& key : word.rhymeKeys) byKey[key].push_back(word.spelling);

    RhymeLists lists;
    std::map<std::string, int> numbers;
    for (auto& [key, spellings] : byKey) {
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        if (spellings.size() < 2) continue;
        numbers.emplace(key, static_cast<int>(lists.keys.size()));
        lists.keys.push_back(key);
        lists.words.push_back(std::move(spellings));
    }
    lists.mainList.reserve(lexicon.words.size());
    for (const LexiconWord& word : lexicon.words) {
        int list = -1;
        for (const std::string& key : word.rhymeKeys) {
            const auto it = numbers.find(key);
            if (it != numbers.end()) {
                list = it->second;
                break;
            }
        }
        lists.mainList.push_back(list);
    }
    return lists;
}

}  // namespace rhymedata
