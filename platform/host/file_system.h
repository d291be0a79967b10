#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What the file dialogs need of the host's file system, behind small
// functions so that they can be tried on temporary directories.

struct DirEntry {
    std::string name;
    bool isDirectory = false;  // after following a symbolic link
    uint64_t size = 0;
    int64_t modified = 0;  // seconds since the epoch
};

// The entries of a directory, without "." and "..", in no particular order.
// False when the directory cannot be read; reason (when given) says why,
// as the system words it.
[[nodiscard]] bool ListDirectory(const std::string& directory, std::vector<DirEntry>& entries,
                                 std::string* reason = nullptr);

// What a path names, following symbolic links; nothing when it names
// nothing.
std::optional<DirEntry> StatPath(const std::string& path);
bool IsDirectory(const std::string& path);

// The process's current directory. Where the system cannot tell it (the
// directory was removed, or its path is longer than the system takes), the
// last one known: told by the system before, or entered by ChangeDirectory.
// Empty when none is known, so that a relative name is never taken to lie
// in a directory the user did not choose. The program changes directory
// only through ChangeDirectory.
std::string CurrentDirectory();
// Takes the current directory as the system tells it now as the last one
// known, at start-up; none is known when the system cannot tell it.
void RememberCurrentDirectory();
// Makes path the process's current directory. On failure nothing changes
// and reason (when given) says why, as the system words it.
[[nodiscard]] bool ChangeDirectory(const std::string& path, std::string* reason = nullptr);

// Paths as text, without asking the file system. JoinPath keeps an absolute
// name as it is; NormalizePath folds repeated and trailing slashes, "." and
// ".." (".." at the root stays at the root); ParentPath of "/" is "/".
bool IsAbsolutePath(const std::string& path);
std::string JoinPath(const std::string& directory, const std::string& name);
std::string NormalizePath(const std::string& path);
std::string ParentPath(const std::string& path);
std::string LastComponent(const std::string& path);

}  // namespace host
