// What the editor benchmarks share: a verse text of a given length in an
// edit window filling an 80x25 screen, and keystrokes run the way the
// program's loop runs them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "edit_window.h"
#include "program.h"

inline std::string Verse(std::size_t length) {
    std::string text;
    char line[96];
    for (int n = 1;; ++n) {
        const int len = std::snprintf(line, sizeof line, "Line %d: the quick brown fox leaps over the lazy dog\r\n", n);
        if (text.size() + static_cast<std::size_t>(len) > length) break;
        text.append(line, static_cast<std::size_t>(len));
    }
    return text;
}

struct BenchProgram : TApplication {
    explicit BenchProgram(Terminal& terminal) : TApplication(terminal) { initViews(); }
};

struct KeystrokeBench {
    BenchProgram app;
    TEditWindow* window;
    TFileEditor& ed;

    KeystrokeBench(Terminal& terminal, std::size_t length)
        : app(terminal),
          window(TProgram::deskTop->insert(std::make_unique<TEditWindow>(TProgram::deskTop->getExtent(), "", 1))),
          ed(*window->editor) {
        if (!ed.setText(Verse(length))) {
            std::fputs("the verse does not fit the editor\n", stderr);
            std::exit(1);
        }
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

// The keystroke patterns, each run on a bench until the benchmark stops;
// they return how many keys they pressed.
using KeyPattern = int64_t (*)(benchmark::State&, KeystrokeBench&);

// A character typed in the middle of the text and taken away again.
inline int64_t TypeInTheMiddle(benchmark::State& state, KeystrokeBench& b) {
    int64_t keys = 0;
    for (auto _ : state) {
        b.key('x');
        b.key(kbBack);
        keys += 2;
    }
    return keys;
}

// Enter and Backspace: a line appears and goes, so every line below moves.
inline int64_t SplitAndJoinLines(benchmark::State& state, KeystrokeBench& b) {
    int64_t keys = 0;
    for (auto _ : state) {
        b.key(kbEnter);
        b.key(kbBack);
        keys += 2;
    }
    return keys;
}

// Through the text and back with one key: once the cursor is at the view's
// edge, every key scrolls.
inline int64_t Sweep(benchmark::State& state, KeystrokeBench& b, KeyCode forward, KeyCode back) {
    int64_t keys = 0;
    KeyCode direction = forward;
    for (auto _ : state) {
        const std::size_t line = static_cast<std::size_t>(b.ed.cursorLocation().y);
        if (line + 1 >= b.ed.lineCount()) direction = back;
        if (line == 0) direction = forward;
        b.key(direction);
        ++keys;
    }
    return keys;
}
inline int64_t ScrollByLine(benchmark::State& state, KeystrokeBench& b) { return Sweep(state, b, kbDown, kbUp); }
inline int64_t ScrollByPage(benchmark::State& state, KeystrokeBench& b) { return Sweep(state, b, kbPgDn, kbPgUp); }

inline void TextLengths(benchmark::internal::Benchmark* b) {
    for (int length : {2048, 8192, 32768, 65520}) b->Arg(length);
}
