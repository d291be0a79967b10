// A near-rhyme lookup as F5 makes it (NearLookup::Look, up to 100 near
// rhymes) against an F4 lookup of the same word (FindRhymeList and the
// whole list), each over the same common words, once each, in one run; the
// load of Sounds.dat, and the memory it holds: the file's bytes with what
// the reader keeps beside them, and with the tables of the near-rhyme
// lookup built on them.
//
// Data: $RHYME_BENCH_DATA, else the build's data folder once the rhyme data
// (Sounds.dat with it) has been made.
// Words: $RHYME_BENCH_WORDS (one a line), else bench-words.txt in the data
// folder, else the SCOWL lists of levels 10 to 35.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lookup_support.h"
#include "near_lookup.h"
#include "rhyme_engine.h"
#include "sounds_file.h"
#include "sounds_format.h"

namespace {

namespace fs = std::filesystem;

using lookupbench::kWordCount;

struct BenchData {
    std::string dir;
    std::vector<std::string> words;
};

const BenchData& Data() {
    static const BenchData data = [] {
        BenchData d;
        const char* dir = std::getenv("RHYME_BENCH_DATA");
        d.dir = dir && *dir ? dir : RHYME_BUILD_DATA_DIR;
        if (!d.dir.empty() && d.dir.back() != '/') d.dir += '/';
        d.words = lookupbench::CommonWords(d.dir);
        std::fprintf(stderr, "data %s, %zu words\n", d.dir.c_str(), d.words.size());
        return d;
    }();
    return data;
}

// The bytes the heap hands out now.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

benchmark::Counter Bytes(double bytes) {
    return benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
}

bool StartEngine(RhymeEngine& engine, benchmark::State& state) {
    return lookupbench::StartEngine(engine, Data().dir, Data().words, state);
}

// F4: the word's list, read to its end.
void RhymeListOfTheWord(benchmark::State& state) {
    RhymeEngine engine;
    if (!StartEngine(engine, state)) return;
    const std::vector<std::string>& words = Data().words;
    std::size_t next = 0, lookups = 0, found = 0, delivered = 0;
    for (auto _ : state) {
        bool hasList = false;
        delivered += lookupbench::LookUpWholeList(engine, words[next], hasList);
        next = (next + 1) % words.size();
        ++lookups;
        found += hasList ? 1 : 0;
    }
    state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["found%"] = 100.0 * static_cast<double>(found) / static_cast<double>(lookups);
    state.counters["words/lookup"] = static_cast<double>(delivered) / static_cast<double>(lookups);
}
BENCHMARK(RhymeListOfTheWord)->Iterations(kWordCount)->Unit(benchmark::kMicrosecond);

// F5 once Sounds.dat has been read: the own list when the index lacks the
// word, and up to 100 near rhymes.
void NearRhymesOfTheWord(benchmark::State& state) {
    RhymeEngine engine;
    if (!StartEngine(engine, state)) return;
    sounds::NearLookup nearLookup(engine);
    if (!nearLookup.Load()) {
        state.SkipWithError(nearLookup.SoundsProblem().c_str());
        return;
    }
    const std::vector<std::string>& words = Data().words;
    std::size_t next = 0, lookups = 0, found = 0, ownLists = 0, nearRhymes = 0;
    for (auto _ : state) {
        const sounds::NearAnswer answer = nearLookup.Look(words[next]);
        next = (next + 1) % words.size();
        ++lookups;
        if (answer.status != sounds::NearStatus::Found) continue;
        ++found;
        if (!answer.ownList.empty()) ++ownLists;
        nearRhymes += answer.nearRhymes.size();
        benchmark::DoNotOptimize(answer.nearRhymes.data());
    }
    state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["found%"] = 100.0 * static_cast<double>(found) / static_cast<double>(lookups);
    state.counters["own%"] = 100.0 * static_cast<double>(ownLists) / static_cast<double>(lookups);
    state.counters["near/lookup"] = static_cast<double>(nearRhymes) / static_cast<double>(lookups);
}
BENCHMARK(NearRhymesOfTheWord)->Iterations(kWordCount)->Unit(benchmark::kMicrosecond);

// Reading Sounds.dat whole and checking it; held: the heap it keeps, the
// file's bytes and the reader's index of them.
void LoadSoundsFile(benchmark::State& state) {
    const double before = HeapInUse();
    double held = 0;
    std::size_t words = 0;
    for (auto _ : state) {
        sounds::SoundsFile file;
        if (file.Load(Data().dir) != sounds::SoundsStatus::Ok) {
            state.SkipWithError(file.Problem().c_str());
            return;
        }
        held = HeapInUse() - before;
        words = file.size();
    }
    state.counters["fileBytes"] = Bytes(static_cast<double>(fs::file_size(Data().dir + soundsformat::kSoundsFile)));
    state.counters["heldBytes"] = Bytes(held);
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(LoadSoundsFile)->Unit(benchmark::kMillisecond);

// The first F5 of a run: the file read, its candidates for near rhymes
// gathered and sorted into the finder's tables; held: the heap all of it
// keeps.
void FirstNearRhymeLookup(benchmark::State& state) {
    RhymeEngine engine;
    if (!StartEngine(engine, state)) return;
    const double before = HeapInUse();
    double held = 0;
    for (auto _ : state) {
        sounds::NearLookup nearLookup(engine);
        if (!nearLookup.Load()) {
            state.SkipWithError(nearLookup.SoundsProblem().c_str());
            return;
        }
        held = HeapInUse() - before;
        const sounds::NearAnswer answer = nearLookup.Look(Data().words.front());
        benchmark::DoNotOptimize(answer.nearRhymes.data());
    }
    state.counters["heldBytes"] = Bytes(held);
}
BENCHMARK(FirstNearRhymeLookup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
