// The caption of a control. Its hot letter (with Alt, or plain while the
// focus is not in an input line) and a click on it focus the control it
// belongs to, and it is shown highlighted while that control has the focus.
#pragma once

#include <string>

#include "view.h"

class TLabel : public TView {
public:
    TLabel(const TRect& bounds, std::string text, TView* link);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;

    std::string text;
    TView* link;

private:
    void focusLink(TEvent& event);
};
