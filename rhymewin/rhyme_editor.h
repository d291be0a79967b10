// The program's editor: the framework's file editor with what this program
// adds to it: printing, the rhyme request (answered by the Rhyme window's
// editor, the one made with the engine and the near rhymes), taking a rhyme
// from the Rhyme window into the text the user writes in (Alt-Enter),
// knowing which text the user wrote in last, and the roles of the help
// text and of the Meter window.
#pragma once

#include <cstdint>
#include <string>

#include "file_editor.h"
#include "printer.h"
#include "rhyme_engine.h"
#include "rhyme_lookup_request.h"

namespace sounds {
class NearLookup;
}

class TRhymeEditor : public TFileEditor {
public:
    // An editor of the user's texts, or the clipboard's: it prints on
    // printer.
    TRhymeEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                 const std::string& fileName, host::Printer& printer);
    // The Rhyme window's editor: it also fills its text with the rhyme
    // lists it looks up in engine, and with the near rhymes nearLookup
    // finds.
    TRhymeEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                 const std::string& fileName, host::Printer& printer, RhymeEngine& engine,
                 sounds::NearLookup& nearLookup);

    bool IsRhyme() const { return engine_ != nullptr; }
    bool IsClipboard() const { return isClipboard(); }

    // Prints the whole text; a print that cannot be handed to the printer
    // is reported in an error box.
    void Print();

    void handleEvent(TEvent& event) override;
    void setState(uint16_t flags, bool enable) override;

    // Marks this editor as the one the user writes in now. The user's own
    // changes to its text mark it; so does asking for rhymes from it.
    void noteWriting() { writtenAt_ = ++clock_; }
    // Whether the user wrote in this editor later than in other; when
    // neither has been written in, whether its window was active later.
    bool writtenAfter(const TRhymeEditor& other) const;
    // The clipboard's, the Rhyme window's and the Meter window's texts are
    // not the user's documents: they are never marked modified and keep no
    // file name after Save as, no rhyme is taken into them, and they are
    // not the text a rhyme request or the meter is asked from.
    bool isDocument() const { return !IsClipboard() && !IsRhyme() && !IsMeter(); }
    bool tracksModified() const override { return isDocument(); }
    bool keepsFileName() const override { return isDocument(); }
    // The help text is shown in an editor of its own; its lines are no
    // verse whose end words a rhyme request would bring along.
    void markAsHelp() { isHelp_ = true; }
    bool IsHelp() const { return isHelp_; }
    // The Meter window's editor shows the meter of one of the user's
    // texts: that of the editor with the serial meterOf.
    void markAsMeter() { isMeter_ = true; }
    bool IsMeter() const { return isMeter_; }
    uint64_t meterOf = 0;
    // Tells this editor from every other of the run, from one made later
    // in the memory of a closed one too.
    uint64_t serial() const { return serial_; }

    // The word last accepted in this editor's Rhyme Box.
    std::string RhymeWord;

private:
    // The rhyme request: empties the text, asks for a word in the Rhyme
    // Box, offering the request's word (else RhymeWord) and its end words,
    // and fills the text with the rhyme list, or the near rhymes, of the
    // word accepted.
    void RhymeLookup(const RhymeLookupRequest& request);
    // Inserts the words of word's rhyme list at the cursor, each followed
    // by a line break, and one line break more at the end of the list.
    [[nodiscard]] LookupStatus FillRhymeList(const std::string& word);
    // Inserts word's own list, when the index lacks the word but a list
    // holds it, then its near rhymes, each list ending as FillRhymeList
    // ends one. Not found when nothing can say the word; a data failure
    // when the pronunciations or a rhyme data file cannot be read.
    [[nodiscard]] LookupStatus FillNearRhymes(const std::string& word);
    // A word of a list on a line of its own; the empty word ends the list.
    void InsertListLine(std::string_view word);

    host::Printer& printer_;
    RhymeEngine* engine_ = nullptr;             // the Rhyme window's editor's alone
    sounds::NearLookup* nearLookup_ = nullptr;  // the same
    // Orders the moments of writing and of windows becoming active.
    static uint64_t clock_;
    uint64_t writtenAt_ = 0;
    uint64_t activeAt_ = 0;
    bool isHelp_ = false;
    bool isMeter_ = false;
    static uint64_t made_;
    const uint64_t serial_ = ++made_;
};
