// Reading and writing the editors' text files, with the ".BAK" backup of
// the file a save replaces. A failed save never loses the file's former
// content: it stays in the file or, after the backup, in its ".BAK".
#pragma once

#include <cstddef>
#include <string>

#include "gap_buffer.h"

enum class ReadStatus { Read, CannotOpen, TooLarge, ReadError };

// Reads a whole file of at most limit bytes into content. Only regular
// files are read; anything else is a read error.
ReadStatus ReadTextFile(const std::string& path, std::size_t limit, std::string& content);

enum class WriteStatus { Written, CreateError, WriteError };

// Writes text to path. With backup, a file already there is first renamed
// to its backup name (replacing an older backup); failures of that step do
// not stop the save. The new file keeps the old one's permissions.
WriteStatus WriteTextFile(const std::string& path, const GapBuffer& text, bool backup);

// The directory and base name of path with the extension ".BAK".
std::string BackupName(const std::string& path);

// name as an absolute, normalised path; empty stays empty.
std::string FullPath(const std::string& name);
