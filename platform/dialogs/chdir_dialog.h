// The change-directory dialog: a directory line with its history, the
// directory tree, and OK, Chdir and Revert. Moving in the tree puts the
// focused directory into the line; Chdir (or a double click in the tree)
// shows the tree of the line's directory; Revert goes back to the
// directory the dialog started in. OK makes the line's directory the
// process's current directory, and stays open with an error box when it
// cannot be entered. It carries no data.
#pragma once

#include <string>

#include "dialog.h"
#include "dir_list_box.h"
#include "input_line.h"

class TChDirDialog : public TDialog {
public:
    explicit TChDirDialog(uint16_t historyId);

    std::size_t dataSize() override { return 0; }
    void getData(void*) override {}
    void setData(const void*) override {}
    bool valid(Command command) override;
    void handleEvent(TEvent& event) override;

    TInputLine* dirLine;
    TDirListBox* dirTree;

private:
    // The line's directory, relative to the tree's.
    std::string typedDirectory() const;
    // Shows the tree of directory; an error box when it cannot be read.
    bool showTree(std::string directory);

    std::string startDirectory_;
};
