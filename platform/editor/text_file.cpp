#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

// Closes a descriptor on every path out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now; false when the last writes failed on closing.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

bool WriteText(int fd, const GapBuffer& text) {
    return WriteAt(fd, text.front(), 0) && WriteAt(fd, text.back(), static_cast<off_t>(text.front().size()));
}

// The file still stands under its name (no backup was wanted, or its
// directory refused the rename), so it is written over where it is. The
// room the new text needs is claimed first: a full disk or a size limit
// then fails before a byte of the old content is touched.
WriteStatus OverwriteInPlace(const std::string& path, const GapBuffer& text, off_t oldSize) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.ok()) return WriteStatus::CreateError;
    const auto newSize = static_cast<off_t>(text.size());
    if (newSize > oldSize) {
        const int err = ::posix_fallocate(fd.get(), 0, newSize);
        if (err != 0 && err != EOPNOTSUPP && err != EINVAL) {
            if (::ftruncate(fd.get(), oldSize) != 0) {}  // the old bytes are untouched either way
            return WriteStatus::WriteError;
        }
    }
    if (!WriteText(fd.get(), text) || ::ftruncate(fd.get(), newSize) != 0 || !fd.close())
        return WriteStatus::WriteError;
    return WriteStatus::Written;
}

}  // namespace

ReadStatus ReadTextFile(const std::string& path, std::size_t limit, std::string& content) {
    content.clear();
    // Non-blocking, so that naming a FIFO cannot hang the program.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) return ReadStatus::CannotOpen;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ReadStatus::ReadError;
    if (static_cast<std::size_t>(st.st_size) > limit) return ReadStatus::TooLarge;
    content.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t n = ::read(fd.get(), content.data() + got, content.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got != content.size()) {
        content.clear();
        return ReadStatus::ReadError;
    }
    return ReadStatus::Read;
}

WriteStatus WriteTextFile(const std::string& path, const GapBuffer& text, bool backup) {
    struct stat old {};
    const bool existed = ::lstat(path.c_str(), &old) == 0;
    bool movedAway = false;
    const std::string bak = BackupName(path);
    // A file that is itself named like its backup keeps no backup: deleting
    // the "old backup" would delete the file.
    if (backup && existed && bak != path) {
        ::unlink(bak.c_str());
        movedAway = ::rename(path.c_str(), bak.c_str()) == 0;
    }
    if (existed && !movedAway) return OverwriteInPlace(path, text, old.st_size);

    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;
    auto undoBackup = [&] {
        if (movedAway) ::rename(bak.c_str(), path.c_str());
    };
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (!fd.ok()) {
        undoBackup();
        return WriteStatus::CreateError;
    }
    if (existed && ::fchmod(fd.get(), mode) != 0) {}  // keeping the mode is best effort
    if (!WriteText(fd.get(), text) || !fd.close()) {
        // Leave no half-written file: the former content goes back under
        // its name.
        ::unlink(path.c_str());
        undoBackup();
        return WriteStatus::WriteError;
    }
    return WriteStatus::Written;
}

std::string BackupName(const std::string& path) {
    std::filesystem::path p(path);
    p.replace_extension(".BAK");
    return p.string();
}

std::string FullPath(const std::string& name) {
    if (name.empty()) return name;
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(name, ec);
    if (ec) return name;
    return absolute.lexically_normal().string();
}
