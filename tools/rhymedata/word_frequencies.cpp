/*
 * Loads a JSON array of words and counts into a table keyed by lower-case spelling, and looks
 * words up in it. Reading and lookup both fold their keys with LowerCase, so a query in any ASCII
 * case finds its entry. A failed read returns false and puts the reason in error.
 */
#include "word_frequencies.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "word_lists.h"

namespace rhymedata {

uint64_t WordFrequencies::Count(std::string_view spelling) const {
    const auto it = counts.find(LowerCase(spelling));
    return it == counts.end() ? 0 : it->second;
}

bool ReadWordFrequencies(const std::filesystem::path& file, WordFrequencies& frequencies, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    const nlohmann::json entries = nlohmann::json::parse(in, nullptr, false);
    if (entries.is_discarded() || !entries.is_array()) {
        error = file.string() + " is not a JSON array";
        return false;
    }
    // Cleared only once the file has parsed, so a failure above leaves the caller's old data; a
    // bad entry below leaves a partial table.
    frequencies = {};
    for (const nlohmann::json& entry : entries) {
        const bool valid = entry.is_object() && entry.contains("word") && entry["word"].is_string() &&
                           entry.contains("count") && entry["count"].is_number_unsigned();
        if (!valid) {
            error = file.string() + " holds an entry without a word and its count: " + entry.dump();
            return false;
        }
        const auto n = entry["count"].get<uint64_t>();
        // The list spells each word once; a repeat in another case adds up.
        frequencies.counts[LowerCase(entry["word"].get<std::string>())] += n;
        frequencies.total += n;
    }
    if (frequencies.counts.empty()) {
        error = file.string() + " holds no words";
        return false;
    }
    return true;
}

}  // namespace rhymedata
