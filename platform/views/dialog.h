// A grey window that holds controls and usually runs modally: Esc answers
// cmCancel, Enter presses the default button, and the closing commands
// (OK, Cancel, Yes, No) end its modal loop with themselves.
#pragma once

#include "window.h"

class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string title);

    void handleEvent(TEvent& event) override;
    bool valid(Command command) override;
};
