// What the index finds, level by level of the word lists, measured through
// the engine on the written files; what the first screen of a list shows;
// and the common words the benchmarks share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "compiler.h"
#include "engine_check.h"

namespace rhymedata {

struct LevelCoverage {
    int level = 0;
    std::size_t words = 0;    // vocabulary words of this level (their smallest)
    std::size_t rhyming = 0;  // of them, words standing in a rhyme list
    std::size_t found = 0;    // rhyming words for which FindRhymeList finds a list
    std::size_t ownList = 0;  // rhyming words found with a list that holds them
    // The same three weighted by the words' commonness frequency.
    double rhymingWeight = 0;
    double foundWeight = 0;
    double ownListWeight = 0;
};

// False when the data could not be read.
[[nodiscard]] bool MeasureCoverage(const CompiledRhymeData& compiled, EngineCheck& engine,
                                   const std::vector<int>& levels, std::vector<LevelCoverage>& coverage);

// What an index's entries find, level by level, of the words that rhyme
// with another word but by near rhymes: the word or, for a plural, its
// singular (as the search's retry finds it) stands in the index. Counted in
// memory, to weigh one index against another.
[[nodiscard]] std::vector<LevelCoverage> IndexFinds(const CompiledRhymeData& compiled,
                                                    const std::vector<IndexEntry>& entries,
                                                    const std::vector<int>& levels);

// Common words (levels 10 and 20) on the first screen of the lists of the
// level 10 words, against the whole of those lists: over the distinct main
// lists of level 10 words that are longer than two screens.
struct FirstScreenShare {
    std::size_t lists = 0;
    std::size_t firstWords = 0, firstCommon = 0;
    std::size_t allWords = 0, allCommon = 0;
};

FirstScreenShare MeasureFirstScreens(const CompiledRhymeData& compiled);

// The common words both the engine benchmark and the comparison with the
// npm package rhymes use: in the order of english-words.10, .20 and .35,
// words of lower-case letters only that the index finds with their own
// list, the first count of them.
[[nodiscard]] bool ChooseBenchmarkWords(const std::filesystem::path& wordLists, EngineCheck& engine, std::size_t count,
                                        std::vector<std::string>& words, std::string& error);

}  // namespace rhymedata
