// Reading and writing the editors' text files, with the ".BAK" backup of
// the file a save replaces. A failed save never loses the file's former
// content, nor its former backup.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gap_buffer.h"

enum class ReadStatus { Read, CannotOpen, TooLarge, ReadError };

// Reads a whole file of at most limit bytes into content. Only regular
// files are read; anything else is a read error.
[[nodiscard]] ReadStatus ReadTextFile(const std::string& path, std::size_t limit, std::string& content);

enum class WriteStatus { Written, CreateError, WriteError };

// Writes text, then ending (the line end a file of it needs after its last
// line, or nothing), to path. A symbolic link there is followed: the file it
// leads to is written and the link stays. The text goes to a new file
// beside it that takes the old one's place only once it is written whole,
// keeping the old one's permissions and owner; a file that did not exist
// gets those the umask gives. With backup, the file replaced stays beside
// it under its backup name (replacing an older backup); failures of that
// step do not stop the save. A file whose owner cannot be kept, or that
// has other names (hard links), is written over where it stands, after the
// room the text needs was claimed, and its backup is a copy; so is any
// file in a directory that takes no new names, which keeps no backup. New
// files that a process killed while saving left beside it are removed.
[[nodiscard]] WriteStatus WriteTextFile(const std::string& path, const GapBuffer& text, std::string_view ending,
                                        bool backup);

// Writes text, then ending, to path as a new file of the given permissions
// (less the umask), never over anything standing there, a link included.
// False, with nothing left behind, when it cannot be made (errno EEXIST: the
// name is taken) or written whole.
[[nodiscard]] bool WriteNewTextFile(const std::string& path, const GapBuffer& text, std::string_view ending,
                                    mode_t mode);

// The directory and base name of path with the extension ".BAK".
std::string BackupName(const std::string& path);

// name as an absolute, normalised path, a relative one taken from the
// current directory (host::CurrentDirectory); nothing for a relative name
// when no current directory is known. Empty stays empty.
std::optional<std::string> FullPath(const std::string& name);
