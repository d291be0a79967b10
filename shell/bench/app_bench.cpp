// How long the program takes from its start to the first full frame, and
// for a rhyme request that fills the Rhyme window with the longest list of
// the real data ("nation", some 1,100 words), both on an in-memory
// terminal. RHYME_DATA names another data directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "memory_terminal.h"
#include "printer.h"
#include "rhyme_app.h"
#include "rhyme_edit_window.h"
#include "rhyme_engine.h"

namespace {

class NoPrinter : public host::Printer {
public:
    bool Print(std::string_view, std::string&) override { return true; }
};

std::string DataDir() {
    const char* dir = std::getenv("RHYME_DATA");
    return dir && *dir ? dir : RHYME_DATA_DIR;
}

void StartUpToFirstFrame(benchmark::State& state) {
    NoPrinter printer;
    for (auto _ : state) {
        MemoryTerminal term({80, 25});
        RhymeEngine engine;
        term.key(kbEnter);  // the title screen
        TRhymeApp app(term, engine, printer, {DataDir()});
        app.runUntilIdle();
        benchmark::DoNotOptimize(term.cellsWritten());
    }
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

void RhymeRequestWithTheLongestList(benchmark::State& state) {
    NoPrinter printer;
    MemoryTerminal term({80, 25});
    RhymeEngine engine;
    term.key(kbEnter);
    TRhymeApp app(term, engine, printer, {DataDir()});
    app.runUntilIdle();
    std::size_t lines = 0;
    for (auto _ : state) {
        term.key(kbF4).type("nation").key(kbEnter);
        app.runUntilIdle();
        lines = app.windows().RhymeWindow()->editor->lineCount();
    }
    state.counters["words"] = static_cast<double>(lines - 2);
}
BENCHMARK(RhymeRequestWithTheLongestList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
