// A scroll bar: arrows at both ends, the page area and the thumb that
// shows where value stands between minVal and maxVal. It tells its owner
// of every change with the broadcast cmScrollBarChanged.
#pragma once

#include "view.h"

class TScrollBar : public TView {
public:
    // Vertical when one column wide, horizontal otherwise.
    explicit TScrollBar(const TRect& bounds);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;

    void setParams(int value, int min, int max, int pageStep, int arrowStep);
    void setRange(int min, int max) { setParams(value, min, max, pgStep, arStep); }
    void setValue(int v) { setParams(v, minVal, maxVal, pgStep, arStep); }

    int value = 0;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;

private:
    bool vertical() const { return size.x == 1; }
    int length() const { return vertical() ? size.y : size.x; }
    int thumbPos() const;
    // Which part a position along the bar is: arrows, pages or the thumb.
    enum class Part { ArrowBack, ArrowForward, PageBack, PageForward, Thumb };
    Part partAt(int pos) const;
    int stepFor(Part part) const;
};
