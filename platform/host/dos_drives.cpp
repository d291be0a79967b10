/*
 * Translates DOS paths to host paths through a table of 26 optional drives. FromEnvironment and
 * Assign fill the table, and StartIn picks the current drive from a host directory. Resolve turns
 * a DOS path into a drive index and a list of host names, starting from the drive's current
 * directory where the path is relative, and HostPathOf joins that list to the drive's root.
 * ChangeDirectory stores such a list as the drive's new current directory, while HostPath and
 * MakeDirectory leave the drives as they are.
 */
#include "dos_drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace host {
namespace {

// Gives 0 to 25, the index into drives_, or -1 for anything but an ASCII letter.
int DriveIndex(char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    return -1;
}

// Resolves links and relative parts so that StartIn can compare roots as text. A path that cannot
// be resolved is kept as given, which still makes a drive.
std::string Canonical(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

std::string Join(const std::string& root, const std::vector<std::string>& components) {
    std::string path = root;
    for (const std::string& component : components) {
        // A root of "/" already ends in a slash, so no second one is added.
        if (path.empty() || path.back() != '/') path += '/';
        path += component;
    }
    return path;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// The name under which `name` exists in `directory`: the same spelling if
// that exists, otherwise the smallest name that differs only in case,
// otherwise `name` itself.
std::string ExistingSpelling(const std::string& directory, const std::string& name) {
    struct stat info {};
    std::string exact = Join(directory, {name});
    // lstat does not follow links, so a link that leads nowhere still counts as an existing name.
    if (lstat(exact.c_str(), &info) == 0) return name;
    struct CloseDir {
        void operator()(DIR* dir) const { closedir(dir); }
    };
    std::unique_ptr<DIR, CloseDir> dir(opendir(directory.c_str()));
    if (!dir) return name;
    std::optional<std::string> found;
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view candidate(entry->d_name);
        // readdir promises no order, so taking the smallest name keeps the choice stable: with
        // "Readme" and "README" present, "readme" finds "README".
        if (SameIgnoringCase(candidate, name) && (!found || candidate < *found)) found = std::string(candidate);
    }
    return found.value_or(name);
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and the leading slash left over in
// StartIn does no harm.
std::vector<std::string> SplitHostPath(std::string_view path) {
    std::vector<std::string> components;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) components.emplace_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return components;
}

}  // namespace

DosDrives DosDrives::FromEnvironment(const Environment& environment, const std::string& programDir,
                                     const std::string& home) {
    DosDrives drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string upper = std::string("RHYME_DRIVE_") + letter;
        std::string lower = std::string("RHYME_DRIVE_") + static_cast<char>(letter - 'A' + 'a');
        const char* value = environment(upper.c_str());
        // The lower-case variable counts only when the upper-case one is unset; an empty
        // upper-case one is still set.
        if (!value) value = environment(lower.c_str());
        if (value) {
            if (*value) drives.Assign(letter, value);
        } else if (letter == 'A' && !programDir.empty()) {
            drives.Assign(letter, programDir);
        } else if (letter == 'C' && !home.empty()) {
            drives.Assign(letter, home);
        }
    }
    return drives;
}

void DosDrives::Assign(char letter, const std::string& hostDirectory) {
    int index = DriveIndex(letter);
    // Assigning a letter again also puts that drive's current directory back at its root.
    if (index >= 0) drives_[static_cast<std::size_t>(index)] = Drive{Canonical(hostDirectory), {}};
}

bool DosDrives::HasDrive(char letter) const {
    int index = DriveIndex(letter);
    return index >= 0 && drives_[static_cast<std::size_t>(index)].has_value();
}

void DosDrives::StartIn(const std::string& hostDirectory) {
    std::string here = Canonical(hostDirectory);
    current_ = -1;
    std::size_t longest = 0;
    for (int index = 0; index < 26; ++index) {
        auto& drive = drives_[static_cast<std::size_t>(index)];
        if (!drive) continue;
        const std::string& root = drive->root;
        // The root must end at a component boundary: "/home/al" holds "/home/al/docs" but not
        // "/home/alice". A root that ends in "/" brings its own boundary.
        bool holds = here == root || (here.size() > root.size() && here.compare(0, root.size(), root) == 0 &&
                                      (root.back() == '/' || here[root.size()] == '/'));
        // The comparison is strict, so of two drives with the same root the lower letter wins.
        if (holds && (current_ < 0 || root.size() > longest)) {
            current_ = index;
            longest = root.size();
        }
    }
    if (current_ >= 0) {
        auto& drive = drives_[static_cast<std::size_t>(current_)];
        // With the root "/home/al", "/home/al/docs" leaves "/docs", stored as the one component
        // "docs".
        drive->current = SplitHostPath(std::string_view(here).substr(drive->root.size()));
    }
}

std::string DosDrives::CurrentDirectory() const {
    if (current_ < 0) return "";
    std::string text{static_cast<char>('A' + current_), ':', '\\'};
    const auto& components = drives_[static_cast<std::size_t>(current_)]->current;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) text += '\\';
        text += components[i];
    }
    return text;
}

std::string DosDrives::CurrentHostDirectory() const {
    if (current_ < 0) return "";
    const auto& drive = *drives_[static_cast<std::size_t>(current_)];
    return Join(drive.root, drive.current);
}

bool DosDrives::ChangeDirectory(std::string_view path) {
    auto resolved = Resolve(path);
    if (!resolved) return false;
    std::string hostPath = HostPathOf(*resolved);
    struct stat info {};
    // On a directory, X_OK asks for the right to enter it.
    if (stat(hostPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || access(hostPath.c_str(), X_OK) != 0)
        return false;
    drives_[static_cast<std::size_t>(resolved->drive)]->current = std::move(resolved->components);
    if (path.size() >= 2 && path[1] == ':') current_ = resolved->drive;
    return true;
}

bool DosDrives::MakeDirectory(std::string_view path) const {
    auto hostPath = HostPath(path);
    return hostPath && mkdir(hostPath->c_str(), 0777) == 0;
}

std::optional<std::string> DosDrives::HostPath(std::string_view path) const {
    auto resolved = Resolve(path);
    if (!resolved) return std::nullopt;
    return HostPathOf(*resolved);
}

// Works on a copy of the drive's current directory, so a failed path changes nothing. With C in
// \RHYME, "C:..\DIST" starts as "RHYME", drops it at ".." and ends as "DIST"; "C:\DIST" clears the
// list first and ends the same.
std::optional<DosDrives::Resolved> DosDrives::Resolve(std::string_view path) const {
    int drive = current_;
    if (path.size() >= 2 && path[1] == ':') {
        // A character that is no letter gives -1 and is turned down below.
        drive = DriveIndex(path[0]);
        path.remove_prefix(2);
    }
    if (drive < 0 || !drives_[static_cast<std::size_t>(drive)]) return std::nullopt;
    const Drive& on = *drives_[static_cast<std::size_t>(drive)];
    Resolved resolved{drive, on.current};
    if (!path.empty() && path.front() == '\\') {
        resolved.components.clear();
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        std::size_t backslash = path.find('\\');
        std::string part(path.substr(0, backslash));
        path.remove_prefix(backslash == std::string_view::npos ? path.size() : backslash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (resolved.components.empty()) return std::nullopt;
            resolved.components.pop_back();
            continue;
        }
        // A slash inside a component could hide ".." from the root check above, and a NUL would
        // cut the host path short.
        if (part.find('/') != std::string::npos || part.find('\0') != std::string::npos) return std::nullopt;
        // The lookup needs the directories resolved so far, so components must be taken in order.
        // Below a directory that does not exist nothing can be listed, and names stay as typed.
        resolved.components.push_back(ExistingSpelling(Join(on.root, resolved.components), part));
    }
    return resolved;
}

// The drive must exist, which Resolve has checked for each result it returns.
std::string DosDrives::HostPathOf(const Resolved& resolved) const {
    return Join(drives_[static_cast<std::size_t>(resolved.drive)]->root, resolved.components);
}

}  // namespace host
