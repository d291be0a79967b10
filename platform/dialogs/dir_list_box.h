// The directory tree of the change-directory dialog: the directories from
// the root down to the one shown, each one step further in, then that
// directory's subdirectories:
//
//   /
//   └─┬home
//     └─┬poet
//       ├──drafts
//       └──verse
//
// While it has the focus it tells its owner the path of its focused item
// (cmDirFocused).
#pragma once

#include <string>
#include <vector>

#include "list_viewer.h"

class TDirListBox : public TListViewer {
public:
    TDirListBox(const TRect& bounds, TScrollBar* vScrollBar);

    // Shows the tree of directory (a normalized absolute path) with the
    // focus on it; false (and the tree as it was) when it cannot be read,
    // reason saying why. The path is taken by value: it may well be one of
    // the items this rebuilds (focusedPath()).
    bool readTree(std::string directory, std::string* reason);
    // Shows the way from the root down to directory, which cannot be read,
    // without subdirectories.
    void showUnreadable(std::string directory);

    std::string getText(int item) const override;
    void focusItem(int item) override;
    void setState(uint16_t flags, bool enable) override;

    // The path of the focused item.
    std::string focusedPath() const;
    const std::string& directory() const { return directory_; }

private:
    struct Item {
        std::string text;
        std::string path;
    };
    void show(std::string directory, const std::vector<std::string>& subdirs);
    void tellFocused();

    std::vector<Item> items_;
    std::string directory_;
};
