#include "edit_window.h"

#include <algorithm>

TEditWindow::TEditWindow(const TRect& bounds, const std::string& fileName, int16_t aNumber,
                         const EditorMaker& makeEditor)
    : TWindow(bounds, std::string(), aNumber) {
    options |= ofTileable;
    auto hidden = [](auto view) {
        view->hide();
        return view;
    };
    hScrollBar = insert(hidden(std::make_unique<TScrollBar>(TRect(18, size.y - 1, 19, size.y))));
    vScrollBar = insert(hidden(std::make_unique<TScrollBar>(TRect(size.x - 1, 1, size.x, 2))));
    indicator = insert(hidden(std::make_unique<TIndicator>(TRect(2, size.y - 1, 16, size.y))));
    placeFrameParts();
    TRect interior = getExtent();
    interior.grow(-1, -1);
    std::unique_ptr<TFileEditor> made =
        makeEditor ? makeEditor(interior, hScrollBar, vScrollBar, indicator, fileName)
                   : std::make_unique<TFileEditor>(interior, hScrollBar, vScrollBar, indicator, fileName);
    editor = insert(std::move(made));
}

// The parts keep their places on the frame at every size: the horizontal
// bar from column 18 to two columns before the right edge, the vertical bar
// along the right edge between the corners, the indicator from column 2.
void TEditWindow::placeFrameParts() {
    const int w = size.x, h = size.y;
    if (hScrollBar) hScrollBar->setBounds(TRect(18, h - 1, std::max(18, w - 2), h));
    if (vScrollBar) vScrollBar->setBounds(TRect(w - 1, 1, w, std::max(1, h - 1)));
    if (indicator) indicator->setBounds(TRect(2, h - 1, 16, h));
}

void TEditWindow::changeBounds(const TRect& bounds) {
    TWindow::changeBounds(bounds);
    placeFrameParts();
}

std::string TEditWindow::getTitle(int) {
    if (editor && editor->isClipboard()) return "Clipboard";
    if (!editor || editor->fileName.empty()) return "Untitled";
    return editor->fileName;
}

void TEditWindow::close() {
    if (editor && editor->isClipboard())
        hide();
    else
        TWindow::close();
}

void TEditWindow::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    // Every frame draws the title anew, so taking the broadcast is all a
    // new title needs.
    if (event.what == evBroadcast && event.message.command == cmUpdateTitle) clearEvent(event);
}
