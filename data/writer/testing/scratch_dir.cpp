/*
 * Makes a uniquely named temporary folder and deletes it, contents included, on destruction.
 */
#include "scratch_dir.h"

#include <stdlib.h>

#include <stdexcept>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "rhyme-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}
