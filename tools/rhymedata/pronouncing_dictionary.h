// Reads the pronouncing dictionary as the npm package ships it: a JavaScript
// module whose object literal holds one entry a line,
//     "word": "PH ON EM ES",     or     "word(2)": "PH ON EM ES # note",
// where "(n)" marks the n-th alternative pronunciation and "#" starts a note.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rhymedata {

struct PronouncingDictionary {
    // Lower-case spelling -> its pronunciations (phones separated by single
    // spaces, stress digits kept), the main one first, then the alternatives
    // in their numbered order.
    std::unordered_map<std::string, std::vector<std::string>> pronunciations;

    const std::vector<std::string>* Find(std::string_view spelling) const;
};

// Parses one line of the module. Returns false for lines that hold no entry
// (the module's header and closing brace).
[[nodiscard]] bool ParsePronouncingLine(std::string_view line, std::string& spelling, int& variant,
                                        std::string& phones);

[[nodiscard]] bool ReadPronouncingDictionary(const std::filesystem::path& file, PronouncingDictionary& dictionary,
                                             std::string& error);

}  // namespace rhymedata
