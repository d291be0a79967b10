// Text that a dialog shows: broken into lines at "\n" and, where a line is
// wider than the view, at the blanks between words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "view.h"

class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string text);

    void draw(Canvas& canvas) override;

    std::string text;
};

// The lines text shows in width cells. A word wider than a line is cut
// where the line ends; blanks at the start of a line are kept.
std::vector<std::string> WrapText(std::string_view text, int width);
