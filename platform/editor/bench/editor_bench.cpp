// Typing into and scrolling through texts of several lengths, up to the
// 65520-byte limit, in an 80x25 edit window on the in-memory terminal:
// time per keystroke (with the frame it draws) and cells sent to the
// terminal per keystroke. Both should stay flat as the text grows.
#include "keystroke_bench.h"
#include "memory_terminal.h"

namespace {

void Run(benchmark::State& state, KeyPattern pattern) {
    MemoryTerminal term({80, 25});
    KeystrokeBench b(term, static_cast<std::size_t>(state.range(0)));
    const uint64_t before = term.cellsWritten();
    const int64_t keys = pattern(state, b);
    state.SetItemsProcessed(keys);
    state.counters["cells/key"] = static_cast<double>(term.cellsWritten() - before) / static_cast<double>(keys);
}

}  // namespace

BENCHMARK_CAPTURE(Run, TypeInTheMiddle, TypeInTheMiddle)->Apply(TextLengths);
BENCHMARK_CAPTURE(Run, SplitAndJoinLines, SplitAndJoinLines)->Apply(TextLengths);
BENCHMARK_CAPTURE(Run, ScrollByLine, ScrollByLine)->Apply(TextLengths);
BENCHMARK_CAPTURE(Run, ScrollByPage, ScrollByPage)->Apply(TextLengths);

BENCHMARK_MAIN();
