// The program's editor: the framework's file editor with what this program
// adds to it: the rhyme request (every editor answers it; the Rhyme
// window's editor is the one that hears it first), the Rhyme window's
// editor known by identity, taking a rhyme from it into the text the user
// writes in (Alt-Enter), and printing.
#pragma once

#include <cstdint>
#include <string>

#include "file_editor.h"
#include "printer.h"
#include "rhyme_engine.h"

class TRhymeEditor;

// The Rhyme window's editor, set at start-up; only compared, never freed
// through it.
extern TEditor* RhymeEditor;

class TRhymeEditor : public TFileEditor {
public:
    TRhymeEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                 const std::string& fileName);

    // The engine and the printer every editor uses, set at start-up.
    static RhymeEngine* engine;
    static host::Printer* printer;

    bool IsRhyme() const { return RhymeEditor == this; }
    bool IsClipboard() const { return isClipboard(); }

    // The rhyme request: empties the text, asks for a word in the Rhyme
    // Box, offering the word given there (F4 offers RhymeWord), and fills
    // the text with the rhyme list of the word accepted.
    void RhymeLookup(const std::string& offered);
    // Inserts the words of word's rhyme list at the cursor, each followed
    // by a line break, and one line break more at the end of the list.
    LookupStatus FillRhymeList(const std::string& word);
    // Prints the whole text.
    void Print();

    void handleEvent(TEvent& event) override;
    void setState(uint16_t flags, bool enable) override;

    // Marks this editor as the one the user writes in now. The user's own
    // changes to its text mark it; so does asking for rhymes from it.
    void NoteWriting() { writtenAt_ = ++clock_; }
    // Whether the user wrote in this editor later than in other; when
    // neither has been written in, whether its window was active later.
    bool WrittenAfter(const TRhymeEditor& other) const;
    // The clipboard's and the Rhyme window's texts are not documents: they
    // are never marked modified and keep no file name after Save as.
    bool tracksModified() const override { return !IsClipboard() && !IsRhyme(); }
    bool keepsFileName() const override { return !IsClipboard() && !IsRhyme(); }

    // The word last accepted in this editor's Rhyme Box.
    std::string RhymeWord;

private:
    // Orders the moments of writing and of windows becoming active.
    static uint64_t clock_;
    uint64_t writtenAt_ = 0;
    uint64_t activeAt_ = 0;
};
