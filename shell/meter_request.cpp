#include "meter_request.h"

#include <algorithm>

#include "app_windows.h"
#include "editor.h"
#include "meter_text.h"
#include "program.h"
#include "rhyme_dialogs.h"
#include "rhyme_edit_window.h"
#include "scansion.h"
#include "take_rhyme.h"

namespace {

// The user's text of the editor with this serial; null once it is closed.
TRhymeEditWindow* WritingWindowWithSerial(uint64_t serial) {
    for (TView* view : TProgram::deskTop->subviews()) {
        TRhymeEditWindow* window = AsWritingWindow(view);
        if (window && window->rhymeEditor()->serial() == serial) return window;
    }
    return nullptr;
}

// The text whose meter is asked for: the focused one of the user's texts,
// which asking marks as written in, as a rhyme request does; from the
// Meter window, the text it shows while that is open; else the text
// written in last.
TRhymeEditWindow* SourceWindow(const AppWindows& windows, TRhymeEditWindow* meter) {
    TView* current = TProgram::deskTop->current;
    if (TRhymeEditWindow* focused = AsWritingWindow(current)) {
        focused->rhymeEditor()->noteWriting();
        return focused;
    }
    if (meter && current == meter)
        if (TRhymeEditWindow* shown = WritingWindowWithSerial(meter->rhymeEditor()->meterOf)) return shown;
    return windows.LastWritingWindow();
}

// The cursor at the start of line, the view's top line at top, or, when
// that leaves the cursor out of view, the cursor in the middle of it.
void PlaceCursor(TEditor& editor, std::size_t line, int top) {
    line = std::min(line, editor.lineCount() - 1);
    editor.setSelect(editor.lineStart(line), editor.lineStart(line), false);
    const int rows = std::max(1, editor.size.y);
    const int y = static_cast<int>(line);
    if (y < top || y >= top + rows) top = y - rows / 2;
    editor.scrollTo(0, top);
}

}  // namespace

void RequestMeter(AppWindows& windows) {
    TRhymeEditWindow* meter = windows.MeterWindow();
    const bool again = meter && TProgram::deskTop->current == meter;
    TRhymeEditWindow* source = SourceWindow(windows, meter);
    if (!source) return;
    sounds::Pronouncer* pronouncer = nullptr;
    while (!(pronouncer = windows.Pronouncing()))
        if (!InsertDiskPrompt()) return;

    // Row n of the meter is of line n of the text: the cursor goes to the
    // row of the line the user stood on, the view scrolled as the user's.
    const TEditor& from = again ? *meter->editor : *source->editor;
    const auto line = static_cast<std::size_t>(from.cursorLocation().y);
    const int top = from.delta.y;
    const std::string text = source->editor->text();
    sounds::Scansion scansion(*pronouncer);
    const std::string rows = MeterText(scansion.Scan(text), kMaxTextSize);

    if (!meter) meter = windows.OpenMeterWindow();
    if (!meter) return;
    TRhymeEditor& editor = *meter->rhymeEditor();
    // Rows that do not fit in the editors' memory are reported there.
    if (editor.setText(rows)) PlaceCursor(editor, line, top);
    editor.meterOf = source->rhymeEditor()->serial();
    BringForward(meter);
}
