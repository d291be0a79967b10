// The small button right of an input line that opens the line's history:
// a list of the texts entered there before (and in every other line with
// the same history number), most recent first. Down in the line or a click
// on the button opens it; choosing an entry puts it into the line.
//
// The line's text joins the list when the dialog closes with any command
// but cmCancel.
#pragma once

#include <cstdint>

#include "input_line.h"
#include "view.h"

class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine* link, uint16_t historyId);

    void draw(Canvas& canvas) override;
    void handleEvent(TEvent& event) override;
    // Records the line's text when its modal dialog is about to close.
    bool valid(Command command) override;

    TInputLine* link;
    uint16_t historyId;

private:
    void openList();
};
