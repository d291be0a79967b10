#include "chdir_dialog.h"

#include "button.h"
#include "dialog_commands.h"
#include "file_system.h"
#include "history.h"
#include "label.h"
#include "message_box.h"
#include "scrollbar.h"

namespace {

void ShowCannotEnter(const std::string& directory, const std::string& reason) {
    MessageBox("Cannot enter " + directory + ": " + reason + ".", mfError | mfOKButton);
}

// A relative name with no current directory known leads nowhere known.
bool ShowIfUnknown(const std::string& directory) {
    if (host::IsAbsolutePath(directory)) return false;
    ShowCannotEnter(directory.empty() ? "the directory" : directory, "the current directory is not known");
    return true;
}

}  // namespace

TChDirDialog::TChDirDialog(uint16_t historyId)
    : TDialog(TRect(0, 0, 60, 18), "Change Directory"), startDirectory_(host::CurrentDirectory()) {
    options |= ofCentered;
    dirLine = insert(std::make_unique<TInputLine>(TRect(3, 3, 53, 4), 255));
    insert(std::make_unique<TLabel>(TRect(2, 2, 18, 3), "Directory ~n~ame", dirLine));
    insert(std::make_unique<THistory>(TRect(53, 3, 56, 4), dirLine, historyId));
    auto* bar = insert(std::make_unique<TScrollBar>(TRect(43, 6, 44, 16)));
    dirTree = insert(std::make_unique<TDirListBox>(TRect(3, 6, 43, 16), bar));
    insert(std::make_unique<TLabel>(TRect(2, 5, 18, 6), "Directory ~t~ree", dirTree));
    insert(std::make_unique<TButton>(TRect(46, 6, 56, 8), "O~K~", cmOK, bfDefault));
    insert(std::make_unique<TButton>(TRect(46, 9, 56, 11), "~C~hdir", cmDirChange, bfNormal));
    insert(std::make_unique<TButton>(TRect(46, 12, 56, 14), "~R~evert", cmDirRevert, bfNormal));
    // A start that cannot be read is still shown, so that names typed go on
    // from it; with none known the tree is empty.
    if (!startDirectory_.empty() && !dirTree->readTree(startDirectory_, nullptr))
        dirTree->showUnreadable(startDirectory_);
    dirLine->setText(startDirectory_);
    selectNext(false);
}

std::string TChDirDialog::typedDirectory() const {
    std::string typed = dirLine->data;
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(typed.begin());
    // A blank line stands for the directory shown, so OK and Chdir still have a path to work with.
    if (typed.empty()) return dirTree->directory();
    // With the tree at /home/poet, "../archive" becomes /home/archive.
    return host::NormalizePath(host::JoinPath(dirTree->directory(), typed));
}

bool TChDirDialog::showTree(std::string directory) {
    if (ShowIfUnknown(directory)) return false;
    std::string reason;
    if (!host::IsDirectory(directory)) {
        (void)host::ChangeDirectory(directory, &reason);  // it fails: only for the system's words
        ShowCannotEnter(directory, reason);
        return false;
    }
    if (!dirTree->readTree(directory, &reason)) {
        ShowCannotEnter(directory, reason);
        return false;
    }
    dirLine->setText(directory);
    return true;
}

bool TChDirDialog::valid(Command command) {
    if (command != cmOK || !(state & sfModal)) return TDialog::valid(command);
    if (!TDialog::valid(command)) return false;
    const std::string directory = typedDirectory();
    if (ShowIfUnknown(directory)) return false;
    std::string reason;
    if (!host::ChangeDirectory(directory, &reason)) {
        ShowCannotEnter(directory, reason);
        return false;
    }
    return true;
}

void TChDirDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
            case cmDirChange:
                clearEvent(event);
                showTree(typedDirectory());
                break;
            case cmDirRevert:
                clearEvent(event);
                showTree(startDirectory_);
                break;
            default: break;
        }
    } else if (event.what == evBroadcast && event.message.command == cmDirFocused) {
        dirLine->setText(*static_cast<const std::string*>(event.message.infoPtr));
    } else if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
               event.message.infoPtr == dirTree) {
        clearEvent(event);
        showTree(dirTree->focusedPath());
    }
}
