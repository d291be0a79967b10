#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace install {

// The permission bits of a file the installer makes: `wanted` (within 0777)
// less the user's umask, with read and write kept for the owner so that a
// later installation can replace it.
mode_t InstalledMode(mode_t wanted);

// Makes `path` hold `text` with the given mode, whole or not at all: the text
// is written under a temporary name beside it (host::FileBeside), which then
// replaces `path`. On failure the temporary file is removed and what stood at
// `path` before is left as it was.
[[nodiscard]] bool ReplaceWithText(const std::string& path, std::string_view text, mode_t mode);

}  // namespace install
