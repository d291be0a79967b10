// What the benchmarks of rhyme lookups share: the common words they look
// up, an engine started on a data folder, and a lookup with its whole list
// as the Rhyme window makes it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "rhyme_engine.h"

namespace lookupbench {

constexpr std::size_t kWordCount = 10000;

// Up to kWordCount words of small letters only, from $RHYME_BENCH_WORDS
// (one a line), else bench-words.txt in dir, else the SCOWL lists of levels
// 10 to 35.
std::vector<std::string> CommonWords(const std::string& dir);

// Whether the words of $RHYME_BENCH_WORDS are asked for.
bool WordsFromEnvironment();

// Points engine at dir and reads its section table; on failure, or with no
// words to look up, the benchmark is skipped.
bool StartEngine(RhymeEngine& engine, const std::string& dir, const std::vector<std::string>& words,
                 benchmark::State& state);

// F4 on word: finds its list and reads it to the end. Returns the words
// delivered; found says whether the word has a list.
std::size_t LookUpWholeList(RhymeEngine& engine, const std::string& word, bool& found);

}  // namespace lookupbench
