// The line:column display on an edit window's bottom frame line: " 12:5 "
// with its colon in the eighth column, the frame line around it (double,
// single while the window is dragged), and ☼ in the first column while the
// text is modified.
#pragma once

#include "view.h"

class TIndicator : public TView {
public:
    explicit TIndicator(const TRect& bounds);

    void draw(Canvas& canvas) override;
    // location: the cursor's column and line, counted from 0.
    void setValue(TPoint location, bool modified);

    TPoint location;
    bool modified = false;
};
