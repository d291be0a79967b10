// An edit window on an in-memory terminal, and an editor hook that notes
// every question and answers as the test says. Construction and
// destruction put the editors' globals back as a program starts with them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edit_buffer_area.h"
#include "edit_window.h"
#include "testing/test_program.h"

class ScriptedDialogs {
public:
    ScriptedDialogs() { instance_ = this; }
    ~ScriptedDialogs() { instance_ = nullptr; }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    std::vector<int16_t> codes;
    std::function<Command(int16_t, void*)> answer = [](int16_t, void*) { return cmCancel; };

private:
    static Command Call(int16_t code, void* info) {
        instance_->codes.push_back(code);
        return instance_->answer(code, info);
    }
    static inline ScriptedDialogs* instance_ = nullptr;
    ScopedEditorHook hook_{&Call};  // the option word, too, starts afresh
};

struct EditorGlobals {
    EditorGlobals() { reset(); }
    ~EditorGlobals() { reset(); }
    static void reset() {
        TEditor::clipboard = nullptr;
        TEditor::findString.clear();
        TEditor::replaceString.clear();
        ReleaseEditBufferArea();
    }
};

// A 40x12 screen: the desktop is rows 1..10, and the window fills it, so
// the editor's interior is 38x8 cells from screen column 1, row 2.
struct EditorScreen {
    EditorGlobals globals;
    ScriptedDialogs dialogs;
    MemoryTerminal term;
    TestProgram app;
    TEditWindow* window;
    TFileEditor& ed;

    explicit EditorScreen(const std::string& fileName = {}, TRect bounds = TRect(0, 0, 40, 10),
                          TerminalSize size = {40, 12})
        : term(size),
          app(term),
          window(TProgram::deskTop->insert(std::make_unique<TEditWindow>(bounds, fileName, 1))),
          ed(*window->editor) {}

    // Sets the text as a load does: cursor at the start, not modified.
    void load(std::string_view text) { EXPECT_TRUE(ed.setText(text)); }
    void run() { app.runUntilIdle(); }
    // The editor's interior row y (0-based), as shown.
    std::string row(int y) { return term.text(1, 2 + y, 38); }
};
