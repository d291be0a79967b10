// An editor bound to a file: loads it, saves it (with a ".BAK" backup of
// the file it replaces), asks for a name on Save as, and asks whether to
// save a modified text before its window closes.
#pragma once

#include <string>

#include "editor.h"

class TFileEditor : public TEditor {
public:
    // A non-empty fileName is made a full path and loaded; a relative one
    // while no current directory is known fails (edReadError).
    TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
                const std::string& fileName);

    // Loads fileName. A file that cannot be opened gives an empty text under
    // that name; one over 65520 bytes (edOutOfMemory) or that cannot be read
    // (edReadError) fails the load and leaves the text empty.
    [[nodiscard]] bool loadFile();
    // Saves under fileName, or asks for a name when there is none.
    [[nodiscard]] virtual bool save();
    // Asks for a name (edSaveAs), takes it as fileName, tells the window
    // (cmUpdateTitle) and saves. A relative name while no current directory
    // is known, or a save that fails, leaves fileName as it was.
    [[nodiscard]] virtual bool saveAs();
    // Writes the text to fileName, and then endingLineBreak(); on success
    // the text is not modified. The text itself stays as it is.
    [[nodiscard]] virtual bool saveFile();
    // What a file of the text gets after it, so that it ends as a text file
    // does: lineBreak() when the last line holds anything, nothing after an
    // empty last line (an empty text, or one that ends with a line end).
    // Nothing, too, where the line end would take the file past the 65520
    // bytes a text can hold, so that every file saved loads again.
    std::string_view endingLineBreak() const;
    // Whether Save as leaves the chosen name as this editor's file name. The
    // clipboard keeps none, so it always asks for one.
    virtual bool keepsFileName() const { return !isClipboard(); }

    void handleEvent(TEvent& event) override;
    void updateCommands() override;
    // cmValid: the buffer was made and the file loaded. Closing or quitting
    // with a modified text asks edSaveModify (edSaveUntitled without a
    // name): cmYes saves, cmNo drops the changes, cmCancel keeps it open.
    bool valid(Command command) override;

    std::string fileName;  // full path; empty for an untitled text
};
