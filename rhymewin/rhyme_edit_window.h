// The program's edit window: the framework's edit window holding the
// program's editor, titled by role for the clipboard and the Rhyme window,
// which are only hidden when closed and never tiled or cascaded.
#pragma once

#include <string>

#include "edit_window.h"
#include "rhyme_editor.h"

class TRhymeEditWindow : public TEditWindow {
public:
    // The window is tileable only when RhymeEditor is already set: the
    // clipboard and Rhyme windows, made before it is, never are.
    TRhymeEditWindow(const TRect& bounds, const std::string& fileName, int16_t number);

    TRhymeEditor* rhymeEditor() const { return static_cast<TRhymeEditor*>(editor); }

    std::string getTitle(int maxSize) override;
    void close() override;
};
