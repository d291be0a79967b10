#include "rhyme_editor.h"

#include "print_job.h"
#include "program_commands.h"
#include "rhyme_dialogs.h"

TEditor* RhymeEditor = nullptr;
RhymeEngine* TRhymeEditor::engine = nullptr;
host::Printer* TRhymeEditor::printer = nullptr;

namespace {

// Words are copied into a buffer of this many characters before they are
// inserted (the engine's words have at most 19).
constexpr std::size_t kWordBuffer = 80;

}  // namespace

TRhymeEditor::TRhymeEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind,
                           const std::string& name)
    : TFileEditor(bounds, h, v, ind, name) {}

void TRhymeEditor::handleEvent(TEvent& event) {
    if (event.what == evBroadcast && event.message.command == cmRhymeLookup) {
        RhymeLookup();
        clearEvent(event);
        return;
    }
    TFileEditor::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmPrint) {
        Print();
        clearEvent(event);
    }
}

void TRhymeEditor::RhymeLookup() {
    // The previous list goes first, so it is gone even when the user then
    // cancels.
    setSelect(0, textSize(), false);
    deleteSelect();
    std::string word = RhymeWord;
    if (RhymeBox(word)) {
        RhymeWord = word;
        for (;;) {
            const LookupStatus status = FillRhymeList(word);
            if (status == kLookupOk) break;
            if (status == kLookupNotFound) {
                RhymeNotFound(word);
                break;
            }
            if (!InsertDiskPrompt()) break;
        }
    }
    // The cursor goes to the top, and the view with it: the list is read
    // from its first word.
    setSelect(0, 0, false);
    scrollTo(0, 0);
}

LookupStatus TRhymeEditor::FillRhymeList(const std::string& word) {
    lock();
    LookupStatus status = kLookupOk;
    engine->FindRhymeList(word, status);
    if (status == kLookupOk) {
        std::string next;
        do {
            LookupStatus step = kLookupOk;
            engine->NextRhymeWord(next, step);
            if (step != kLookupOk) {
                status = step;
                break;
            }
            insertText(next.substr(0, kWordBuffer), false);
            newLine();
        } while (!next.empty());
    }
    unlock();
    return status;
}

void TRhymeEditor::Print() {
    if (printer) PrintText(text(), *printer);
}
