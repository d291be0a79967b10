#include "file_beside.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <vector>

namespace host {
namespace {

// How many names a new file tries before the directory counts as taking
// none.
constexpr int kMaxAttempts = 100;

// The names of the files not yet whole, removed should the process end
// through exit while they are written.
void RemoveUnfinished();
std::vector<const std::string*>& Unfinished() {
    static std::vector<const std::string*> names;
    // Registered after names is made, so that it runs before names goes.
    [[maybe_unused]] static const bool registered = std::atexit(RemoveUnfinished) == 0;
    return names;
}
void RemoveUnfinished() {
    for (const std::string* name : Unfinished()) ::unlink(name->c_str());
}

// A path's directory, and the start of the names of the files beside it:
// "." + its name + ".".
struct Beside {
    std::string directory;
    std::string prefix;
};
Beside BesideOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", "." + path + "."};
    return {slash == 0 ? "/" : path.substr(0, slash), "." + path.substr(slash + 1) + "."};
}

void Forget(const std::string* name) {
    std::vector<const std::string*>& unfinished = Unfinished();
    unfinished.erase(std::remove(unfinished.begin(), unfinished.end(), name), unfinished.end());
}

// The process that made a file beside: the number in "PID-N" after the
// prefix; 0 for a name of another kind.
pid_t MakerOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    const std::string_view number = rest.substr(dash + 1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    return error == std::errc() && end == rest.data() + dash ? pid : 0;
}

}  // namespace

FileBeside::FileBeside(std::string target, mode_t mode) : target_(std::move(target)) {
    static unsigned counter = 0;
    const Beside beside = BesideOf(target_);
    const std::string start = (beside.directory == "/" ? "/" : beside.directory + "/") + beside.prefix;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        name_ = start + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ >= 0) Unfinished().push_back(&name_);
}

FileBeside::~FileBeside() {
    const bool made = std::find(Unfinished().begin(), Unfinished().end(), &name_) != Unfinished().end();
    if (fd_ >= 0) ::close(fd_);
    if (!made) return;
    Forget(&name_);
    ::unlink(name_.c_str());
}

bool FileBeside::Close() {
    const bool synced = ::fsync(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 && synced;
}

bool FileBeside::TakeName() {
    if (fd_ >= 0 || ::rename(name_.c_str(), target_.c_str()) != 0) return false;
    Forget(&name_);
    return true;
}

void RemoveLeftoversBeside(const std::string& target) {
    const Beside beside = BesideOf(target);
    struct CloseDir {
        void operator()(DIR* d) const { closedir(d); }
    };
    std::unique_ptr<DIR, CloseDir> dir(opendir(beside.directory.c_str()));
    if (!dir) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (!name.starts_with(beside.prefix)) continue;
        const pid_t maker = MakerOf(name.substr(beside.prefix.size()));
        // A process that is gone (ESRCH) finishes nothing; one that runs, or
        // one not ours to ask about (EPERM), may still be writing.
        if (maker > 0 && maker != ::getpid() && ::kill(maker, 0) != 0 && errno == ESRCH) leftovers.emplace_back(name);
    }
    for (const std::string& name : leftovers) ::unlinkat(dirfd(dir.get()), name.c_str(), 0);
}

}  // namespace host
