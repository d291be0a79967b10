/*
 * Measures how well the compiled rhyme data serves lookups, in two ways. One asks the engine,
 * which must already have its data open, about vocabulary words that have a main list, and tallies
 * the answers per level. The other works in memory on the compiled lists, to weigh a set of index
 * entries or to see how common the words at the head of a list are. The benchmark word choice also
 * goes through the engine, so its result depends on the written index.
 */
#include "coverage.h"

#include <fstream>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "ending_groups.h"
#include "reading_order.h"

namespace rhymedata {

// On a failed read the function returns before coverage is touched, so the caller keeps its old
// contents.
bool MeasureCoverage(const CompiledRhymeData& compiled, EngineCheck& engine, const std::vector<int>& levels,
                     std::vector<LevelCoverage>& coverage) {
    std::map<int, LevelCoverage> byLevel;
    for (int level : levels) byLevel[level].level = level;

    // Keyed by exact spelling, case included; for a repeated spelling emplace keeps the first
    // word's frequency.
    std::unordered_map<std::string, double> rhyming;  // spelling -> commonness frequency
    for (std::size_t i = 0; i < compiled.lexicon.words.size(); ++i)
        if (compiled.lists.mainList[i] >= 0)
            rhyming.emplace(compiled.lexicon.words[i].spelling, compiled.lexicon.words[i].commonness.frequency);

    for (const VocabularyWord& word : compiled.vocabulary) {
        const auto it = byLevel.find(word.level);
        if (it == byLevel.end()) continue;
        LevelCoverage& level = it->second;
        ++level.words;
        const auto rhymes = rhyming.find(word.spelling);
        if (rhymes == rhyming.end()) continue;
        // Weights show use rather than number: if words of frequency 30 and 10 rhyme and only the
        // first is found, that is 1 of 2 by count but 30 of 40 by weight.
        const double weight = rhymes->second;
        ++level.rhyming;
        level.rhymingWeight += weight;
        switch (engine.Find(word.spelling)) {
            case Lookup::DataFailed: return false;
            case Lookup::NotFound: break;
            // A word found with its own list also counts as found, hence the fallthrough; so
            // ownList never exceeds found, nor found rhyming.
            case Lookup::OwnList:
                ++level.ownList;
                level.ownListWeight += weight;
                [[fallthrough]];
            case Lookup::OtherList:
                ++level.found;
                level.foundWeight += weight;
                break;
        }
    }
    coverage.clear();
    // Results follow the order of levels, not the map's; a level without words yields a row of
    // zeros.
    for (int level : levels) coverage.push_back(byLevel[level]);
    return true;
}

// Leaves words and the own-list figures at zero, since no list is read here.
std::vector<LevelCoverage> IndexFinds(const CompiledRhymeData& compiled, const std::vector<IndexEntry>& entries,
                                      const std::vector<int>& levels) {
    std::unordered_set<std::string> indexed;
    for (const IndexEntry& entry : entries) indexed.insert(entry.word);
    std::map<int, LevelCoverage> byLevel;
    for (int level : levels) byLevel[level].level = level;
    for (std::size_t i = 0; i < compiled.lexicon.words.size(); ++i) {
        const LexiconWord& word = compiled.lexicon.words[i];
        const int list = compiled.lists.mainList[i];
        const auto it = byLevel.find(word.level);
        if (it == byLevel.end() || list < 0 ||
            compiled.lists.keys[static_cast<std::size_t>(list)].starts_with(kNearListKey))
            continue;
        LevelCoverage& level = it->second;
        const std::string form = IndexForm(word.spelling);
        // With "cat" indexed and "cats" not, "cats" counts as found, even if its main list differs
        // from that of "cat". The size test keeps a lone "s" from being cut to nothing.
        const bool found = indexed.count(form) > 0 || (form.size() > 1 && form.back() == 's' &&
                                                       indexed.count(form.substr(0, form.size() - 1)) > 0);
        ++level.rhyming;
        level.rhymingWeight += word.commonness.frequency;
        if (found) ++level.found, level.foundWeight += word.commonness.frequency;
    }
    std::vector<LevelCoverage> coverage;
    for (int level : levels) coverage.push_back(byLevel[level]);
    return coverage;
}

FirstScreenShare MeasureFirstScreens(const CompiledRhymeData& compiled) {
    std::unordered_map<std::string, int> levelOf;
    for (const LexiconWord& word : compiled.lexicon.words) levelOf.emplace(word.spelling, word.level);
    // A set, so a list shared by several level 10 words is measured once.
    std::set<int> lists;
    for (std::size_t i = 0; i < compiled.lexicon.words.size(); ++i) {
        const int list = compiled.lists.mainList[i];
        if (compiled.lexicon.words[i].level == 10 && list >= 0 &&
            compiled.lists.words[static_cast<std::size_t>(list)].size() > 2 * kFirstScreen)
            lists.insert(list);
    }
    FirstScreenShare share;
    for (int list : lists) {
        const std::vector<std::string> words = DeliveredWords(compiled.data.lists[static_cast<std::size_t>(list)]);
        ++share.lists;
        for (std::size_t i = 0; i < words.size(); ++i) {
            // at() throws for a spelling the lexicon lacks, so every delivered word must be
            // spelled exactly as there.
            const bool common = IsCommonWord(levelOf.at(words[i]));
            ++share.allWords;
            share.allCommon += common;
            if (i < kFirstScreen) {
                ++share.firstWords;
                share.firstCommon += common;
            }
        }
    }
    return share;
}

bool ChooseBenchmarkWords(const std::filesystem::path& wordLists, EngineCheck& engine, std::size_t count,
                          std::vector<std::string>& words, std::string& error) {
    words.clear();
    // Each file must open, even when earlier ones already gave enough words.
    for (const char* name : {"english-words.10", "english-words.20", "english-words.35"}) {
        std::ifstream in(wordLists / name);
        if (!in) {
            error = "cannot open " + (wordLists / name).string();
            return false;
        }
        std::string line;
        while (words.size() < count && std::getline(in, line)) {
            if (line.empty() || line.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
            const Lookup found = engine.Find(line);
            if (found == Lookup::DataFailed) {
                error = "the rhyme data could not be read";
                return false;
            }
            // OtherList is passed over, so a plural answered with its singular's list is not taken
            // unless that list holds it.
            if (found == Lookup::OwnList) words.push_back(line);
        }
    }
    // On this failure words still holds the ones gathered.
    if (words.size() < count) {
        error = "only " + std::to_string(words.size()) + " common words have rhymes";
        return false;
    }
    return true;
}

}  // namespace rhymedata
