#include "rhyme_editor.h"

#include "message_box.h"
#include "near_lookup.h"
#include "print_job.h"
#include "program.h"
#include "rhyme_commands.h"
#include "rhyme_dialogs.h"
#include "verse_words.h"

uint64_t TRhymeEditor::clock_ = 0;
uint64_t TRhymeEditor::made_ = 0;

namespace {

bool IsAltEnter(const KeyEventData& key) { return key.keyCode == kbEnter && (key.modifiers & kbAltShift); }

}  // namespace

TRhymeEditor::TRhymeEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind, const std::string& name,
                           host::Printer& printer)
    : TFileEditor(bounds, h, v, ind, name), printer_(printer) {}

TRhymeEditor::TRhymeEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind, const std::string& name,
                           host::Printer& printer, RhymeEngine& engine, sounds::NearLookup& nearLookup)
    : TFileEditor(bounds, h, v, ind, name), printer_(printer), engine_(&engine), nearLookup_(&nearLookup) {}

void TRhymeEditor::handleEvent(TEvent& event) {
    if (event.what == evBroadcast && event.message.command == cmRhymeLookup && IsRhyme()) {
        const auto* request = static_cast<const RhymeLookupRequest*>(event.message.infoPtr);
        RhymeLookup(request ? *request : RhymeLookupRequest{});
        clearEvent(event);
        return;
    }
    if (event.what == evKeyDown && IsRhyme() && IsAltEnter(event.keyDown)) {
        // Which text the rhyme goes into is the application's to know.
        std::string rhyme = RhymeToTake(*this);
        if (!rhyme.empty()) message(TProgram::application, evCommand, cmTakeRhyme, &rhyme);
        clearEvent(event);
        return;
    }
    const uint64_t editsBefore = edits();
    TFileEditor::handleEvent(event);
    if (edits() != editsBefore && isDocument()) noteWriting();
    if (event.what == evCommand && event.message.command == cmPrint) {
        Print();
        clearEvent(event);
    }
}

void TRhymeEditor::setState(uint16_t flags, bool enable) {
    TFileEditor::setState(flags, enable);
    if ((flags & sfActive) && enable) activeAt_ = ++clock_;
}

bool TRhymeEditor::writtenAfter(const TRhymeEditor& other) const {
    if (writtenAt_ != other.writtenAt_) return writtenAt_ > other.writtenAt_;
    return activeAt_ > other.activeAt_;
}

void TRhymeEditor::RhymeLookup(const RhymeLookupRequest& request) {
    // The previous list goes first, so it is gone even when the user then
    // cancels.
    setSelect(0, textSize(), false);
    deleteSelect();
    std::string word = request.offered.value_or(RhymeWord);
    if (RhymeBox(word, request.endWordsAbove)) {
        RhymeWord = word;
        for (;;) {
            const LookupStatus status =
                request.kind == RhymeListKind::NearRhymes ? FillNearRhymes(word) : FillRhymeList(word);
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
    engine_->FindRhymeList(word, status);
    if (status == kLookupOk) {
        std::string next;
        do {
            LookupStatus step = kLookupOk;
            engine_->NextRhymeWord(next, step);
            if (step != kLookupOk) {
                status = step;
                break;
            }
            InsertListLine(next);
        } while (!next.empty());
    }
    unlock();
    return status;
}

LookupStatus TRhymeEditor::FillNearRhymes(const std::string& word) {
    const sounds::NearAnswer answer = nearLookup_->Look(word);
    switch (answer.status) {
        case sounds::NearStatus::Found: break;
        case sounds::NearStatus::NotPronounced: return kLookupNotFound;
        case sounds::NearStatus::NoSounds:
        case sounds::NearStatus::DataFailure: return kLookupDataFailure;
    }
    lock();
    // Each list ends as a rhyme list does, with an empty line, which stands
    // alone when there is neither.
    bool listed = false;
    for (const std::vector<std::string>* list : {&answer.ownList, &answer.nearRhymes}) {
        if (list->empty()) continue;
        for (const std::string& w : *list) InsertListLine(w);
        InsertListLine({});
        listed = true;
    }
    if (!listed) InsertListLine({});
    unlock();
    return kLookupOk;
}

void TRhymeEditor::InsertListLine(std::string_view word) {
    // A word or line break that does not fit reports itself (edOutOfMemory),
    // and the list goes on. The lists' words have at most 19 characters, so
    // the 80 a word may bring never cut one.
    (void)insertText(word, false);
    (void)newLine();
}

void TRhymeEditor::Print() {
    std::string reason;
    if (!PrintText(text(), printer_, reason)) MessageBox("Cannot print: " + reason + ".", mfError | mfOKButton);
}
