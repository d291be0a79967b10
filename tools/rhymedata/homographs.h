// The sense of a word with several rhymes that its index entry leads to:
// the rhyme a verse writer most likely wants. Left to itself, that is the
// list with the most common words (SCOWL levels 10 and 20), then the one
// whose words are used most, then the dictionary's first pronunciation. A
// checked-in table (data/homographs.txt) settles the well-known pairs where
// the poet's sense is not the strongest list: "tears" leads to the list of
// "fears", not of "cares".
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace rhymedata {

// Lower-case word -> a word of the list its entry is to lead to.
using HomographTable = std::map<std::string, std::string>;

// Lines "word rhyme-word"; "#" begins a comment; blank lines are skipped.
[[nodiscard]] bool ReadHomographTable(const std::filesystem::path& file, HomographTable& table, std::string& error);

}  // namespace rhymedata
