// The program's editor: the framework's file editor with what this program
// adds to it: the rhyme request (every editor answers it; the Rhyme
// window's editor is the one that hears it first), the Rhyme window's
// editor known by identity, and printing.
#pragma once

#include <string>

#include "file_editor.h"
#include "host/printer.h"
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
    // Box, and fills the text with the word's rhyme list.
    void RhymeLookup();
    // Inserts the words of word's rhyme list at the cursor, each followed
    // by a line break, and one line break more at the end of the list.
    LookupStatus FillRhymeList(const std::string& word);
    // Prints the whole text.
    void Print();

    void handleEvent(TEvent& event) override;
    // The clipboard's and the Rhyme window's texts are not documents: they
    // are never marked modified and keep no file name after Save as.
    bool tracksModified() const override { return !IsClipboard() && !IsRhyme(); }
    bool keepsFileName() const override { return !IsClipboard() && !IsRhyme(); }

    // The word last accepted in this editor's Rhyme Box.
    std::string RhymeWord;
};
