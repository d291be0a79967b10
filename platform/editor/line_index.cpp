#include "line_index.h"

#include <cassert>

bool LineIndex::startsLine(const GapBuffer& text, std::size_t pos) {
    if (pos == 0) return true;
    const char c = text.at(pos - 1);
    if (c == '\n') return true;
    return c == '\r' && (pos == text.size() || text.at(pos) != '\n');
}

void LineIndex::rebuild(const GapBuffer& text) {
    before_.assign(1, 0);
    after_.clear();
    textSize_ = text.size();
    for (std::size_t pos = 1; pos <= textSize_; ++pos)
        if (startsLine(text, pos)) before_.push_back(pos);
}

// Afterwards before_ holds the starts below pos and after_ the others.
void LineIndex::splitAt(std::size_t pos) {
    while (!after_.empty() && textSize_ - after_.back() < pos) {
        before_.push_back(textSize_ - after_.back());
        after_.pop_back();
    }
    while (!before_.empty() && before_.back() >= pos) {
        after_.push_back(textSize_ - before_.back());
        before_.pop_back();
    }
}

void LineIndex::update(const GapBuffer& text, std::size_t pos, std::size_t removed, std::size_t inserted) {
    // The index is of the text before the edit.
    assert(pos + removed <= textSize_ && textSize_ - removed + inserted == text.size());
    // Whether q starts a line depends on the bytes at q - 1 and q, so the
    // starts from pos to the end of the edit are decided anew; the text's
    // start always starts a line.
    const std::size_t low = pos > 0 ? pos : 1;
    splitAt(low);
    const std::size_t oldEnd = pos + removed;
    while (!after_.empty() && textSize_ - after_.back() <= oldEnd) after_.pop_back();
    textSize_ = text.size();
    for (std::size_t q = low; q <= pos + inserted && q <= textSize_; ++q)
        if (startsLine(text, q)) before_.push_back(q);
    // The text's start leads, and the first start the edit left as it was
    // still starts a line.
    assert(before_.front() == 0);
    assert(after_.empty() ||
           (textSize_ - after_.back() > pos + inserted && startsLine(text, textSize_ - after_.back())));
}

std::size_t LineIndex::start(std::size_t line) const {
    assert(line < count());
    if (line < before_.size()) return before_[line];
    return textSize_ - after_[after_.size() - 1 - (line - before_.size())];
}

std::size_t LineIndex::lineOf(std::size_t pos) const {
    // The last line whose start is at or before pos.
    std::size_t lo = 0, hi = count();
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (start(mid) <= pos)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}
