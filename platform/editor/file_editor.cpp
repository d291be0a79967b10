/*
 * Binds an editor's text to a file name, and reports load and save failures through EditorDialog.
 * The constructor turns the name into a full path before loading, and saveAs does the same before
 * saving. Both ways of saving end in saveFile, the one place here that writes the file. Closing
 * goes through valid, which may itself call save, so a failed or cancelled save also stops the
 * close.
 */
#include "file_editor.h"

#include <optional>

#include "group.h"
#include "text_file.h"

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator,
                         const std::string& aFileName)
    : TEditor(bounds, aHScrollBar, aVScrollBar, aIndicator), fileName(aFileName) {
    // An untitled editor stops here with an empty name, and stays valid if its buffer was made.
    if (!isValid || fileName.empty()) return;
    if (const std::optional<std::string> full = FullPath(fileName)) {
        fileName = *full;
        isValid = loadFile();
    } else {
        // A relative name with no current directory known names no file.
        EditorDialog(edReadError, &fileName);
        isValid = false;
    }
}

bool TFileEditor::loadFile() {
    std::string content;
    switch (ReadTextFile(fileName, kMaxTextSize, content)) {
        // A name that cannot be opened counts as a new file, so no dialog appears and the result
        // is that of emptying the text.
        case ReadStatus::CannotOpen: return setText({});
        case ReadStatus::TooLarge:
            (void)setText({});  // emptying cannot fail
            EditorDialog(edOutOfMemory, nullptr);
            return false;
        case ReadStatus::ReadError:
            (void)setText({});
            EditorDialog(edReadError, &fileName);
            return false;
        case ReadStatus::Read: break;
    }
    return setText(content);
}

bool TFileEditor::save() { return fileName.empty() ? saveAs() : saveFile(); }

bool TFileEditor::saveAs() {
    // The dialog edits this copy, so cancelling leaves fileName untouched.
    std::string name = fileName;
    if (EditorDialog(edSaveAs, &name) == cmCancel) return false;
    const std::optional<std::string> full = FullPath(name);
    if (!full) {
        EditorDialog(edCreateError, &name);
        return false;
    }
    const std::string previous = fileName;
    // saveFile writes to fileName and its error dialogs show it, so the new name has to be in
    // place before the call.
    fileName = *full;
    message(owner, evBroadcast, cmUpdateTitle, nullptr);
    const bool saved = saveFile();
    if (!saved) {
        // Nothing was written under the new name: the text stays the file
        // it was, under its title.
        fileName = previous;
        message(owner, evBroadcast, cmUpdateTitle, nullptr);
    } else if (!keepsFileName()) {
        fileName.clear();
    }
    return saved;
}

bool TFileEditor::saveFile() {
    switch (WriteTextFile(fileName, buffer(), endingLineBreak(), (EditorFlags() & efBackupFiles) != 0)) {
        case WriteStatus::CreateError: EditorDialog(edCreateError, &fileName); return false;
        case WriteStatus::WriteError: EditorDialog(edWriteError, &fileName); return false;
        case WriteStatus::Written: break;
    }
    modified = false;
    update(ufStats);
    return true;
}

// With CR LF, a 65519-byte text whose last line is not empty would reach 65521 bytes, so it gets
// no ending; with a lone LF it reaches exactly 65520 and gets one.
std::string_view TFileEditor::endingLineBreak() const {
    const bool lastLineEmpty = lineStart(lineCount() - 1) == textSize();
    const std::string_view ending = lineBreak();
    if (lastLineEmpty || textSize() + ending.size() > kMaxTextSize) return {};
    return ending;
}

void TFileEditor::handleEvent(TEvent& event) {
    TEditor::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        // Saving reports its failures itself (edCreateError, edWriteError);
        // the command has nothing more to do with the result.
        case cmSave:
            (void)save();
            clearEvent(event);
            break;
        case cmSaveAs:
            (void)saveAs();
            clearEvent(event);
            break;
        default: break;
    }
}

void TFileEditor::updateCommands() {
    TEditor::updateCommands();
    const bool active = (state & sfActive) != 0;
    setCommandState(cmSave, active);
    setCommandState(cmSaveAs, active);
}

bool TFileEditor::valid(Command command) {
    if (command == cmValid) return isValid;
    // Leaving the window for another one (Next, Previous) asks nothing.
    if (!modified || command == cmReleasedFocus) return true;
    const int16_t question = fileName.empty() ? edSaveUntitled : edSaveModify;
    switch (EditorDialog(question, &fileName)) {
        // Returning save's result keeps the editor open when the write fails or the user cancels
        // the name dialog.
        case cmYes: return save();
        case cmNo:
            // Clearing the flag keeps a later valid call from asking about the same dropped
            // changes again.
            modified = false;
            update(ufStats);
            return true;
        case cmCancel: return false;
        default: return true;
    }
}
