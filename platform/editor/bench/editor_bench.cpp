// Typing into and scrolling through texts of several lengths, up to the
// 65520-byte limit, in an 80x25 edit window on the in-memory terminal:
// time per keystroke (with the frame it draws) and cells sent to the
// terminal per keystroke. Both should stay flat as the text grows.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "edit_window.h"
#include "testing/test_program.h"

namespace {

std::string Verse(std::size_t length) {
    std::string text;
    char line[96];
    for (int n = 1;; ++n) {
        const int len = std::snprintf(line, sizeof line, "Line %d: the quick brown fox leaps over the lazy dog\r\n", n);
        if (text.size() + static_cast<std::size_t>(len) > length) break;
        text.append(line, static_cast<std::size_t>(len));
    }
    return text;
}

struct Bench {
    MemoryTerminal term{{80, 25}};
    TestProgram app{term};
    TEditWindow* window;
    TFileEditor& ed;

    explicit Bench(std::size_t length)
        : window(TProgram::deskTop->insert(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), "", 1))),
          ed(*window->editor) {
        ed.setText(Verse(length));
        ed.setSelect(ed.textSize() / 2, ed.textSize() / 2, false);
        key(kbRight);  // brings the middle into view
    }

    // One keystroke as the program's loop runs it: the key is handled, then
    // one frame is drawn and what changed is sent.
    void key(KeyCode code) {
        TEvent event = TEvent::keyEvent(code);
        const char c = static_cast<char>(code & 0xFF);
        if (c >= 0x20 && c < 0x7F) event.keyDown.text = std::string(1, c);
        app.handleEvent(event);
        app.render();
    }
};

void Report(benchmark::State& state, const Bench& b, uint64_t cellsBefore, int64_t keys) {
    state.SetItemsProcessed(keys);
    state.counters["cells/key"] =
        benchmark::Counter(static_cast<double>(b.term.cellsWritten() - cellsBefore) / static_cast<double>(keys));
    state.counters["bytes"] = static_cast<double>(b.ed.textSize());
}

// A character typed in the middle of the text and taken away again.
void BM_TypeInTheMiddle(benchmark::State& state) {
    Bench b(static_cast<std::size_t>(state.range(0)));
    const uint64_t before = b.term.cellsWritten();
    int64_t keys = 0;
    for (auto _ : state) {
        b.key('x');
        b.key(kbBack);
        keys += 2;
    }
    Report(state, b, before, keys);
}

// Enter and Backspace: a line appears and goes, so every line below moves.
void BM_SplitAndJoinLines(benchmark::State& state) {
    Bench b(static_cast<std::size_t>(state.range(0)));
    const uint64_t before = b.term.cellsWritten();
    int64_t keys = 0;
    for (auto _ : state) {
        b.key(kbEnter);
        b.key(kbBack);
        keys += 2;
    }
    Report(state, b, before, keys);
}

// Down through the text and back up: once the cursor is at the view's
// edge, every key scrolls by a line.
void BM_ScrollByLine(benchmark::State& state) {
    Bench b(static_cast<std::size_t>(state.range(0)));
    const uint64_t before = b.term.cellsWritten();
    int64_t keys = 0;
    KeyCode direction = kbDown;
    for (auto _ : state) {
        const std::size_t line = static_cast<std::size_t>(b.ed.cursorLocation().y);
        if (line + 1 >= b.ed.lineCount()) direction = kbUp;
        if (line == 0) direction = kbDown;
        b.key(direction);
        ++keys;
    }
    Report(state, b, before, keys);
}

// Page Down to the end and Page Up to the start, over and over.
void BM_ScrollByPage(benchmark::State& state) {
    Bench b(static_cast<std::size_t>(state.range(0)));
    const uint64_t before = b.term.cellsWritten();
    int64_t keys = 0;
    KeyCode direction = kbPgDn;
    for (auto _ : state) {
        const std::size_t line = static_cast<std::size_t>(b.ed.cursorLocation().y);
        if (line + 1 >= b.ed.lineCount()) direction = kbPgUp;
        if (line == 0) direction = kbPgDn;
        b.key(direction);
        ++keys;
    }
    Report(state, b, before, keys);
}

void Lengths(benchmark::internal::Benchmark* b) {
    for (int length : {2048, 8192, 32768, 65520}) b->Arg(length);
}

}  // namespace

BENCHMARK(BM_TypeInTheMiddle)->Apply(Lengths);
BENCHMARK(BM_SplitAndJoinLines)->Apply(Lengths);
BENCHMARK(BM_ScrollByLine)->Apply(Lengths);
BENCHMARK(BM_ScrollByPage)->Apply(Lengths);

BENCHMARK_MAIN();
