// How long the program takes from its start to the first full frame, for
// a rhyme request that fills the Rhyme window with the longest list of the
// real data ("nation", some 1,100 words), and for one asked at the end of
// the longest text, whose every line's end word it brings along, all on an
// in-memory terminal. RHYME_DATA names another data directory.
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

// The program past its title screen, on an in-memory terminal.
struct StartedProgram {
    StartedProgram() {
        term.key(kbEnter);
        app = std::make_unique<TRhymeApp>(term, engine, printer, std::vector<std::string>{DataDir()});
        app->runUntilIdle();
    }
    // The words the Rhyme window lists.
    double listedWords() const { return static_cast<double>(app->windows().RhymeWindow()->editor->lineCount() - 2); }

    NoPrinter printer;
    MemoryTerminal term{{80, 25}};
    RhymeEngine engine;
    std::unique_ptr<TRhymeApp> app;
};

void RhymeRequestWithTheLongestList(benchmark::State& state) {
    StartedProgram program;
    for (auto _ : state) {
        program.term.key(kbF4).type("nation").key(kbEnter);
        program.app->runUntilIdle();
    }
    state.counters["words"] = program.listedWords();
}
BENCHMARK(RhymeRequestWithTheLongestList)->Unit(benchmark::kMillisecond);

// F4 at the end of a text of 65,520 bytes in 13,104 lines, Up to the end
// word of the line above, and the list of that word.
void RhymeRequestAtTheEndOfTheLongestText(benchmark::State& state) {
    StartedProgram program;
    TRhymeEditWindow* text = program.app->windows().OpenEditWindow(std::string(), true);
    std::string lines;
    while (lines.size() < 65520) lines += "day\r\n";
    if (!text || !text->editor->setText(lines)) state.SkipWithError("the text does not fit");
    for (auto _ : state) {
        text->select();
        text->editor->setSelect(lines.size(), lines.size(), false);
        program.term.key(kbF4).key(kbUp).key(kbEnter);
        program.app->runUntilIdle();
    }
    state.counters["words"] = program.listedWords();
}
BENCHMARK(RhymeRequestAtTheEndOfTheLongestText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
