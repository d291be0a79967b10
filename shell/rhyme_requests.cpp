/*
 * Both requests end in one cmRhymeLookup broadcast to the desktop, which carries a pointer to the
 * word or null.
 */
#include "rhyme_requests.h"

#include "app_windows.h"
#include "program.h"
#include "rhyme_commands.h"
#include "rhyme_edit_window.h"
#include "take_rhyme.h"
#include "verse_words.h"

void RequestRhymes(TRhymeEditWindow* rhymeWindow, const std::string* word) {
    // Without a Rhyme window the request goes nowhere.
    if (!rhymeWindow) return;
    // Has to come before BringForward, after which the current window may no longer be the one the
    // user was writing in.
    if (TRhymeEditWindow* window = AsWritingWindow(TProgram::deskTop->current)) window->rhymeEditor()->noteWriting();
    BringForward(rhymeWindow);
    message(TProgram::deskTop, evBroadcast, cmRhymeLookup, const_cast<std::string*>(word));
}

void RequestRhymesOfWordAtCursor(TRhymeEditWindow* rhymeWindow) {
    const TRhymeEditWindow* window = AsWritingWindow(TProgram::deskTop->current);
    const std::string word = window ? WordToRhyme(*window->editor) : std::string();
    // word is a local, so the pointer holds only until this call returns.
    RequestRhymes(rhymeWindow, word.empty() ? nullptr : &word);
}
