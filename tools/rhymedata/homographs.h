// The sense of a word with several rhymes that its index entry leads to:
// the rhyme a verse writer most likely wants. Left to itself, that is the
// dictionary's main reading, its first ("gets" with "lets", not with "its";
// "when" with "then"); the word stands in the lists of its other readings as
// a weak member, after their common words. A checked-in table
// (data/homographs.txt) settles the well-known words whose first reading is
// not the poet's sense: "tears" leads to the list of "fears", not of
// "cares".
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
