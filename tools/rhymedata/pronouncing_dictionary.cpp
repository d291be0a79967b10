/*
 * Turns the dictionary module's text into a map from spelling to ordered pronunciations.
 * ReadPronouncingDictionary hands each line to ParsePronouncingLine, skips those it rejects, and
 * collects the rest by spelling and variant number before filling the caller's dictionary. The
 * parser works on views into the line and copies only the final spelling and phones, so the line
 * must outlive the call but not the result.
 */
#include "pronouncing_dictionary.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace rhymedata {
namespace {

// Carriage returns count as blanks, so files with CRLF line ends parse alike. The result is a view
// into the argument.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads a double-quoted string starting at text[pos]; pos moves past it.
[[nodiscard]] bool ReadQuoted(std::string_view text, std::size_t& pos, std::string_view& value) {
    // Escapes are not interpreted: the next quote closes the string. On failure pos and value stay
    // as they were.
    if (pos >= text.size() || text[pos] != '"') return false;
    const auto close = text.find('"', pos + 1);
    if (close == std::string_view::npos) return false;
    value = text.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    return true;
}

}  // namespace

const std::vector<std::string>* PronouncingDictionary::Find(std::string_view spelling) const {
    const auto it = pronunciations.find(std::string(spelling));
    return it == pronunciations.end() ? nullptr : &it->second;
}

bool ParsePronouncingLine(std::string_view line, std::string& spelling, int& variant, std::string& phones) {
    line = Trim(line);
    std::size_t pos = 0;
    std::string_view key;
    std::string_view value;
    if (!ReadQuoted(line, pos, key)) return false;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == ':')) ++pos;
    if (!ReadQuoted(line, pos, value)) return false;

    variant = 1;
    // The shortest key with a number has four characters, as in "a(2)".
    if (key.size() > 3 && key.back() == ')') {
        const auto open = key.rfind('(');
        if (open != std::string_view::npos && open > 0) {
            int number = 0;
            // Starts false for empty parentheses. For "word(2)" the loop sees only the "2", giving
            // variant 2 and the key "word"; "word(x)" keeps its parentheses and variant 1. The
            // limit on number holds it to five digits, so it cannot overflow.
            bool digits = open + 1 < key.size() - 1;
            for (std::size_t i = open + 1; i + 1 < key.size(); ++i) {
                if (key[i] < '0' || key[i] > '9' || number > 9999)
                    digits = false;
                else
                    number = number * 10 + (key[i] - '0');
            }
            if (digits) {
                variant = number;
                key = key.substr(0, open);
            }
        }
    }
    if (key.empty()) return false;

    // The note is cut before trimming, so the blank in front of "#" goes too; a value that is only
    // a note gives no entry.
    const auto note = value.find('#');
    if (note != std::string_view::npos) value = value.substr(0, note);
    value = Trim(value);
    if (value.empty()) return false;

    // Phones separated by single spaces, whatever the spacing in the file.
    spelling.assign(key);
    phones.clear();
    std::size_t at = 0;
    while (at < value.size()) {
        const auto start = value.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        const auto end = std::min(value.find_first_of(" \t", start), value.size());
        if (!phones.empty()) phones += ' ';
        phones.append(value.substr(start, end - start));
        at = end;
    }
    return true;
}

bool ReadPronouncingDictionary(const std::filesystem::path& file, PronouncingDictionary& dictionary,
                               std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    // Alternatives are numbered; keep them in that order whatever the line order.
    std::unordered_map<std::string, std::map<int, std::string>> numbered;
    std::string line, spelling, phones;
    int variant = 0;
    while (std::getline(in, line)) {
        // With emplace the first line wins when a spelling and number come twice. A key without a
        // number counts as 1.
        if (ParsePronouncingLine(line, spelling, variant, phones)) numbered[spelling].emplace(variant, phones);
    }
    // The loop ends at the end of the file as well as on a read error; only bad() tells them
    // apart.
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    if (numbered.empty()) {
        error = file.string() + " holds no pronunciations";
        return false;
    }
    // Cleared only now, so the failures above leave the caller's dictionary untouched.
    dictionary.pronunciations.clear();
    dictionary.pronunciations.reserve(numbered.size());
    for (auto& [word, variants] : numbered) {
        auto& list = dictionary.pronunciations[word];
        for (auto& [number, text] : variants) list.push_back(std::move(text));
    }
    return true;
}

}  // namespace rhymedata
