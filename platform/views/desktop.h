// The desktop: the area between menu bar and status line that holds the
// windows over a patterned background, and arranges them.
#pragma once

#include "group.h"

class TBackground : public TView {
public:
    TBackground(const TRect& bounds, char32_t pattern);
    void draw(Canvas& canvas) override;

    char32_t pattern;
};

class TDeskTop : public TGroup {
public:
    explicit TDeskTop(const TRect& bounds);

    // Arrange the visible tileable windows inside r: side by side and
    // above one another, or overlapping with their titles in view.
    void tile(const TRect& r);
    void cascade(const TRect& r);

    // Next brings the back-most window to the front; Previous sends the
    // front window to the back. Together they reach every window.
    void handleEvent(TEvent& event) override;

    TBackground* background = nullptr;

private:
    std::vector<TView*> tileableWindows() const;
};
