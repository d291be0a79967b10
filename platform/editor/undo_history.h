// The steps an editor can undo, newest last. A step is one or more edits,
// each replacing bytes at a position; undoing applies their inverses in
// reverse order. A typed run of characters (or of Backspace or Del) grows
// its step for as long as each edit continues where the last one ended, and
// a group (one replace-all) gathers all its edits into one step.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

enum class EditKind : uint8_t { Other, Typing, BackDelete, ForwardDelete };

struct TextEdit {
    std::size_t pos = 0;
    std::string removed;       // the bytes the edit took out
    std::size_t inserted = 0;  // how many bytes it put in their place
};

struct UndoStep {
    std::vector<TextEdit> edits;
    EditKind kind = EditKind::Other;
    std::size_t cursorBefore = 0;
    std::size_t anchorBefore = 0;
};

class UndoHistory {
public:
    // Notes an edit; cursor and anchor are the selection before it.
    void record(TextEdit edit, EditKind kind, std::size_t cursor, std::size_t anchor);
    void beginGroup();
    void endGroup();

    bool empty() const { return steps_.empty(); }
    // Takes the newest step out, for the editor to undo.
    UndoStep pop();
    // Puts back what is left of a step the editor could not wholly undo.
    void putBack(UndoStep step);
    void clear();

    // History is bounded: the oldest steps go first.
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = 1 << 20;

private:
    bool extends(const TextEdit& edit, EditKind kind) const;
    void trim();

    std::deque<UndoStep> steps_;
    std::size_t bytes_ = 0;
    int groupDepth_ = 0;
    bool groupStarted_ = false;
};
