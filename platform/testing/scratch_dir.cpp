#include "scratch_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A new directory in base, or an empty path where none can be made there.
fs::path MakeDirectoryIn(const fs::path& base) {
    std::string pattern = (base / "zurerur-test-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

fs::path MakeTemporaryDirectory() {
    fs::path path = MakeDirectoryIn(fs::temp_directory_path());
    if (path.empty()) throw std::runtime_error("mkdtemp failed in " + fs::temp_directory_path().string());
    return path;
}

}  // namespace

ScratchDir::ScratchDir() : path_(MakeTemporaryDirectory()) {}

ScratchDir::ScratchDir(const fs::path& base) : path_(MakeDirectoryIn(base)) {
    if (path_.empty()) path_ = MakeTemporaryDirectory();
}

ScratchDir::~ScratchDir() {
    // Tests make folders read-only to see writes fail; give them back to
    // their owner first, so that everything can be removed.
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}
