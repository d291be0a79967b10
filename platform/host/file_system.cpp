/*
 * Reads directories and file details from the system, handles paths as plain text, and tracks the
 * process's current directory. Listing and single lookups both turn a stat result into the same
 * kind of entry, and failures come back as false or nothing. The last known directory is state
 * shared by the functions that read, remember or change it, and it has no lock. Changing directory
 * falls back on the text functions when the system cannot name the new place.
 */
#include "file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace host {
namespace {

// The current directory last known; empty when none is.
std::string g_knownDirectory;

std::optional<std::string> SystemCurrentDirectory() {
    // Given a null buffer and size 0, getcwd allocates room for the path itself, so the result has
    // to be released with free.
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (!cwd) return std::nullopt;
    return std::string(cwd.get());
}

DirEntry EntryOf(const std::string& name, const struct stat& st) {
    DirEntry entry;
    entry.name = name;
    entry.isDirectory = S_ISDIR(st.st_mode);
    entry.size = entry.isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
    entry.modified = static_cast<int64_t>(st.st_mtime);
    return entry;
}

}  // namespace

bool ListDirectory(const std::string& directory, std::vector<DirEntry>& entries, std::string* reason) {
    // Cleared before the open, so a failed call leaves an empty list and not the previous
    // directory's entries.
    entries.clear();
    struct CloseDir {
        void operator()(DIR* d) const { closedir(d); }
    };
    std::unique_ptr<DIR, CloseDir> dir(opendir(directory.c_str()));
    if (!dir) {
        if (reason) *reason = std::strerror(errno);
        return false;
    }
    while (const dirent* d = readdir(dir.get())) {
        const std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = JoinPath(directory, name);
        struct stat st {};
        // A link that leads nowhere is listed as what it is.
        if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) continue;
        entries.push_back(EntryOf(name, st));
    }
    return true;
}

std::optional<DirEntry> StatPath(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return EntryOf(LastComponent(path), st);
}

bool IsDirectory(const std::string& path) {
    const std::optional<DirEntry> entry = StatPath(path);
    return entry && entry->isDirectory;
}

std::string CurrentDirectory() {
    // A failed query leaves the stored name alone, whereas RememberCurrentDirectory empties it.
    if (std::optional<std::string> now = SystemCurrentDirectory()) g_knownDirectory = std::move(*now);
    return g_knownDirectory;
}

void RememberCurrentDirectory() { g_knownDirectory = SystemCurrentDirectory().value_or(std::string()); }

bool ChangeDirectory(const std::string& path, std::string* reason) {
    // Taken before chdir, because a relative path can only be resolved against the directory being
    // left.
    const std::string before = CurrentDirectory();
    if (chdir(path.c_str()) != 0) {
        if (reason) *reason = std::strerror(errno);
        return false;
    }
    // If the system cannot name the new directory, the name is worked out as text: from "/a/b",
    // "../c" gives "/a/c". A relative path with no known start leaves nothing to build on, so the
    // name is cleared.
    if (std::optional<std::string> now = SystemCurrentDirectory())
        g_knownDirectory = std::move(*now);
    else if (IsAbsolutePath(path) || !before.empty())
        g_knownDirectory = NormalizePath(JoinPath(before, path));
    else
        g_knownDirectory.clear();
    return true;
}

bool IsAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (IsAbsolutePath(name) || directory.empty()) return name;
    if (name.empty()) return directory;
    return directory.back() == '/' ? directory + name : directory + '/' + name;
}

std::string NormalizePath(const std::string& path) {
    const bool absolute = IsAbsolutePath(path);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // An empty path still makes one pass and ends up as "."; "/a//b/../c/" becomes "/a/c".
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, slash - start);
        if (part == "..") {
            // A ".." that has nothing to remove is kept in a relative path, so "a/../../b" gives
            // "../b"; in an absolute one it is dropped.
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '/';
        out += parts[i];
    }
    return out.empty() ? "." : out;
}

std::string ParentPath(const std::string& path) {
    const std::string normal = NormalizePath(path);
    const std::size_t slash = normal.rfind('/');
    // "a" gives ".", while "/a" and "/" both give "/".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : normal.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
    // Only trailing slashes go, without normalizing: "/a/b//" gives "b", but "a/.." gives "..".
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos || trimmed == "/") return trimmed;
    return trimmed.substr(slash + 1);
}

}  // namespace host
