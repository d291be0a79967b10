/*
 * Holds windows in front of a patterned background, arranges them and steps through them on
 * command. Tiling and cascading take the visible tileable windows in subview order, front-most
 * first, and place each with locate. Next and Previous both ask valid(cmReleasedFocus) before they
 * change the order.
 */
#include "desktop.h"

#include <cmath>

TBackground::TBackground(const TRect& bounds, char32_t aPattern) : TView(bounds), pattern(aPattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw(Canvas& canvas) { canvas.fill(getExtent(), pattern, color(ColorRole::Background)); }

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    background = insert(std::make_unique<TBackground>(getExtent(), U'░'));
}

std::vector<TView*> TDeskTop::tileableWindows() const {
    std::vector<TView*> windows;
    for (TView* v : subviews())
        if ((v->options & ofTileable) && (v->state & sfVisible)) windows.push_back(v);
    return windows;
}

void TDeskTop::tile(const TRect& r) {
    const std::vector<TView*> windows = tileableWindows();
    const int n = static_cast<int>(windows.size());
    if (n == 0) return;
    // As many columns as the square root allows; the later columns take
    // one window more when they do not divide evenly.
    const int cols = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    const int base = n / cols;
    const int extra = n % cols;
    int index = 0;
    for (int col = 0; col < cols; ++col) {
        const int rows = base + (col >= cols - extra ? 1 : 0);
        // Neighbours compute their common edge with the same formula, so rounding leaves no gap or
        // overlap: a width of 80 in 3 columns splits at 26 and 53.
        const int x0 = r.a.x + r.width() * col / cols;
        const int x1 = r.a.x + r.width() * (col + 1) / cols;
        for (int row = 0; row < rows; ++row) {
            const int y0 = r.a.y + r.height() * row / rows;
            const int y1 = r.a.y + r.height() * (row + 1) / rows;
            windows[static_cast<std::size_t>(index++)]->locate(TRect(x0, y0, x1, y1));
        }
    }
}

void TDeskTop::cascade(const TRect& r) {
    const std::vector<TView*> windows = tileableWindows();
    const int n = static_cast<int>(windows.size());
    // The back-most window takes the top-left corner, each one in front of
    // it one cell further in; the offsets start again where a window would
    // get smaller than a window may be.
    const int room = std::max(1, std::min(r.width() - 16, r.height() - 6) + 1);
    for (int i = 0; i < n; ++i) {
        const int offset = (n - 1 - i) % room;
        windows[static_cast<std::size_t>(i)]->locate(TRect(r.a.x + offset, r.a.y + offset, r.b.x, r.b.y));
    }
}

void TDeskTop::handleEvent(TEvent& event) {
    // The views get the event first; a command that one of them cleared does not reach the switch.
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmNext: {
            if (!valid(cmReleasedFocus)) break;
            const std::vector<TView*> views = subviews();
            // Read from its end, the list starts at the back, so the first selectable view other
            // than the background is the back-most window.
            for (auto it = views.rbegin(); it != views.rend(); ++it) {
                if (*it != background && (*it)->isSelectable()) {
                    if (*it != current) (*it)->select();
                    break;
                }
            }
            clearEvent(event);
            break;
        }
        case cmPrev:
            if (valid(cmReleasedFocus) && current) {
                // Directly in front of the background is as far back as a window goes; the
                // background must stay behind it.
                current->putInFrontOf(background);
                resetCurrent();
            }
            clearEvent(event);
            break;
        default: break;
    }
}
