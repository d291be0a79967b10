// The list of a file dialog: the files of a directory that match the
// wildcard, then the parent directory, then the subdirectories, each group
// in alphabetical order without regard to case, names in their real case.
// Names that start with "." are left out unless the wildcard starts with
// one. While the list has the focus it tells its owner which entry has it
// (cmFileFocused).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "list_viewer.h"

struct FileEntry {
    std::string name;  // ".." for the parent
    bool isDirectory = false;
    uint64_t size = 0;
    int64_t modified = 0;  // seconds since the epoch

    bool isParent() const { return name == ".."; }
};

class TFileList : public TListViewer {
public:
    TFileList(const TRect& bounds, TScrollBar* vScrollBar);

    // Reads directory with wildcard; false (and the list left as it was)
    // when the directory cannot be read, reason saying why. Both are taken
    // by value: they may well be this list's own (directory(), wildcard()).
    bool readDirectory(std::string directory, std::string wildcard, std::string* reason);
    // Stands in a directory that cannot be read, listing only its parent;
    // an empty directory (none known) lists nothing.
    void showUnreadable(std::string directory, std::string wildcard);

    std::string getText(int item) const override;
    void focusItem(int item) override;
    void setState(uint16_t flags, bool enable) override;

    const FileEntry* focusedEntry() const;
    const std::string& directory() const { return directory_; }
    const std::string& wildcard() const { return wildcard_; }

private:
    // Lists entries (the files, then the directories), with the parent in
    // front of the directories.
    void show(std::vector<FileEntry> entries, std::string directory, std::string wildcard);
    void tellFocused();

    std::vector<FileEntry> entries_;
    std::string directory_;
    std::string wildcard_;
};
