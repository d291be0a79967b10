#include "coverage.h"

#include <fstream>
#include <map>
#include <unordered_set>

namespace rhymedata {

bool MeasureCoverage(const CompiledRhymeData& compiled, EngineCheck& engine, const std::vector<int>& levels,
                     std::vector<LevelCoverage>& coverage) {
    std::map<int, LevelCoverage> byLevel;
    for (int level : levels) byLevel[level].level = level;

    std::unordered_set<std::string> rhyming;
    for (std::size_t i = 0; i < compiled.lexicon.words.size(); ++i)
        if (compiled.lists.mainList[i] >= 0) rhyming.insert(compiled.lexicon.words[i].spelling);

    for (const VocabularyWord& word : compiled.vocabulary) {
        const auto it = byLevel.find(word.level);
        if (it == byLevel.end()) continue;
        LevelCoverage& level = it->second;
        ++level.words;
        if (rhyming.count(word.spelling) == 0) continue;
        ++level.rhyming;
        switch (engine.Find(word.spelling)) {
            case Lookup::DataFailed: return false;
            case Lookup::NotFound: break;
            case Lookup::OtherList: ++level.found; break;
            case Lookup::OwnList: ++level.found, ++level.ownList; break;
        }
    }
    coverage.clear();
    for (int level : levels) coverage.push_back(byLevel[level]);
    return true;
}

bool ChooseBenchmarkWords(const std::filesystem::path& wordLists, EngineCheck& engine, std::size_t count,
                          std::vector<std::string>& words, std::string& error) {
    words.clear();
    for (const char* name : {"english-words.10", "english-words.20", "english-words.35"}) {
        std::ifstream in(wordLists / name);
        if (!in) {
            error = "cannot open " + (wordLists / name).string();
            return false;
        }
        std::string line;
        while (words.size() < count && std::getline(in, line)) {
            if (line.empty() || line.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
                continue;
            const Lookup found = engine.Find(line);
            if (found == Lookup::DataFailed) {
                error = "the rhyme data could not be read";
                return false;
            }
            if (found == Lookup::OwnList) words.push_back(line);
        }
    }
    if (words.size() < count) {
        error = "only " + std::to_string(words.size()) + " common words have rhymes";
        return false;
    }
    return true;
}

}  // namespace rhymedata
