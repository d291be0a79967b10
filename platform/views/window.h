// A framed window on the desktop: title, number (0 for none), close and
// zoom icons, moved and resized by mouse and, after cmResize, by keyboard.
#pragma once

#include <string>

#include "group.h"

class TFrame;

enum : uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
enum : int16_t { wnNoNumber = 0 };

class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string title, int16_t number);

    // The title the frame shows; the frame cuts it to maxSize cells.
    virtual std::string getTitle(int maxSize);
    // Asks valid(cmClose) and, when it agrees, takes the window off its
    // owner and frees it.
    virtual void close();
    // Toggles between the largest size and the place before zooming (as
    // the grow mode makes it of that place when the owner's size changed
    // since).
    virtual void zoom();

    void handleEvent(TEvent& event) override;
    void setState(uint16_t flags, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    // A zoomed window fills its owner at every size.
    void calcBounds(TRect& bounds, TPoint delta, TPoint ownerOldSize) override;
    WindowPalette windowPalette() const override { return palette; }

    uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;
    int16_t number;
    std::string title;
    WindowPalette palette = WindowPalette::Blue;
    TFrame* frame = nullptr;

private:
    TPoint zoomRectFor_{-1, -1};  // the owner's size when zoomRect was taken; -1 unknown
    bool zoomed_ = false;         // zoom() made it fill its owner, and it still does
};
