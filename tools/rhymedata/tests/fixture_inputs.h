// Small inputs in the real formats, written to a fresh folder for each test:
// a pronouncing dictionary module and a folder of SCOWL lists.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rhymedata::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes index.js with one `"word": "PHONES",` line per entry (the word may
// carry "(2)" for an alternative).
std::filesystem::path WriteDictionary(const std::filesystem::path& dir,
                                      const std::vector<std::pair<std::string, std::string>>& entries);

// Writes the list file dir/name with one word a line.
void WriteList(const std::filesystem::path& dir, const std::string& name, const std::vector<std::string>& words);

}  // namespace rhymedata::testing
