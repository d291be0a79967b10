// A framed window holding a file editor over its interior, with the
// horizontal scroll bar, the vertical scroll bar and the indicator on its
// frame (shown while the window is active).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "file_editor.h"
#include "indicator.h"
#include "scrollbar.h"
#include "window.h"

class TEditWindow : public TWindow {
public:
    // Makes the editor a window holds; a program passes its own to have its
    // own editor class in the window.
    using EditorMaker =
        std::function<std::unique_ptr<TFileEditor>(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                                                   TIndicator* indicator, const std::string& fileName)>;

    TEditWindow(const TRect& bounds, const std::string& fileName, int16_t number, const EditorMaker& makeEditor = {});

    // "Clipboard" for the clipboard's window, "Untitled" without a file
    // name, else the file name.
    std::string getTitle(int maxSize) override;
    // The clipboard's window is only hidden; any other closes when its
    // editor agrees.
    void close() override;
    // cmUpdateTitle (a file got a new name) redraws the title.
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;

    TFileEditor* editor = nullptr;
    TScrollBar* hScrollBar = nullptr;
    TScrollBar* vScrollBar = nullptr;
    TIndicator* indicator = nullptr;

private:
    void placeFrameParts();
};
