/*
 * Picks the benchmark's words from the first source that applies, readies an engine, and times
 * nothing itself. StartEngine has to succeed before LookUpWholeList, which relies on the data
 * folder set there.
 */
#include "lookup_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lookupbench {

namespace fs = std::filesystem;

namespace {

void ReadWords(const fs::path& path, std::vector<std::string>& words) {
    std::ifstream in(path);
    // The limit counts what words already holds, so successive files share it: after 9,990 words
    // the next file adds at most 10.
    for (std::string line; words.size() < kWordCount && std::getline(in, line);) {
        bool letters = !line.empty();
        // One other character drops the whole line, so "don't", "Paris" and a line ending in a
        // carriage return are left out.
        for (char c : line) letters = letters && c >= 'a' && c <= 'z';
        if (letters) words.push_back(line);
    }
}

}  // namespace

bool WordsFromEnvironment() {
    const char* words = std::getenv("RHYME_BENCH_WORDS");
    return words && *words;
}

std::vector<std::string> CommonWords(const std::string& dir) {
    std::vector<std::string> words;
    if (WordsFromEnvironment()) {
        ReadWords(std::getenv("RHYME_BENCH_WORDS"), words);
    } else if (fs::exists(fs::path(dir) / "bench-words.txt")) {
        ReadWords(fs::path(dir) / "bench-words.txt", words);
    } else {
        // A list that cannot be opened adds no words.
        for (const char* level : {"10", "20", "35"})
            ReadWords(std::string("/usr/share/dict/scowl/english-words.") + level, words);
    }
    return words;
}

bool StartEngine(RhymeEngine& engine, const std::string& dir, const std::vector<std::string>& words,
                 benchmark::State& state) {
    std::string folder = dir;
    engine.SetDataDir(folder);
    // Callers step through the words modulo their count, so an empty list must stop here.
    if (words.empty() || !engine.LoadSectionTable()) {
        state.SkipWithError("no rhyme data or no words");
        return false;
    }
    return true;
}

std::size_t LookUpWholeList(RhymeEngine& engine, const std::string& word, bool& found) {
    LookupStatus status = kLookupOk;
    engine.FindRhymeList(word, status);
    found = status == kLookupOk;
    std::size_t delivered = 0;
    std::string next;
    while (found) {
        engine.NextRhymeWord(next, status);
        // An empty word ends the list; a failure midway also stops, keeping the count so far.
        if (status != kLookupOk || next.empty()) break;
        ++delivered;
    }
    benchmark::DoNotOptimize(next);
    return delivered;
}

}  // namespace lookupbench
