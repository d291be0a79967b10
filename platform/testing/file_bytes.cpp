/*
 * Copies a whole file unchanged into a string through a stream buffer.
 */
#include "file_bytes.h"

#include <fstream>
#include <sstream>

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
