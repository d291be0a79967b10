#include "saved_cwd.h"

#include <unistd.h>

SavedCwd::SavedCwd() : saved_(std::filesystem::current_path()) {}

SavedCwd::SavedCwd(const std::filesystem::path& dir) : SavedCwd() { std::filesystem::current_path(dir); }

SavedCwd::~SavedCwd() {
    // A destructor must not throw: a directory that is gone stays gone.
    (void)::chdir(saved_.c_str());
}
