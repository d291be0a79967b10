// The Rhyme Box's input line: Up puts the next of the end words of the
// lines above into it, in place of what it holds, Down the one before,
// and Down from the first of them what it held when the box opened; each
// selected, so that typing replaces it. Without end words Up and Down are
// the input line's own.
#pragma once

#include <string>
#include <vector>

#include "input_line.h"

class TRhymeBoxLine : public TInputLine {
public:
    // endWords: nearest line first.
    TRhymeBoxLine(const TRect& bounds, std::size_t maxLen, std::vector<std::string> endWords);

    void handleEvent(TEvent& event) override;
    void setData(const void* record) override;

private:
    // Puts in the end word numbered step, from 1; 0: the text the box
    // opened with.
    void offer(std::size_t step);

    std::vector<std::string> endWords_;
    std::string opened_;
    std::size_t step_ = 0;
};
