#include "rhyme_edit_window.h"

namespace {

std::unique_ptr<TFileEditor> MakeRhymeEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* indicator,
                                             const std::string& fileName) {
    return std::make_unique<TRhymeEditor>(bounds, h, v, indicator, fileName);
}

}  // namespace

TRhymeEditWindow::TRhymeEditWindow(const TRect& bounds, const std::string& fileName, int16_t aNumber)
    : TEditWindow(bounds, fileName, aNumber, MakeRhymeEditor) {
    if (!RhymeEditor) options &= static_cast<uint16_t>(~ofTileable);
}

std::string TRhymeEditWindow::getTitle(int maxSize) {
    if (rhymeEditor() && rhymeEditor()->IsRhyme()) return "Rhyme";
    return TEditWindow::getTitle(maxSize);
}

void TRhymeEditWindow::close() {
    if (rhymeEditor() && rhymeEditor()->IsRhyme())
        hide();
    else
        TEditWindow::close();
}
