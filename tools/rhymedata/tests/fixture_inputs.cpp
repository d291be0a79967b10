#include "fixture_inputs.h"

#include <fstream>
#include <iterator>

namespace rhymedata::testing {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path WriteDictionary(const std::filesystem::path& dir,
                                      const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto file = dir / "index.js";
    std::ofstream out(file);
    out << "/** @type {{ [word: string]: string }} */\nexport const dictionary = {\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << "  \"" << entries[i].first << "\": \"" << entries[i].second << "\""
            << (i + 1 < entries.size() ? "," : "") << "\n";
    out << "}\n";
    return file;
}

void WriteList(const std::filesystem::path& dir, const std::string& name, const std::vector<std::string>& words) {
    std::ofstream out(dir / name);
    for (const std::string& word : words) out << word << "\n";
}

}  // namespace rhymedata::testing
