// The program's edit window: the framework's edit window holding the
// program's editor, titled by role for the clipboard, the Rhyme window and
// the Meter window; the first two are only hidden when closed.
#pragma once

#include <string>

#include "edit_window.h"
#include "rhyme_editor.h"

class TRhymeEditWindow : public TEditWindow {
public:
    // A window of the user's texts, or the clipboard's.
    TRhymeEditWindow(const TRect& bounds, const std::string& fileName, int16_t number, host::Printer& printer);
    // The Rhyme window, its editor looking rhymes up in engine and near
    // rhymes in nearLookup.
    TRhymeEditWindow(const TRect& bounds, const std::string& fileName, int16_t number, host::Printer& printer,
                     RhymeEngine& engine, sounds::NearLookup& nearLookup);

    TRhymeEditor* rhymeEditor() const { return static_cast<TRhymeEditor*>(editor); }

    std::string getTitle(int maxSize) override;
    void close() override;
};
