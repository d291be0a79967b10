/*
 * Matches a file name by walking pattern and name side by side. WildcardMatch tries the whole
 * pattern first and then, for a name without a dot, the pattern without its final .*.
 */
#include "wildcard.h"

#include <cctype>

#include "text.h"

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

namespace {

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Matches with backtracking to the last "*" only, which is enough for
// these patterns and never takes more than pattern × name steps.
bool Match(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += DecodeChar(name, n).len;  // one character, however many bytes
        } else if (p < pattern.size() && pattern[p] != '*' && SameLetter(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // The latest star takes one more character and matching starts again behind it. With
            // *.Rhy on a.b.rhy, the dot after a matches but b does not, so the star grows to a.b.
            p = star + 1;
            resume += DecodeChar(name, resume).len;
            n = resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (Match(pattern, name)) return true;
    // p?em.* finds poem this way, as p?em.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
        return Match(pattern.substr(0, pattern.size() - 2), name);
    return false;
}
