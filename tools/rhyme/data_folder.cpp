/*
 * Takes the folder from the environment or else probes folders placed relative to the running
 * executable, whose path comes from /proc/self/exe, for the table file, matching its name in any
 * case.
 */
#include "data_folder.h"

#include <strings.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HoldsSectionTable(const fs::path& folder) {
    std::error_code ec;
    // A folder that is missing or unreadable sets ec and counts as one without the table, so the
    // caller tries the next.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (::strcasecmp(it->path().filename().c_str(), "AlphaTab.dat") == 0) return true;
    return false;
}

}  // namespace

std::string DefaultDataFolder() {
    if (const char* fromEnvironment = std::getenv("RHYME_DATA"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path here = program.parent_path();
    const fs::path installed = (here / RHYME_INSTALLED_DATA_DIR).lexically_normal();
    for (const fs::path& folder : {here / "data", here, installed, (here / RHYME_BUILD_DATA_DIR).lexically_normal()})
        if (HoldsSectionTable(folder)) return folder.string();
    return installed.string();
}
