/*
 * Draws a caption and hands the focus to the linked control on a click or hot letter.
 */
#include "label.h"

#include "group.h"
#include "hot_key.h"
#include "input_line.h"

TLabel::TLabel(const TRect& bounds, std::string aText, TView* aLink)
    : TView(bounds), text(std::move(aText)), link(aLink) {
    options |= ofPostProcess;
}

void TLabel::draw(Canvas& canvas) {
    const bool light = link && link->getState(sfFocused);
    const Attr normal = color(light ? ColorRole::LabelSelected : ColorRole::LabelNormal);
    canvas.fill(getExtent(), U' ', normal);
    canvas.hotText(1, 0, text, normal, color(ColorRole::LabelShortcut), size.x - 1);
}

void TLabel::focusLink(TEvent& event) {
    if (link && link->isSelectable()) link->select();
    // Cleared even when the link cannot take the focus, so the click or key goes no further.
    clearEvent(event);
}

void TLabel::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        focusLink(event);
    } else if (event.what == evKeyDown) {
        const char letter = HotLetterOf(text);
        // While an input line is current, a plain letter is text to be typed, so only the Alt form
        // counts then.
        const bool inInputLine = owner && dynamic_cast<TInputLine*>(owner->current) != nullptr;
        if (IsAltHotKey(event, letter) ||
            (owner && owner->phase == Phase::PostProcess && !inInputLine && IsPlainHotKey(event, letter)))
            focusLink(event);
    }
}
