#include "rhyme_requests.h"

#include "app_windows.h"
#include "program.h"
#include "rhyme_commands.h"
#include "rhyme_edit_window.h"
#include "rhyme_lookup_request.h"
#include "take_rhyme.h"
#include "verse_words.h"

namespace {

// The user's text the request starts from: the focused window's, when it
// is one; else null.
TRhymeEditWindow* SourceWindow() { return AsWritingWindow(TProgram::deskTop->current); }

// The end words are taken from the source's text as it stands when the
// request starts, before the Rhyme window comes to the front.
void Send(TRhymeEditWindow* rhymeWindow, TRhymeEditWindow* source, RhymeLookupRequest request) {
    if (!rhymeWindow) return;
    if (source) {
        TRhymeEditor& editor = *source->rhymeEditor();
        editor.noteWriting();
        if (!editor.IsHelp()) request.endWordsAbove = EndWordsAbove(editor);
    }
    BringForward(rhymeWindow);
    message(TProgram::deskTop, evBroadcast, cmRhymeLookup, &request);
}

void SendForWordAtCursor(TRhymeEditWindow* rhymeWindow, RhymeListKind kind) {
    TRhymeEditWindow* source = SourceWindow();
    RhymeLookupRequest request;
    request.kind = kind;
    if (source) {
        std::string word = WordToRhyme(*source->editor);
        if (!word.empty()) request.offered = std::move(word);
    }
    Send(rhymeWindow, source, std::move(request));
}

}  // namespace

void RequestRhymes(TRhymeEditWindow* rhymeWindow) { Send(rhymeWindow, SourceWindow(), {}); }

void RequestRhymesOfWordAtCursor(TRhymeEditWindow* rhymeWindow) {
    SendForWordAtCursor(rhymeWindow, RhymeListKind::Rhymes);
}

void RequestNearRhymes(TRhymeEditWindow* rhymeWindow) { SendForWordAtCursor(rhymeWindow, RhymeListKind::NearRhymes); }
