// A lookup with its whole list, as the Rhyme window makes it, for 10,000
// common words; and the floor the data format sets for the same lookups: the
// file opens and reads they must make, with nothing else done.
//
// Data: $RHYME_BENCH_DATA, else the build's data folder when the rhyme data
// has been made, else made-up data filling the index to its capacity.
// Words: $RHYME_BENCH_WORDS (one a line), else bench-words.txt in the data
// folder, else the SCOWL lists of levels 10 to 35 (real data) or the made-up
// index (made-up data).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lookup_support.h"
#include "rhyme_engine.h"
#include "sample_data.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using lookupbench::kWordCount;

struct BenchData {
    std::string dir;
    std::vector<std::string> words;
    std::unique_ptr<ScratchDir> generated;  // made-up data, removed at exit
};

const BenchData& Data() {
    static BenchData data = [] {
        BenchData d;
        const fs::path built = RHYME_BUILD_DATA_DIR;
        if (const char* dir = std::getenv("RHYME_BENCH_DATA"); dir && *dir) {
            d.dir = dir;
        } else if (fs::exists(built / "AlphaTab.dat")) {
            d.dir = built.string();
        } else {
            d.generated = std::make_unique<ScratchDir>();
            d.dir = d.generated->str();
            rhymedata::SampleOptions options;
            options.indexCodes = 275 * 819;
            const rhymedata::RhymeData sample = rhymedata::GenerateSampleData(options);
            std::string error;
            if (!rhymedata::WriteRhymeData(sample, d.generated->path(), error))
                std::fprintf(stderr, "%s\n", error.c_str());
            const std::size_t count = std::min(kWordCount, sample.index.size());
            for (std::size_t i = 0; i < count; ++i)
                d.words.push_back(sample.index[i * sample.index.size() / count].word);
        }
        if (d.words.empty() || lookupbench::WordsFromEnvironment()) d.words = lookupbench::CommonWords(d.dir);
        std::fprintf(stderr, "data %s%s, %zu words\n", d.dir.c_str(), d.generated ? " (made up)" : "", d.words.size());
        return d;
    }();
    return data;
}

bool StartEngine(RhymeEngine& engine, benchmark::State& state) {
    return lookupbench::StartEngine(engine, Data().dir, Data().words, state);
}

void LookupWithWholeList(benchmark::State& state) {
    RhymeEngine engine;
    if (!StartEngine(engine, state)) return;
    const std::vector<std::string>& words = Data().words;
    std::size_t next = 0, lookups = 0, found = 0, delivered = 0;
    const unsigned long opensBefore = engine.DataFileOpens();
    for (auto _ : state) {
        bool hasList = false;
        delivered += lookupbench::LookUpWholeList(engine, words[next], hasList);
        next = (next + 1) % words.size();
        ++lookups;
        found += hasList ? 1 : 0;
    }
    state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["words/s"] = benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
    state.counters["found%"] = 100.0 * static_cast<double>(found) / static_cast<double>(lookups);
    state.counters["opens/lookup"] =
        static_cast<double>(engine.DataFileOpens() - opensBefore) / static_cast<double>(lookups);
}
BENCHMARK(LookupWithWholeList);

// The files one lookup with its list opens, in order, as the engine opened
// them: the section files and the index for each try of the word, the list
// table on a match, then the list's blocks.
struct FileUse {
    std::vector<std::pair<std::string, std::size_t>> reads;  // file, bytes
};

std::vector<FileUse> RecordFileUse() {
    RhymeEngine engine;
    std::string dir = Data().dir;
    engine.SetDataDir(dir);
    std::vector<FileUse> uses;
    if (!engine.LoadSectionTable()) return uses;
    for (const std::string& word : Data().words) {
        FileUse use;
        const unsigned long start = engine.DataFileOpens();
        LookupStatus status = kLookupOk;
        engine.FindRhymeList(word, status);
        const unsigned long lookupOpens = engine.DataFileOpens() - start;
        for (unsigned long t = 0; t < lookupOpens / 2; ++t) {
            use.reads.push_back({"AlphaSec.dat", 50});
            use.reads.push_back({"AlphaFl.dat", 512});
        }
        if (status == kLookupOk) {
            use.reads.push_back({"RhymTab.dat", 8});
            std::string delivered;
            const unsigned long listStart = engine.DataFileOpens();
            do engine.NextRhymeWord(delivered, status);
            while (status == kLookupOk && !delivered.empty());
            for (unsigned long b = 0; b < engine.DataFileOpens() - listStart; ++b)
                use.reads.push_back({"RhymFl.dat", 512});
        }
        uses.push_back(std::move(use));
    }
    return uses;
}

void FormatFloor(benchmark::State& state) {
    const std::vector<FileUse> uses = RecordFileUse();
    if (uses.empty()) {
        state.SkipWithError("no rhyme data or no words");
        return;
    }
    const std::string dir = Data().dir + "/";
    char buffer[512];
    std::size_t next = 0, lookups = 0, opens = 0;
    for (auto _ : state) {
        for (const auto& [file, bytes] : uses[next].reads) {
            const int fd = ::open((dir + file).c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::pread(fd, buffer, bytes, 0));
            ::close(fd);
            ++opens;
        }
        next = (next + 1) % uses.size();
        ++lookups;
    }
    state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
    state.counters["opens/lookup"] = static_cast<double>(opens) / static_cast<double>(lookups);
}
BENCHMARK(FormatFloor);

}  // namespace

BENCHMARK_MAIN();
