/*
 * Up and Down move step_ between 0 and the number of end words, and offer() turns it into text.
 */
#include "rhyme_box_line.h"

#include <utility>

TRhymeBoxLine::TRhymeBoxLine(const TRect& bounds, std::size_t aMaxLen, std::vector<std::string> endWords)
    : TInputLine(bounds, aMaxLen), endWords_(std::move(endWords)) {}

void TRhymeBoxLine::setData(const void* record) {
    TInputLine::setData(record);
    // Taken from data after the base class has read the record, since that is the text step 0
    // restores.
    opened_ = data;
    step_ = 0;
}

void TRhymeBoxLine::offer(std::size_t step) {
    step_ = step;
    setText(step == 0 ? opened_ : endWords_[step - 1]);
}

void TRhymeBoxLine::handleEvent(TEvent& event) {
    if (event.what == evKeyDown && (state & sfFocused) && !endWords_.empty()) {
        if (event.keyDown.keyCode == kbUp) {
            // At the last word the key is still used up, but typed text stays.
            if (step_ < endWords_.size()) offer(step_ + 1);
            clearEvent(event);
            return;
        }
        if (event.keyDown.keyCode == kbDown) {
            if (step_ > 0) offer(step_ - 1);
            clearEvent(event);
            return;
        }
    }
    TInputLine::handleEvent(event);
}
