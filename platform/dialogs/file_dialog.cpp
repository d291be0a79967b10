#include "file_dialog.h"

#include <strings.h>

#include <cstring>

#include "button.h"
#include "dialog_commands.h"
#include "file_info_pane.h"
#include "file_system.h"
#include "history.h"
#include "label.h"
#include "message_box.h"
#include "scrollbar.h"
#include "short_string.h"
#include "wildcard.h"

namespace {

// Limits the name line, the record's ShortString and the path accepted by valid. dataSize gives
// the matching 256 as a literal, so the two must change together.
constexpr std::size_t kNameMax = 255;

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  ab " first is 2 and the last non-blank is 3, so 2 characters are kept.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The extension a name without one gets: ".Rhy" for "*.Rhy".
std::string DefaultExtension(const std::string& wildcard) {
    // The rest after "*." must be literal and not empty: "*.tar.gz" gives ".tar.gz", while "*.",
    // "*.R?y" and "*" give no extension.
    if (wildcard.size() > 2 && wildcard.compare(0, 2, "*.") == 0 && !HasWildcard(wildcard.substr(2)))
        return wildcard.substr(1);
    return {};
}

// path with extension; when the directory holds a file of that name in
// another case ("winter.rhy" for "winter" + ".Rhy"), that file.
std::string WithExtension(const std::string& path, const std::string& extension) {
    const std::string wanted = host::LastComponent(path) + extension;
    std::vector<host::DirEntry> entries;
    if (host::ListDirectory(host::ParentPath(path), entries)) {
        for (const host::DirEntry& entry : entries)
            if (!entry.isDirectory && strcasecmp(entry.name.c_str(), wanted.c_str()) == 0)
                return host::JoinPath(host::ParentPath(path), entry.name);
    }
    // Also reached when the directory cannot be listed; the name then keeps the extension as the
    // wildcard spells it.
    return path + extension;
}

void ShowCannotList(const std::string& directory, const std::string& reason) {
    MessageBox("Cannot open directory " + directory + ": " + reason + ".", mfError | mfOKButton);
}

}  // namespace

TFileDialog::TFileDialog(std::string_view wildcard, std::string aTitle, std::string inputLabel, uint16_t aOptions,
                         uint16_t historyId)
    : TDialog(TRect(0, 0, 60, 20), std::move(aTitle)) {
    options |= ofCentered;
    fileNameLine = insert(std::make_unique<TInputLine>(TRect(3, 3, 41, 4), kNameMax));
    insert(std::make_unique<TLabel>(TRect(2, 2, 3 + HotTextWidth(inputLabel), 3), inputLabel, fileNameLine));
    insert(std::make_unique<THistory>(TRect(41, 3, 44, 4), fileNameLine, historyId));
    auto* bar = insert(std::make_unique<TScrollBar>(TRect(43, 6, 44, 16)));
    fileList = insert(std::make_unique<TFileList>(TRect(3, 6, 43, 16), bar));
    insert(std::make_unique<TLabel>(TRect(2, 5, 9, 6), "~F~iles", fileList));

    int y = 3;
    bool first = true;
    auto button = [&](const char* text, Command command) {
        insert(std::make_unique<TButton>(TRect(46, y, 56, y + 2), text, command, first ? bfDefault : bfNormal));
        first = false;
        y += 3;
    };
    if (aOptions & fdOpenButton) button("~O~pen", cmFileOpen);
    if (aOptions & fdOkButton) button("O~K~", cmOK);
    button("Cancel", cmCancel);
    insert(std::make_unique<TFileInfoPane>(TRect(1, 17, 59, 19), *fileList));

    // A wildcard with a directory in front starts the list there, else in
    // the current directory. One that cannot be read stays the list's,
    // empty, so that a name typed is never taken to lie elsewhere; with no
    // current directory known, a name typed stays relative.
    const std::string pattern = wildcard.empty() ? std::string("*") : std::string(wildcard);
    const std::string here = host::CurrentDirectory();
    const std::string start = host::NormalizePath(host::JoinPath(here, pattern));
    const std::string shown = host::LastComponent(start);
    const bool listed =
        (host::IsAbsolutePath(start) && fileList->readDirectory(host::ParentPath(start), shown, nullptr)) ||
        (!here.empty() && fileList->readDirectory(here, shown, nullptr));
    if (!listed) fileList->showUnreadable(here, shown);
    fileNameLine->setText(fileList->wildcard());
    selectNext(false);
}

void TFileDialog::setData(const void* record) { fileNameLine->setData(record); }

void TFileDialog::getData(void* record) {
    // valid has refused paths longer than kNameMax before the dialog closes with a file. The
    // caller's record must have room for the whole ShortString, not just for the characters in
    // use.
    const ShortString<kNameMax> name(fileName());
    std::memcpy(record, &name, sizeof name);
}

// The extension is added only to a typed name that has no dot and does not exist as it stands.
// With "*.Rhy" in /home/poet, "winter" becomes /home/poet/winter.Rhy, while "winter.txt" or an
// existing file "winter" is kept.
std::string TFileDialog::fileName() const {
    const std::string typed = Trimmed(fileNameLine->data);
    std::string path = host::NormalizePath(host::JoinPath(directory(), typed));
    const std::string extension = DefaultExtension(wildcard());
    if (!typed.empty() && !extension.empty() && host::LastComponent(path).find('.') == std::string::npos &&
        !host::StatPath(path))
        path = WithExtension(path, extension);
    return path;
}

bool TFileDialog::changeTo(std::string dir, std::string pattern) {
    std::string reason;
    // The list takes copies, so dir and pattern can still be used for the error box and the line.
    if (!fileList->readDirectory(dir, pattern, &reason)) {
        ShowCannotList(dir, reason);
        return false;
    }
    fileNameLine->setText(pattern);
    // A list with the focus shows its first entry in the line instead.
    if (fileList->getState(sfFocused)) fileList->focusItem(0);
    return true;
}

bool TFileDialog::valid(Command command) {
    if (command == cmValid || command == cmCancel || command == cmReleasedFocus || !(state & sfModal))
        return TDialog::valid(command);
    if (!TDialog::valid(command)) return false;
    const std::string typed = Trimmed(fileNameLine->data);
    if (typed.empty()) return false;
    const std::string path = host::NormalizePath(host::JoinPath(directory(), typed));
    // With no directory known a name stays as typed: whoever takes it
    // reports that it names no file known.
    if (host::IsAbsolutePath(path) && !acceptsPlace(path)) return false;
    if (fileName().size() > kNameMax) {
        MessageBox("The file name is too long.", mfError | mfOKButton);
        return false;
    }
    return true;
}

bool TFileDialog::acceptsPlace(const std::string& path) {
    const std::string last = host::LastComponent(path);
    if (HasWildcard(last)) {
        changeTo(host::ParentPath(path), last);
        return false;
    }
    if (host::IsDirectory(path)) {
        changeTo(path, wildcard());
        return false;
    }
    std::vector<host::DirEntry> ignored;
    std::string reason;
    if (!host::ListDirectory(host::ParentPath(path), ignored, &reason)) {
        ShowCannotList(host::ParentPath(path), reason);
        return false;
    }
    return true;
}

void TFileDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand && event.message.command == cmFileOpen && (state & sfModal)) {
        clearEvent(event);
        endModal(cmFileOpen);
    } else if (event.what == evBroadcast && event.message.command == cmFileFocused) {
        const auto* entry = static_cast<const FileEntry*>(event.message.infoPtr);
        fileNameLine->setText(entry->isDirectory ? entry->name + "/" + wildcard() : entry->name);
    } else if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
               event.message.infoPtr == fileList) {
        clearEvent(event);
        // The chosen entry is already in the line from its focus broadcast, so pressing the
        // default button is enough. The press is queued, and the entry then passes through the
        // same steps as one that was typed.
        TEvent press;
        press.what = evBroadcast;
        press.message.command = cmDefault;
        putEvent(press);
    }
}
