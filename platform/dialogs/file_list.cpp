#include "file_list.h"

#include <algorithm>
#include <cctype>

#include "dialog_commands.h"
#include "file_system.h"
#include "group.h"
#include "wildcard.h"

TFileList::TFileList(const TRect& bounds, TScrollBar* aVScrollBar) : TListViewer(bounds, aVScrollBar) {}

namespace {

// Compares without case first and falls back to byte order when the names differ in case alone, so
// "Poem" comes before "poem" and the order does not depend on the listing.
bool NameBefore(const FileEntry& a, const FileEntry& b) {
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes of
    // UTF-8 names can be as plain char.
    const auto fold = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                                   [&](char x, char y) { return fold(x) < fold(y); });
    const bool more = std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
                                                   [&](char x, char y) { return fold(x) < fold(y); });
    return less || (!more && a.name < b.name);
}

}  // namespace

bool TFileList::readDirectory(std::string directory, std::string wildcard, std::string* reason) {
    std::vector<host::DirEntry> found;
    if (!host::ListDirectory(directory, found, reason)) return false;
    const bool showHidden = !wildcard.empty() && wildcard.front() == '.';
    std::vector<FileEntry> files, dirs;
    for (const host::DirEntry& e : found) {
        if (e.name.front() == '.' && !showHidden) continue;
        FileEntry entry{e.name, e.isDirectory, e.size, e.modified};
        if (e.isDirectory)
            dirs.push_back(std::move(entry));
        else if (WildcardMatch(wildcard, e.name))
            files.push_back(std::move(entry));
    }
    std::sort(files.begin(), files.end(), NameBefore);
    std::sort(dirs.begin(), dirs.end(), NameBefore);
    files.insert(files.end(), dirs.begin(), dirs.end());
    show(std::move(files), std::move(directory), std::move(wildcard));
    return true;
}

void TFileList::showUnreadable(std::string directory, std::string wildcard) {
    show({}, std::move(directory), std::move(wildcard));
}

void TFileList::show(std::vector<FileEntry> entries, std::string directory, std::string wildcard) {
    if (!directory.empty() && directory != "/") {
        FileEntry parent;
        parent.name = "..";
        parent.isDirectory = true;
        const auto firstDirectory =
            std::find_if(entries.begin(), entries.end(), [](const FileEntry& e) { return e.isDirectory; });
        entries.insert(firstDirectory, parent);
    }
    entries_ = std::move(entries);
    directory_ = std::move(directory);
    wildcard_ = std::move(wildcard);
    topItem = 0;
    focused = 0;
    setRange(static_cast<int>(entries_.size()));
    focusItem(0);
}

std::string TFileList::getText(int item) const {
    const FileEntry& e = entries_[static_cast<std::size_t>(item)];
    return e.isDirectory ? e.name + "/" : e.name;
}

// Null when the list is empty, as for a root without matching files or subdirectories.
const FileEntry* TFileList::focusedEntry() const {
    return focused >= 0 && focused < static_cast<int>(entries_.size()) ? &entries_[static_cast<std::size_t>(focused)]
                                                                       : nullptr;
}

void TFileList::tellFocused() {
    // An empty list sends nothing, because the receiver reads the entry without a null check. The
    // cast only fits the message's pointer type; the file dialog reads the entry as const.
    if (const FileEntry* e = focusedEntry()) message(owner, evBroadcast, cmFileFocused, const_cast<FileEntry*>(e));
}

void TFileList::focusItem(int item) {
    TListViewer::focusItem(item);
    if (state & sfFocused) tellFocused();
}

void TFileList::setState(uint16_t flags, bool enable) {
    TListViewer::setState(flags, enable);
    if ((flags & sfFocused) && enable) tellFocused();
}
