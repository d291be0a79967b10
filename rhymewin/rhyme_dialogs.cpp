/*
 * Builds each dialog as a local object, runs it modally on the desktop and turns the command that
 * closed it into a result. Cancel is the one answer tested for; whatever else closes a dialog
 * counts as agreement.
 */
#include "rhyme_dialogs.h"

#include "button.h"
#include "dialog.h"
#include "label.h"
#include "program.h"
#include "rhyme_box_line.h"
#include "short_string.h"
#include "static_text.h"

namespace {

// Both the input line's limit and the size of the record exchanged with it; the two must stay
// equal.
constexpr std::size_t kRhymeBoxLength = 128;

void AddButtons(TDialog& dialog, const TRect& ok, const char* okTitle, const TRect& cancel) {
    dialog.insert(std::make_unique<TButton>(ok, okTitle, cmOK, bfDefault));
    dialog.insert(std::make_unique<TButton>(cancel, "Cancel", cmCancel, bfNormal));
}

// Needs TProgram::deskTop to be set up already.
Command Run(TDialog& dialog) { return TProgram::deskTop->execView(dialog); }

}  // namespace

bool RhymeBox(std::string& word, const std::vector<std::string>& endWordsAbove) {
    TDialog dialog(TRect(32, 12, 72, 20), "Rhyme Box");
    auto* input = dialog.insert(std::make_unique<TRhymeBoxLine>(TRect(3, 3, 37, 4), kRhymeBoxLength, endWordsAbove));
    dialog.insert(std::make_unique<TLabel>(TRect(2, 2, 24, 3), "Enter word to rhyme", input));
    AddButtons(dialog, TRect(15, 5, 25, 7), "~O~K", TRect(28, 5, 38, 7));
    dialog.selectNext(false);
    // A longer word is cut to its first 128 bytes before it is shown.
    ShortString<kRhymeBoxLength> data(std::string_view(word).substr(0, kRhymeBoxLength));
    dialog.setData(&data);
    // Leaving here keeps the caller's word as it was.
    if (Run(dialog) == cmCancel) return false;
    dialog.getData(&data);
    word = data.str();
    return true;
}

void RhymeNotFound(const std::string& word) {
    // The block destroys this dialog before the help opens, so the two never exist together.
    Command answer;
    {
        TDialog dialog(TRect(20, 6, 61, 13), word);
        dialog.insert(std::make_unique<TStaticText>(TRect(5, 2, 30, 3), "Rhyme word not found."));
        AddButtons(dialog, TRect(15, 4, 25, 6), "~H~elp", TRect(28, 4, 38, 6));
        answer = Run(dialog);
    }
    if (answer != cmCancel) NotFoundHelp(word);
}

void NotFoundHelp(const std::string& word) {
    static const char* const kLines[] = {
        "The rhyme word may not have been found for one of",
        "the following reasons:",
        "* The word may have been misspelled when entered.",
        "* The word may be in the dictionary but not the index.",
        "  For example, \"sequestrate\" may not be found, but if",
        "  you enter a more simple word that rhymes with it,",
        "  such as \"date\", the rhyme list containing both",
        "  words will be displayed.",
        "* The word may simply not be in this rhyming",
        "  dictionary, either because it was not included",
        "  or because there are no words that rhyme with it.",
    };
    TDialog dialog(TRect(4, 2, 70, 19), word);
    // The eleven lines take rows 2 to 12 and the buttons start at row 14, so there is space for
    // just one more line before the buttons and the dialog must move.
    int row = 2;
    for (const char* line : kLines) {
        dialog.insert(std::make_unique<TStaticText>(TRect(5, row, 65, row + 1), line));
        ++row;
    }
    AddButtons(dialog, TRect(32, 14, 42, 16), "~O~k", TRect(45, 14, 55, 16));
    Run(dialog);
}

// Only reports the answer; looking for the file again is up to the caller.
bool InsertDiskPrompt() {
    TDialog dialog(TRect(19, 6, 61, 16), "Insert disk");
    dialog.insert(std::make_unique<TStaticText>(TRect(5, 2, 40, 3), "File not found."));
    dialog.insert(std::make_unique<TStaticText>(TRect(5, 4, 40, 5), "Insert the disk containing the"));
    dialog.insert(std::make_unique<TStaticText>(TRect(5, 5, 40, 6), "zurerur dictionary and press OK."));
    AddButtons(dialog, TRect(14, 7, 24, 9), "~O~k", TRect(27, 7, 37, 9));
    return Run(dialog) != cmCancel;
}
