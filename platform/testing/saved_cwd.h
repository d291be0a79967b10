// The current directory for the time a test needs another.
#pragma once

#include <filesystem>

// Goes back to the directory that was current when it was made, when it
// goes, whatever the test did in between.
class SavedCwd {
public:
    SavedCwd();
    // Changes into dir while it lives.
    explicit SavedCwd(const std::filesystem::path& dir);
    ~SavedCwd();
    SavedCwd(const SavedCwd&) = delete;
    SavedCwd& operator=(const SavedCwd&) = delete;

private:
    std::filesystem::path saved_;
};
