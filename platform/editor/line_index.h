// Where each line of a text starts, kept up to date edit by edit. A line
// ends at CR LF, at LF alone (Unix files) or at CR alone; a text that ends
// with a line break has an empty last line. The starts before the place of
// the last edit are held as positions from the text's start, those after
// it as distances from the text's end, so an edit changes only the starts
// it touches and moving the split costs as much as the lines it crosses.
#pragma once

#include <cstddef>
#include <vector>

#include "gap_buffer.h"

class LineIndex {
public:
    LineIndex() : before_{0} {}

    // Indexes a whole text (after loading it).
    void rebuild(const GapBuffer& text);
    // After text's bytes [pos, pos + removed) were replaced by inserted
    // bytes; text is the text after the edit.
    void update(const GapBuffer& text, std::size_t pos, std::size_t removed, std::size_t inserted);

    std::size_t count() const { return before_.size() + after_.size(); }
    std::size_t start(std::size_t line) const;
    // The line that holds pos.
    std::size_t lineOf(std::size_t pos) const;

private:
    static bool startsLine(const GapBuffer& text, std::size_t pos);
    void splitAt(std::size_t pos);

    std::vector<std::size_t> before_;  // ascending positions, the first is 0
    std::vector<std::size_t> after_;   // ascending distances from the end
    std::size_t textSize_ = 0;
};
