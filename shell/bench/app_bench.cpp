// How long the program takes from its start to the first full frame, for
// a rhyme request that fills the Rhyme window with the longest list of the
// real data ("nation", some 1,100 words), for one asked at the end of the
// longest text, whose every line's end word it brings along, and for the
// Meter window of a text of 300 lines (F2) against one F4 lookup of a
// common word in the same run, all on an in-memory terminal. RHYME_DATA
// names another data directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "memory_terminal.h"
#include "printer.h"
#include "rhyme_app.h"
#include "rhyme_edit_window.h"
#include "rhyme_engine.h"
#include "sounds_file.h"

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

// One F4 lookup of a common word, its list of some 200 words.
void OneRhymeRequest(benchmark::State& state) {
    StartedProgram program;
    for (auto _ : state) {
        program.term.key(kbF4).type("day").key(kbEnter);
        program.app->runUntilIdle();
    }
    state.counters["words"] = program.listedWords();
}
BENCHMARK(OneRhymeRequest)->Unit(benchmark::kMillisecond);

// A text of that many lines in stanzas of four and a blank line, each line of
// seven common words of the real data drawn at random (always the same
// ones), every tenth line ending in a word no dictionary holds, so that
// the meter looks up more than a few words and guesses some.
std::string PoemOf(int lines) {
    sounds::SoundsFile file;
    if (file.Load(DataDir() + "/") != sounds::SoundsStatus::Ok) return {};
    std::vector<std::string_view> common;
    for (std::size_t i = 0; i < file.size(); ++i)
        if (file.At(i).level <= 20) common.push_back(file.At(i).spelling);
    std::minstd_rand draw(300);
    std::string text;
    for (int line = 0; line < lines; ++line) {
        if (line % 5 == 4) {
            text += '\n';
            continue;
        }
        for (int word = 0; word < 7; ++word) {
            text += common[draw() % common.size()];
            text += ' ';
        }
        if (line % 10 == 0) text += "glorp" + std::string(1, static_cast<char>('a' + line / 10 % 26)) + "ster";
        text += '\n';
    }
    return text;
}

// The program with a text of that many lines in front, and F2 pressed
// once, so that the pronunciations are read.
struct ProgramWithAPoem : StartedProgram {
    explicit ProgramWithAPoem(int lines) {
        poem = app->windows().OpenEditWindow(std::string(), true);
        if (!poem || !poem->editor->setText(PoemOf(lines))) return;
        MeterFromThePoem();
    }
    void MeterFromThePoem() {
        poem->select();
        term.key(kbF2);
        app->runUntilIdle();
    }
    double meterRows() const {
        TRhymeEditWindow* meter = app->windows().MeterWindow();
        return meter ? static_cast<double>(meter->editor->lineCount() - 1) : 0;
    }
    TRhymeEditWindow* poem = nullptr;
};

// F2 on the text: its lines scanned and their rows shown, the window
// refreshed; for 300 lines, and for 1,150, some 64,000 bytes, nearly the
// most a text holds.
void MeterOfLines(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    ProgramWithAPoem program(lines);
    if (program.meterRows() != lines) state.SkipWithError("the Meter window does not show the poem");
    for (auto _ : state) program.MeterFromThePoem();
    state.counters["rows"] = program.meterRows();
    state.counters["bytes"] = static_cast<double>(program.poem->editor->textSize());
}
BENCHMARK(MeterOfLines)->Arg(300)->Arg(1150)->Unit(benchmark::kMillisecond);

// The first F2 of a run, which reads Sounds.dat and learns what it needs
// of it before the 300 lines.
void FirstMeterOf300LinesWithTheLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartedProgram program;
        TRhymeEditWindow* poem = program.app->windows().OpenEditWindow(std::string(), true);
        if (!poem || !poem->editor->setText(PoemOf(300))) state.SkipWithError("the text does not fit");
        state.ResumeTiming();
        program.term.key(kbF2);
        program.app->runUntilIdle();
    }
}
BENCHMARK(FirstMeterOf300LinesWithTheLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
