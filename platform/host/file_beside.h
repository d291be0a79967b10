// A file written whole or not at all: the bytes go to a new file beside the
// one it is to become, under a hidden name of its own (".NAME.PID-N"), and
// it takes that name only once it is complete, so that until then the name
// holds what it held before. A file given up on is removed, also when the
// process ends through exit; one left behind by a process killed outright
// is found by its name and removed by RemoveLeftoversBeside.
#pragma once

#include <sys/types.h>

#include <string>

namespace host {

class FileBeside {
public:
    // Makes the new file beside target, with mode less the umask. Not
    // Valid() (errno set) when the directory takes no new file.
    FileBeside(std::string target, mode_t mode);
    // Removes the file unless it took the target's name.
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    bool Valid() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Makes sure what was written reached the disk and closes the file;
    // false when that fails, as a write does.
    [[nodiscard]] bool Close();
    // Gives the closed file the target's name in place of whatever stood
    // there; false when it cannot.
    [[nodiscard]] bool TakeName();

private:
    std::string target_;
    std::string name_;
    int fd_ = -1;
    bool named_ = false;
};

// Removes the files that FileBeside made beside target for processes that
// no longer run.
void RemoveLeftoversBeside(const std::string& target);

}  // namespace host
