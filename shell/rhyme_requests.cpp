#include "rhyme_requests.h"

#include "app_globals.h"
#include "program.h"
#include "program_commands.h"
#include "rhyme_edit_window.h"
#include "take_rhyme.h"
#include "verse_words.h"

void RequestRhymes(const std::string* word) {
    // Without a Rhyme window the request goes nowhere: any other editor
    // would answer it by deleting its own text.
    if (!RhymeWindow) return;
    if (TRhymeEditWindow* window = AsWritingWindow(TProgram::deskTop->current)) window->rhymeEditor()->NoteWriting();
    RhymeWindow->select();
    RhymeWindow->show();
    message(TProgram::deskTop, evBroadcast, cmRhymeLookup, const_cast<std::string*>(word));
}

void RequestRhymesOfWordAtCursor() {
    const TRhymeEditWindow* window = AsWritingWindow(TProgram::deskTop->current);
    const std::string word = window ? WordToRhyme(*window->editor) : std::string();
    RequestRhymes(word.empty() ? nullptr : &word);
}
