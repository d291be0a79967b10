/*
 * Works out the permission bits of installed files and puts text in place through a temporary file
 * that is renamed over the target.
 */
#include "installed_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "write_all.h"

namespace install {

mode_t InstalledMode(mode_t wanted) {
    // The mask can only be read by setting it, so the second call puts it back.
    mode_t mask = umask(0);
    umask(mask);
    return (wanted & 0777 & ~mask) | S_IRUSR | S_IWUSR;
}

bool ReplaceWithText(const std::string& path, std::string_view text, mode_t mode) {
    std::size_t slash = path.rfind('/');
    std::string temporary =
        slash == std::string::npos ? "." + path : path.substr(0, slash + 1) + "." + path.substr(slash + 1);
    temporary += ".XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file with mode 0600, so the wanted mode is set before the rename makes
    // it visible under its final name.
    bool ok = host::WriteAll(fd, text) && fchmod(fd, mode) == 0;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace install
