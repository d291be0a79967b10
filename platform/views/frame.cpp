/*
 * Draws a window's border, title, number and icons, and turns mouse presses on the border into
 * close and zoom commands or into drags. Drawing and hit testing use the same offsets from the
 * frame's corners, so moving an icon means changing both. The window is looked up from the owner
 * on each use; without one, only a plain border is drawn and presses are left alone.
 */
#include "frame.h"

#include <algorithm>
#include <string>

#include "group.h"
#include "text.h"
#include "window.h"

namespace {

struct Lines {
    char32_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr Lines kDouble{U'╔', U'═', U'╗', U'║', U'╚', U'╝'};
constexpr Lines kSingle{U'┌', U'─', U'┐', U'│', U'└', U'┘'};

// First and last column of the close icon, brackets included.
constexpr int kCloseLeft = 2, kCloseRight = 4;

// A title too wide for the frame keeps its end, where a path has its file
// name, after an ellipsis.
std::string FitTitle(const std::string& title, int room) {
    if (room <= 0) return {};
    if (TextWidth(title) <= room) return title;
    std::size_t start = title.size();
    int width = 1;  // the ellipsis
    // Goes back by whole characters, so that no UTF-8 sequence is cut. "abcdefgh" in 5 cells keeps
    // four letters after the ellipsis: "…efgh".
    while (start > 0) {
        const std::size_t prev = PrevCharStart(title, start);
        const int w = TextWidth(std::string_view(title).substr(prev, start - prev));
        if (width + w > room) break;
        width += w;
        start = prev;
    }
    return "…" + title.substr(start);
}

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

// Null when there is no owner or the owner is not a TWindow, so callers must check.
TWindow* TFrame::window() const { return dynamic_cast<TWindow*>(owner); }

void TFrame::draw(Canvas& canvas) {
    TWindow* w = window();
    const bool active = owner && (owner->state & sfActive);
    const bool dragging = owner && (owner->state & sfDragging);
    const Attr frameAttr = color(active ? ColorRole::FrameActive : ColorRole::FramePassive);
    const Attr iconAttr = color(ColorRole::FrameIcon);
    const Lines& l = (active && !dragging) ? kDouble : kSingle;
    const int width = size.x, height = size.y;
    const uint8_t flags = w ? w->flags : 0;

    canvas.fill(0, 0, width, height, U' ', frameAttr);
    for (int x = 1; x < width - 1; ++x) {
        canvas.put(x, 0, l.horizontal, frameAttr);
        canvas.put(x, height - 1, l.horizontal, frameAttr);
    }
    for (int y = 1; y < height - 1; ++y) {
        canvas.put(0, y, l.vertical, frameAttr);
        canvas.put(width - 1, y, l.vertical, frameAttr);
    }
    canvas.put(0, 0, l.topLeft, frameAttr);
    canvas.put(width - 1, 0, l.topRight, frameAttr);
    canvas.put(0, height - 1, l.bottomLeft, frameAttr);
    canvas.put(width - 1, height - 1, l.bottomRight, frameAttr);
    if (!w) return;

    // The number keeps its place whether or not the zoom icon is shown.
    int right = (flags & wfZoom) ? width - 5 : width - 1;
    if (active && (flags & wfZoom)) {
        TPoint min, max;
        w->sizeLimits(min, max);
        const char32_t arrow = (w->size == max) ? U'↕' : U'↑';
        canvas.put(width - 5, 0, U'[', frameAttr);
        canvas.put(width - 4, 0, arrow, iconAttr);
        canvas.put(width - 3, 0, U']', frameAttr);
    }
    if (w->number != wnNoNumber) {
        const std::string digits = std::to_string(w->number);
        // In a frame 40 wide with the zoom flag, right is 35 and the number 12 starts at column
        // 32, which leaves column 34 between it and the icon. In a narrow frame the number is left
        // out rather than crowd the close icon.
        const int x = right - 1 - static_cast<int>(digits.size());
        if (x > kCloseRight + 1) {
            canvas.text(x, 0, digits, frameAttr);
            right = x;
        }
    }
    if (active && (flags & wfClose)) {
        canvas.put(kCloseLeft, 0, U'[', frameAttr);
        canvas.put(kCloseLeft + 1, 0, U'■', iconAttr);
        canvas.put(kCloseRight, 0, U']', frameAttr);
    }
    // The title, centred, keeps a blank on either side clear of the close
    // icon on its left and of the number or zoom icon on its right.
    const int left = kCloseRight + 2;
    const int room = right - 1 - left;
    const std::string title = FitTitle(w->getTitle(room), room);
    if (!title.empty()) {
        const int shown = TextWidth(title);
        // A title that is not empty fits in room, so the lower bound never passes the upper one,
        // as std::clamp requires. In a frame 40 wide with right at 32, a title of 24 cells would
        // be centred at 8 but moves to 7.
        const int x = std::clamp((width - shown) / 2, left, right - 1 - shown);
        canvas.put(x - 1, 0, U' ', frameAttr);
        canvas.text(x, 0, title, frameAttr, shown);
        canvas.put(x + shown, 0, U' ', frameAttr);
    }
    if (active && (flags & wfGrow)) {
        canvas.put(width - 2, height - 1, U'─', iconAttr);
        canvas.put(width - 1, height - 1, U'┘', iconAttr);
    }
}

// Follows the mouse until mouseEvent returns false and tells whether the press ended on the icon,
// so that sliding off it calls the action off. The event passed in is overwritten on the way.
bool TFrame::trackIcon(TEvent& event, int left, int right) {
    bool inside = true;
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        const TPoint m = makeLocal(event.mouse.where);
        inside = m.y == 0 && m.x >= left && m.x <= right;
    }
    const TPoint m = makeLocal(event.mouse.where);
    return m.y == 0 && m.x >= left && m.x <= right && inside;
}

void TFrame::dragWindow(TEvent& event, uint8_t mode) {
    TWindow* w = window();
    if (!w || !w->owner) return;
    TPoint min, max;
    w->sizeLimits(min, max);
    w->dragView(event, w->dragMode | mode, w->owner->getExtent(), min, max);
    clearEvent(event);
}

void TFrame::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    TWindow* w = window();
    if (!w || event.what != evMouseDown) return;
    const TPoint m = makeLocal(event.mouse.where);
    // Close and zoom icons are drawn only on an active window, so a single press at their place on
    // an inactive one moves it instead.
    const bool active = (w->state & sfActive) != 0;
    if (m.y == 0) {
        if (active && (w->flags & wfClose) && m.x >= kCloseLeft && m.x <= kCloseRight) {
            if (trackIcon(event, kCloseLeft, kCloseRight)) putEvent(TEvent::commandEvent(cmClose, w));
            clearEvent(event);
        } else if ((w->flags & wfZoom) &&
                   (event.mouse.doubleClick || (active && m.x >= size.x - 5 && m.x <= size.x - 3))) {
            // The double click is tested first, so it zooms at once without tracking the mouse,
            // and it need not be on the icon.
            if (event.mouse.doubleClick || trackIcon(event, size.x - 5, size.x - 3))
                putEvent(TEvent::commandEvent(cmZoom, w));
            clearEvent(event);
        } else if (w->flags & wfMove) {
            dragWindow(event, dmDragMove);
        }
    } else if (active && (w->flags & wfGrow) && m.y == size.y - 1 && m.x >= size.x - 2) {
        dragWindow(event, dmDragGrow);
    }
}
