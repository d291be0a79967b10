// A fresh directory of its own for a test, made in the temporary directory
// ($TMPDIR, else /tmp) or in a base directory the caller names, and removed
// with all it holds when the test is done.
#pragma once

#include <filesystem>
#include <string>

class ScratchDir {
public:
    ScratchDir();
    // For a caller that wants a faster file system than the temporary
    // directory's, such as a fuzzer writing files for every input. Where no
    // directory can be made in base (missing, or not writable, as /dev/shm
    // is on some machines), it is made in the temporary directory.
    explicit ScratchDir(const std::filesystem::path& base);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
