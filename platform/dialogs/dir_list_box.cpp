#include "dir_list_box.h"

#include <algorithm>

#include "dialog_commands.h"
#include "file_system.h"
#include "group.h"

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aVScrollBar) : TListViewer(bounds, aVScrollBar) {}

bool TDirListBox::readTree(std::string directory, std::string* reason) {
    std::vector<host::DirEntry> entries;
    if (!host::ListDirectory(directory, entries, reason)) return false;
    std::vector<std::string> subdirs;
    for (const host::DirEntry& e : entries)
        if (e.isDirectory && e.name.front() != '.') subdirs.push_back(e.name);
    std::sort(subdirs.begin(), subdirs.end());
    show(std::move(directory), subdirs);
    return true;
}

void TDirListBox::showUnreadable(std::string directory) { show(std::move(directory), {}); }

void TDirListBox::show(std::string directory, const std::vector<std::string>& subdirs) {
    std::vector<std::string> parts;
    for (std::string p = directory; p != "/"; p = host::ParentPath(p)) parts.push_back(host::LastComponent(p));
    std::reverse(parts.begin(), parts.end());

    items_.clear();
    items_.push_back({"/", "/"});
    std::string path = "/";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path = host::JoinPath(path, parts[i]);
        const bool leaf = i + 1 == parts.size() && subdirs.empty();
        items_.push_back({std::string(2 * i, ' ') + (leaf ? "└──" : "└─┬") + parts[i], path});
    }
    const std::string indent(2 * parts.size(), ' ');
    for (std::size_t i = 0; i < subdirs.size(); ++i)
        items_.push_back(
            {indent + (i + 1 == subdirs.size() ? "└──" : "├──") + subdirs[i], host::JoinPath(directory, subdirs[i])});
    directory_ = std::move(directory);
    topItem = 0;
    focused = 0;
    setRange(static_cast<int>(items_.size()));
    focusItem(static_cast<int>(parts.size()));
}

std::string TDirListBox::getText(int item) const { return items_[static_cast<std::size_t>(item)].text; }

std::string TDirListBox::focusedPath() const {
    return focused < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(focused)].path : directory_;
}

void TDirListBox::tellFocused() {
    std::string path = focusedPath();
    message(owner, evBroadcast, cmDirFocused, &path);
}

void TDirListBox::focusItem(int item) {
    TListViewer::focusItem(item);
    if (state & sfFocused) tellFocused();
}

// Gaining the focus moves no item, so the report has to be sent here as well.
void TDirListBox::setState(uint16_t flags, bool enable) {
    TListViewer::setState(flags, enable);
    if ((flags & sfFocused) && enable) tellFocused();
}
