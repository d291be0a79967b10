/*
 * Builds the edit window around the program's editor and lets its title and its closing follow
 * that editor's role. Both constructors hand the framework's window a factory that makes a
 * TRhymeEditor; the longer one also gives it the engine, which is what makes IsRhyme true.
 */
#include "rhyme_edit_window.h"

TRhymeEditWindow::TRhymeEditWindow(const TRect& bounds, const std::string& fileName, int16_t aNumber,
                                   host::Printer& printer)
    : TEditWindow(bounds, fileName, aNumber,
                  [&printer](const TRect& r, TScrollBar* h, TScrollBar* v, TIndicator* ind, const std::string& name) {
                      return std::make_unique<TRhymeEditor>(r, h, v, ind, name, printer);
                  }) {}

TRhymeEditWindow::TRhymeEditWindow(const TRect& bounds, const std::string& fileName, int16_t aNumber,
                                   host::Printer& printer, RhymeEngine& engine, sounds::NearLookup& nearLookup)
    : TEditWindow(bounds, fileName, aNumber,
                  [&printer, &engine, &nearLookup](const TRect& r, TScrollBar* h, TScrollBar* v, TIndicator* ind,
                                                   const std::string& name) {
                      return std::make_unique<TRhymeEditor>(r, h, v, ind, name, printer, engine, nearLookup);
                  }) {}

std::string TRhymeEditWindow::getTitle(int maxSize) {
    // The role is asked at each call, so markAsMeter may come after construction. Without an
    // editor the framework's title serves.
    if (rhymeEditor() && rhymeEditor()->IsRhyme()) return "Rhyme";
    if (rhymeEditor() && rhymeEditor()->IsMeter()) return "Meter";
    return TEditWindow::getTitle(maxSize);
}

void TRhymeEditWindow::close() {
    // Hiding keeps the Rhyme window's editor, and with it RhymeWord, for the next request.
    if (rhymeEditor() && rhymeEditor()->IsRhyme())
        hide();
    else
        TEditWindow::close();
}
