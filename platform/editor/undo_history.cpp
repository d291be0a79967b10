/*
 * Keeps the undo steps in a deque and counts the removed bytes they hold. An edit joins the open
 * group's step, merges into the newest step's single edit, or starts a step of its own; then the
 * oldest steps are trimmed. pop and putBack move the newest step out and in and keep the byte
 * count matching.
 */
#include "undo_history.h"

namespace {

// The bytes a step keeps of the text its edits took out.
std::size_t BytesOf(const UndoStep& step) {
    std::size_t bytes = 0;
    for (const TextEdit& e : step.edits) bytes += e.removed.size();
    return bytes;
}

}  // namespace

bool UndoHistory::extends(const TextEdit& edit, EditKind kind) const {
    if (steps_.empty() || kind == EditKind::Other) return false;
    const UndoStep& last = steps_.back();
    if (last.kind != kind || last.edits.size() != 1) return false;
    const TextEdit& prev = last.edits.front();
    switch (kind) {
        // One byte typed at 5 is continued by an edit at 6, since 5 + 1 = 6.
        case EditKind::Typing: return edit.pos == prev.pos + prev.inserted;
        case EditKind::BackDelete:
            return edit.inserted == 0 && prev.inserted == 0 && edit.pos + edit.removed.size() == prev.pos;
        case EditKind::ForwardDelete: return edit.inserted == 0 && prev.inserted == 0 && edit.pos == prev.pos;
        case EditKind::Other: break;
    }
    return false;
}

void UndoHistory::record(TextEdit edit, EditKind kind, std::size_t cursor, std::size_t anchor) {
    bytes_ += edit.removed.size();
    if (groupDepth_ > 0 && groupStarted_) {
        steps_.back().edits.push_back(std::move(edit));
    } else if (groupDepth_ == 0 && extends(edit, kind)) {
        TextEdit& prev = steps_.back().edits.front();
        if (kind == EditKind::BackDelete) {
            prev.pos = edit.pos;
            // Backspace removes leftwards, so the newer bytes go in front: "c" and then "b" are
            // kept as "bc".
            prev.removed.insert(0, edit.removed);
        } else {
            prev.removed += edit.removed;
            prev.inserted += edit.inserted;
        }
    } else {
        UndoStep step;
        // A group's step is marked Other, so typing after the group never merges into it.
        step.kind = groupDepth_ > 0 ? EditKind::Other : kind;
        step.cursorBefore = cursor;
        step.anchorBefore = anchor;
        step.edits.push_back(std::move(edit));
        steps_.push_back(std::move(step));
        groupStarted_ = groupDepth_ > 0;
    }
    trim();
}

void UndoHistory::beginGroup() {
    // A nested group joins the step of the outermost one.
    if (groupDepth_++ == 0) groupStarted_ = false;
}

void UndoHistory::endGroup() {
    if (groupDepth_ > 0) --groupDepth_;
}

// The history must not be empty here.
UndoStep UndoHistory::pop() {
    UndoStep step = std::move(steps_.back());
    steps_.pop_back();
    bytes_ -= BytesOf(step);
    // The newest step is no longer the group's, so the next edit must open a new one.
    groupStarted_ = false;
    return step;
}

void UndoHistory::putBack(UndoStep step) {
    bytes_ += BytesOf(step);
    steps_.push_back(std::move(step));
    groupStarted_ = false;
}

void UndoHistory::clear() {
    steps_.clear();
    bytes_ = 0;
    groupStarted_ = false;
}

void UndoHistory::trim() {
    // The step being built always stays.
    while (steps_.size() > 1 && (steps_.size() > kMaxSteps || bytes_ > kMaxBytes)) {
        bytes_ -= BytesOf(steps_.front());
        steps_.pop_front();
    }
}
