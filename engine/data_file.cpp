#include "data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

namespace {

int OpenReadOnly(const std::string& path) {
    // O_NONBLOCK keeps a FIFO or device put in place of a data file from
    // blocking the program; it changes nothing for regular files.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The name of an entry of dataDir equal to name without regard to case; the
// smallest such name when there are several, so the choice is repeatable.
[[nodiscard]] bool FindCaseInsensitive(const std::string& dataDir, const char* name, std::string& found) {
    struct DirCloser {
        void operator()(DIR* dir) const { ::closedir(dir); }
    };
    std::unique_ptr<DIR, DirCloser> dir(::opendir(dataDir.empty() ? "." : dataDir.c_str()));
    if (!dir) return false;
    bool any = false;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (::strcasecmp(entry->d_name, name) != 0) continue;
        if (!any || found.compare(entry->d_name) > 0) found = entry->d_name;
        any = true;
    }
    return any;
}

}  // namespace

DataFile::~DataFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFile::Open(const std::string& dataDir, const char* name, std::size_t recordSize) {
    // A file still open is closed first, its result ignored as in the destructor.
    if (fd_ >= 0) static_cast<void>(Close());
    recordSize_ = recordSize;
    record_ = 0;
    fd_ = OpenReadOnly(dataDir + name);
    if (fd_ < 0 && errno == ENOENT) {
        std::string actual;
        if (FindCaseInsensitive(dataDir, name, actual)) fd_ = OpenReadOnly(dataDir + actual);
    }
    return fd_ >= 0;
}

bool DataFile::Seek(long record) {
    if (fd_ < 0 || record < 0 || record > LONG_MAX / static_cast<long>(recordSize_)) return false;
    record_ = record;
    return true;
}

long DataFile::ReadRecords(uint8_t* buffer, long maxRecords) {
    if (fd_ < 0 || maxRecords <= 0) return -1;
    const std::size_t wanted = static_cast<std::size_t>(maxRecords) * recordSize_;
    std::size_t got = 0;
    off_t offset = static_cast<off_t>(record_) * static_cast<off_t>(recordSize_);
    while (got < wanted) {
        const ssize_t n = ::pread(fd_, buffer + got, wanted - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    const long records = static_cast<long>(got / recordSize_);
    record_ += records;
    return records;
}

bool DataFile::Close() {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    // A close interrupted by a signal has released the descriptor on Linux;
    // retrying could close a descriptor opened meanwhile.
    return ::close(fd) == 0 || errno == EINTR;
}

bool DataFileExists(const std::string& dataDir, const char* name) {
    struct stat st;
    std::string actual;
    return ::lstat((dataDir + name).c_str(), &st) == 0 || FindCaseInsensitive(dataDir, name, actual);
}
