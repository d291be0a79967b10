// The file dialog: a name line with its label and history, the list of the
// matching files and of the directories, and a pane with the focused
// file's details. Typing a directory or a new wildcard into the name line
// and pressing Enter moves there or filters the list; Enter or a double
// click on a file chooses it. A name that does not exist yet is accepted
// (to save as, or to open a new text), made a full path from the dialog's
// directory, with the wildcard's extension when it has none. The dialog's
// directory is the current directory even when that cannot be read (it was
// removed), and none when no current directory is known: a relative name
// then comes back as typed.
//
// Its data is the file name as a ShortString<255>: the name line's text
// going in, the chosen file's full path coming out.
#pragma once

#include <string>

#include "dialog.h"
#include "file_list.h"
#include "input_line.h"

enum : uint16_t {
    fdOkButton = 0x0001,    // an "O~K~" button (cmOK)
    fdOpenButton = 0x0002,  // an "~O~pen" button (cmFileOpen)
};

class TFileDialog : public TDialog {
public:
    // The list starts in the current directory, or in the directory the
    // wildcard names ("/home/poet/*.Rhy").
    TFileDialog(std::string_view wildcard, std::string aTitle, std::string inputLabel, uint16_t aOptions,
                uint16_t historyId);

    std::size_t dataSize() override { return 256; }
    void getData(void* record) override;
    void setData(const void* record) override;
    // Closing with a file: accepts a file name; moves or filters, and
    // stays open, for a directory or a wildcard.
    bool valid(Command command) override;
    void handleEvent(TEvent& event) override;

    // The full path the name line stands for.
    std::string fileName() const;
    const std::string& directory() const { return fileList->directory(); }
    const std::string& wildcard() const { return fileList->wildcard(); }

    TInputLine* fileNameLine;
    TFileList* fileList;

private:
    // Lists directory with wildcard; an error box when it cannot be read.
    // By value, as the list's own directory and wildcard may be passed.
    bool changeTo(std::string directory, std::string wildcard);
    // Whether path (absolute) names a file in a directory that can be read;
    // moves or filters for a directory or a wildcard.
    bool acceptsPlace(const std::string& path);
};
