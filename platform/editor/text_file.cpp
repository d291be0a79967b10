#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "file_beside.h"
#include "file_system.h"
#include "write_all.h"

namespace {

namespace fs = std::filesystem;

// How many links a save follows before it takes them for a loop.
constexpr int kMaxLinks = 40;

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

// A file's bytes: the text as the one or two runs it is kept in, and the
// line end written after it.
struct Bytes {
    std::string_view front, back, ending;
    Bytes(const GapBuffer& text, std::string_view textEnding)
        : front(text.front()), back(text.back()), ending(textEnding) {}
    explicit Bytes(std::string_view whole) : front(whole) {}
    std::size_t size() const { return front.size() + back.size() + ending.size(); }
};

bool WriteText(int fd, const Bytes& text) {
    return host::WriteAll(fd, text.front) && host::WriteAll(fd, text.back) && host::WriteAll(fd, text.ending);
}

// Writes text into a file just made, makes sure it reached the disk, and
// closes it.
bool FillAndClose(Fd& fd, const Bytes& text) {
    return WriteText(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
}

int CreateNew(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Where a save writes: the file the chain of symbolic links at path leads
// to, or path itself when it is no link; nothing for a loop.
std::optional<std::string> FileBehindLinks(const std::string& path) {
    fs::path p = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p.string();
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        // Not normalised: ".." after a linked directory is the kernel's to
        // resolve.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return std::nullopt;
}

// Gives a file just made the owner and the permissions of old; false when
// the owner cannot be kept.
bool TakeOver(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Replaces whatever stands at path with a new file holding bytes, with
// old's owner and permissions as far as they can be kept. Best effort:
// failures leave path as it was.
void WriteCopy(const std::string& path, const Bytes& bytes, const struct stat& old) {
    host::FileBeside copy(path, 0600);
    if (!copy.Valid()) return;
    TakeOver(copy.Fd(), old);
    if (WriteText(copy.Fd(), bytes) && copy.Close()) (void)copy.TakeName();
}

// Keeps a copy of the file at target (old describes it) under bak.
void CopyToBackup(const std::string& target, const std::string& bak, const struct stat& old) {
    std::string content;
    if (ReadTextFile(target, static_cast<std::size_t>(old.st_size), content) != ReadStatus::Read) return;
    WriteCopy(bak, Bytes(content), old);
}

// Writes over the file where it stands, keeping its identity (owner,
// links). The room the new text needs is claimed first: a full disk or a
// size limit then fails before a byte of the old content is touched.
WriteStatus OverwriteInPlace(const std::string& target, const Bytes& text, const struct stat& old,
                             const std::string* bak) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return WriteStatus::CreateError;
    if (bak) CopyToBackup(target, *bak, old);
    const auto newSize = static_cast<off_t>(text.size());
    if (newSize > old.st_size) {
        const int err = ::posix_fallocate(fd.get(), 0, newSize);
        if (err != 0 && err != EOPNOTSUPP && err != EINVAL) {
            if (::ftruncate(fd.get(), old.st_size) != 0) {}  // the old bytes are untouched either way
            return WriteStatus::WriteError;
        }
    }
    if (!WriteText(fd.get(), text) || ::ftruncate(fd.get(), newSize) != 0 || ::fsync(fd.get()) != 0 || !fd.close())
        return WriteStatus::WriteError;
    return WriteStatus::Written;
}

// Puts the file at target under the name bak as well, replacing an older
// backup. True when it had to be moved there (the file system has no hard
// links), so that target is free until the new file takes the name.
bool KeepAsBackup(const std::string& target, const std::string& bak) {
    ::unlink(bak.c_str());
    if (::link(target.c_str(), bak.c_str()) == 0) return false;
    return ::rename(target.c_str(), bak.c_str()) == 0;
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

WriteStatus WriteTextFile(const std::string& path, const GapBuffer& buffer, std::string_view ending, bool backup) {
    const Bytes text(buffer, ending);
    const std::optional<std::string> behindLinks = FileBehindLinks(path);
    if (!behindLinks) return WriteStatus::CreateError;
    const std::string& target = *behindLinks;
    struct stat old {};
    const bool existed = ::lstat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return WriteStatus::CreateError;
    const std::string bak = BackupName(target);
    // A file that is itself named like its backup keeps no backup: deleting
    // the "old backup" would delete the file.
    const std::string* keptBackup = backup && existed && bak != target ? &bak : nullptr;
    if (existed && old.st_nlink > 1) return OverwriteInPlace(target, text, old, keptBackup);

    host::RemoveLeftoversBeside(target);
    {
        host::FileBeside file(target, existed ? 0600 : 0666);
        if (!file.Valid()) return existed ? OverwriteInPlace(target, text, old, nullptr) : WriteStatus::CreateError;
        if (!existed || TakeOver(file.Fd(), old)) {
            if (!WriteText(file.Fd(), text) || !file.Close()) return WriteStatus::WriteError;
            const bool movedAway = keptBackup && KeepAsBackup(target, bak);
            if (file.TakeName()) return WriteStatus::Written;
            if (movedAway) ::rename(bak.c_str(), target.c_str());
            return WriteStatus::WriteError;
        }
    }
    // The new file could not keep the old one's owner.
    return OverwriteInPlace(target, text, old, keptBackup);
}

bool WriteNewTextFile(const std::string& path, const GapBuffer& text, std::string_view ending, mode_t mode) {
    Fd fd(CreateNew(path, mode));
    if (!fd.ok()) return false;
    if (FillAndClose(fd, Bytes(text, ending))) return true;
    const int err = errno;
    ::unlink(path.c_str());
    errno = err;
    return false;
}

std::string BackupName(const std::string& path) {
    std::filesystem::path p(path);
    p.replace_extension(".BAK");
    return p.string();
}

std::optional<std::string> FullPath(const std::string& name) {
    if (name.empty()) return name;
    if (host::IsAbsolutePath(name)) return host::NormalizePath(name);
    const std::string here = host::CurrentDirectory();
    if (here.empty()) return std::nullopt;
    return host::NormalizePath(host::JoinPath(here, name));
}
