#include "copy_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "file_beside.h"
#include "file_system.h"
#include "installed_files.h"
#include "write_all.h"

namespace install {
namespace {

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now; false when the close reported an error (a delayed write failure).
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

// Opens a source for reading only, so that read-only files and media can be
// copied. Only a regular file counts: O_NONBLOCK keeps a FIFO from blocking
// the open until it is refused.
int OpenSource(const std::string& path, struct stat& info) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool IsSameFile(const std::string& path, const struct stat& source) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_dev == source.st_dev && info.st_ino == source.st_ino;
}

ssize_t ReadBlock(int fd, char* buffer, std::size_t size) {
    ssize_t got;
    do got = read(fd, buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

FileCopier::FileCopier(console::Console& console, const host::DosDrives& drives, const std::string& SourcePath)
    : console_(console), drives_(drives), sourceDir_(SourcePath) {
    if (sourceDir_.empty() || sourceDir_.back() != '\\') sourceDir_ += '\\';
}

void FileCopier::CopyOneFile(const std::string& name) {
    if (!copyOk_) return;
    struct stat sourceInfo {};
    auto sourcePath = drives_.HostPath(sourceDir_ + name);
    Descriptor source(sourcePath ? OpenSource(*sourcePath, sourceInfo) : -1);
    if (!source.Valid()) {
        copyOk_ = false;
        return;
    }
    console_.Write("  Copying file " + std::to_string(fileNumber_));
    ++fileNumber_;

    auto copyPath = drives_.HostPath(name);
    if (copyPath && IsSameFile(*copyPath, sourceInfo)) {
        console_.NewLine();
        return;
    }
    // Only a whole copy may stand under the name: a program or data file
    // cut short (a full disk, an installation ended part-way) would fail
    // later, far from the cause. Until the copy is whole, the name holds
    // what it held before.
    std::optional<host::FileBeside> copy;
    if (copyPath && !host::IsDirectory(*copyPath)) {
        host::RemoveLeftoversBeside(*copyPath);
        copy.emplace(*copyPath, 0600);
    }
    if (!copy || !copy->Valid()) {
        copyOk_ = false;
        console_.NewLine();
        return;
    }
    bool whole = true;
    char buffer[kCopyBufferSize];
    for (;;) {
        console_.Write(".");
        ssize_t got = ReadBlock(source.Get(), buffer, sizeof buffer);
        if (got <= 0) {
            whole = got == 0;
            break;
        }
        if (!host::WriteAll(copy->Fd(), std::string_view(buffer, static_cast<std::size_t>(got)))) {
            whole = false;
            break;
        }
    }
    // The mode may not be settable (some file systems); the copy is still good.
    fchmod(copy->Fd(), InstalledMode(sourceInfo.st_mode));
    whole = copy->Close() && whole && copy->TakeName();
    source.Close();
    console_.NewLine();
    if (!whole) copyOk_ = false;
}

Outcome CopyFiles(console::Console& console, const host::DosDrives& drives, const std::string& SourcePath) {
    FileCopier copier(console, drives, SourcePath);
    for (const char* name : kCopyList) copier.CopyOneFile(name);
    console.Clear();
    return copier.CopyOk() ? Outcome::GoOn : Outcome::Stop;
}

}  // namespace install
