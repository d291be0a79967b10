// The border of a window: title, number, close and zoom icons, and the
// places the mouse grabs to move and resize the window.
#pragma once

#include "view.h"

class TWindow;

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;

private:
    TWindow* window() const;
    void dragWindow(TEvent& event, uint8_t mode);
    // Follows the mouse while the button is held over an icon; true when
    // it is released over it.
    bool trackIcon(TEvent& event, int left, int right);
};
