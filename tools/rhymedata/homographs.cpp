/*
 * Reads the table line by line into a map and stops at the first bad line, with the file and line
 * number in the message.
 */
#include "homographs.h"

#include <fstream>
#include <sstream>

#include "word_lists.h"

namespace rhymedata {

bool ReadHomographTable(const std::filesystem::path& file, HomographTable& table, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    // Cleared only once the file is open: a failed open leaves the old entries, a later error
    // leaves those read so far.
    table.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string word, rhyme, extra;
        if (!(fields >> word)) continue;
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        if (!(fields >> rhyme) || (fields >> extra)) {
            error = where + "expected a word and a word of the list it leads to";
            return false;
        }
        // The key is lower-cased, so "Tears" and "tears" count as the same word.
        if (!table.emplace(LowerCase(word), rhyme).second) {
            error = where + "\"" + word + "\" is given twice";
            return false;
        }
    }
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

}  // namespace rhymedata
