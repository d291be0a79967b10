// Reading back what a test wrote.
#pragma once

#include <filesystem>
#include <string>

// Every byte of the file at path; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
