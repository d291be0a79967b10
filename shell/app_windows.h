// The program's edit windows as the application makes and keeps them: the
// clipboard's window, the Rhyme window, the windows of the user's texts,
// numbered from one counter, and those of the help text and the meter.
// Each editor is given the printer when it is made, the Rhyme window's the
// engine and the near rhymes too, which are kept here. The desktop owns the
// windows; this only refers to them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "geometry.h"
#include "near_lookup.h"

class TRhymeEditWindow;
namespace host {
class Printer;
}

// Where the windows lie, in columns from the desktop's right edge and rows
// from its bottom.
inline constexpr int kRhymeWindowWidth = 17;     // the Rhyme window, over the full height
inline constexpr int kRhymeWindowColumns = 19;   // what the user's windows, tiled or not, leave to it
inline constexpr int kLowerWindowColumns = 18;   // what the lower start-up window leaves: one column fewer
inline constexpr int kEditWindowBottomRows = 9;  // what a newly opened edit window leaves below it
inline constexpr int kLowerWindowHeight = 7;     // the lower start-up window: the bottom rows

// Brings the window to the front, shown; nothing when there is none.
void BringForward(TRhymeEditWindow* window);

class AppWindows {
public:
    AppWindows(RhymeEngine& engine, host::Printer& printer);
    // The clipboard goes with its window.
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    // The windows of the start-up, each made in its step: the hidden
    // clipboard window, numbered first; the Rhyme window, shown in front;
    // the two empty windows, the lower one first.
    void OpenClipWindow();
    void OpenRhymeWindow();
    void OpenEmptyWindows();

    // Opens an edit window for fileName (empty: untitled) in the desktop's
    // upper left, with the next window number; null when it cannot be made.
    TRhymeEditWindow* OpenEditWindow(const std::string& fileName, bool visible);
    // Opens fileName in an edit window over the whole desktop, without
    // number.
    TRhymeEditWindow* OpenHelpWindow(const std::string& fileName);
    // Opens the Meter window, empty, where the help window opens; null
    // when it cannot be made.
    TRhymeEditWindow* OpenMeterWindow();
    // The Meter window; null when none is open.
    TRhymeEditWindow* MeterWindow() const;
    // The user's edit window that the user wrote in (or asked for rhymes
    // from) last; when there is none such, the one that was active last.
    // Null when there is none at all.
    TRhymeEditWindow* LastWritingWindow() const;
    // Puts a rhyme taken from the Rhyme window into LastWritingWindow.
    void TakeRhyme(const std::string& rhyme) const;
    // What says the words of a text for its meter: the pronunciations of
    // the near rhymes, read on first use; null when they cannot be read.
    sounds::Pronouncer* Pronouncing() { return nearLookup_.Pronouncing(); }

    // Null when they could not be made.
    TRhymeEditWindow* ClipWindow() const { return ClipWindow_; }
    TRhymeEditWindow* RhymeWindow() const { return RhymeWindow_; }
    // The last window number given: raised before each numbered window is
    // made and never lowered, so numbers are never used twice.
    int16_t WindowCounter() const { return WindowCounter_; }

private:
    // Passes window through the low-memory check and inserts it in front;
    // growMode says how it follows the desktop's size. Null when it cannot
    // be kept.
    TRhymeEditWindow* InsertEditWindow(std::unique_ptr<TRhymeEditWindow> window, bool visible, uint8_t growMode);
    // Takes the next window number for a window at bounds.
    TRhymeEditWindow* OpenNumberedWindow(const TRect& bounds, const std::string& fileName, bool visible,
                                         uint8_t growMode);

    RhymeEngine& engine_;
    host::Printer& printer_;
    // Reads the pronunciations on the first request for near rhymes.
    sounds::NearLookup nearLookup_;
    TRhymeEditWindow* ClipWindow_ = nullptr;
    TRhymeEditWindow* RhymeWindow_ = nullptr;
    int16_t WindowCounter_ = 0;
};
