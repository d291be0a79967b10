/*
 * Writes small input files for the tests and, except for the word lists, returns the path to hand
 * to the compiler or reader. The folder must already exist. File names are fixed for the
 * dictionary and the frequencies, so a second call in the same folder replaces the first file.
 */
#include "fixture_inputs.h"

#include <fstream>

namespace rhymedata::testing {

std::filesystem::path WriteDictionary(const std::filesystem::path& dir,
                                      const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto file = dir / "index.js";
    std::ofstream out(file);
    out << "/** @type {{ [word: string]: string }} */\nexport const dictionary = {\n";
    // Words and phones go in unescaped, so they must not hold quotes or backslashes. The last
    // entry has no comma.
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

std::filesystem::path WriteFrequencies(const std::filesystem::path& dir,
                                       const std::vector<std::pair<std::string, unsigned>>& counts) {
    const auto file = dir / "frequencies.json";
    std::ofstream out(file);
    out << "[\n";
    for (std::size_t i = 0; i < counts.size(); ++i)
        out << "  {\"word\": \"" << counts[i].first << "\", \"count\": " << counts[i].second << "}"
            << (i + 1 < counts.size() ? "," : "") << "\n";
    out << "]\n";
    return file;
}

std::filesystem::path WriteText(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
    const auto file = dir / name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
}

}  // namespace rhymedata::testing
