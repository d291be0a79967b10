/*
 * Computes installed file modes and swaps in new text files by way of a temporary sibling.
 */
#include "installed_files.h"

#include <sys/stat.h>

#include "file_beside.h"
#include "write_all.h"

namespace install {

mode_t InstalledMode(mode_t wanted) {
    // The umask can only be read by setting it, so the next call restores it.
    mode_t mask = umask(0);
    umask(mask);
    return (wanted & 0777 & ~mask) | S_IRUSR | S_IWUSR;
}

bool ReplaceWithText(const std::string& path, std::string_view text, mode_t mode) {
    host::RemoveLeftoversBeside(path);
    host::FileBeside file(path, 0600);
    if (!file.Valid()) return false;
    const bool written = host::WriteAll(file.Fd(), text) && fchmod(file.Fd(), mode) == 0;
    // Close runs first, even after a failed write, so a delayed write error keeps the name from
    // being taken.
    return file.Close() && written && file.TakeName();
}

}  // namespace install
