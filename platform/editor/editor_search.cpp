// Find, Replace and Search again.
#include "editor.h"
#include "text_search.h"

// Starts at the cursor and selects the match, pattern.size() bytes long. Without a match, cursor
// and selection stay as they are.
bool TEditor::search(std::string_view pattern, uint16_t searchOptions) {
    const std::size_t at = FindText(buffer_, cursor_, pattern, searchOptions);
    if (at == std::string::npos) return false;
    setSelect(at, at + pattern.size(), false);
    update(ufTrack | ufCenter);
    return true;
}

void TEditor::find() {
    TFindDialogRec record;
    record.find.assign(findString);
    record.options = EditorFlags();
    // On cancel nothing has been stored yet, so the last search text and options remain.
    if (EditorDialog(edFind, &record) == cmCancel) return;
    findString = record.find.str();
    // doSearchReplace() takes its mode from the flags alone, so a leftover efDoReplace would turn
    // this search into a replacement.
    EditorFlags() = record.options & static_cast<uint16_t>(~efDoReplace);
    doSearchReplace();
}

void TEditor::replace() {
    TReplaceDialogRec record;
    record.find.assign(findString);
    record.replace.assign(replaceString);
    record.options = EditorFlags();
    if (EditorDialog(edReplace, &record) == cmCancel) return;
    findString = record.find.str();
    replaceString = record.replace.str();
    EditorFlags() = record.options | efDoReplace;
    doSearchReplace();
}

// Searches once, or for Replace all until no match is left; a replace-all
// is one step to undo, and is drawn once at its end unless it asks first.
void TEditor::doSearchReplace() {
    const bool replacing = (EditorFlags() & efDoReplace) != 0;
    // efReplaceAll counts only together with efDoReplace; a plain search with that flag still runs
    // once.
    const bool all = replacing && (EditorFlags() & efReplaceAll);
    const bool prompt = (EditorFlags() & efPromptOnReplace) != 0;
    if (all) undo_.beginGroup();
    if (all && !prompt) lock();
    Command answer;
    do {
        // Stays cmCancel when the search finds nothing, which ends the loop. For replace-all this
        // is the normal end, so no failure is reported.
        answer = cmCancel;
        if (!search(findString, EditorFlags())) {
            if (!all) EditorDialog(edSearchFailed, nullptr);
        } else if (replacing) {
            answer = prompt ? EditorDialog(edReplacePrompt, PackScreenPosition(makeGlobal(cursor))) : Command{cmYes};
            // A failed insertion also ends a replace-all, while an answer of cmNo skips this match
            // and goes on to the next.
            if (answer == cmYes && !insertText(replaceString, false)) answer = cmCancel;
        }
    } while (answer != cmCancel && all);
    if (all && !prompt) unlock();
    if (all) undo_.endGroup();
}
