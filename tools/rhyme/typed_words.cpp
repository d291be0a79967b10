/*
 * Hands out words one at a time from a vector or a stream; in_ tells which, being null for the
 * vector. A failed read ends the words just as the end of the stream does, and only readError_
 * tells the two apart.
 */
#include "typed_words.h"

#include <cerrno>
#include <string_view>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

}  // namespace

TypedWords::TypedWords(std::vector<std::string> words) : words_(std::move(words)) {}

TypedWords::TypedWords(std::FILE* in) : in_(in) {}

bool TypedWords::Next(std::string& word) {
    if (!in_) {
        if (next_ == words_.size()) return false;
        word = words_[next_++];
        return true;
    }
    for (std::string line; ReadLine(line);) {
        const std::size_t first = line.find_first_not_of(kBlanks);
        if (first == std::string::npos) continue;
        // Blanks inside the line stay: "  ice cream " gives "ice cream".
        word = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
        return true;
    }
    return false;
}

bool TypedWords::ReadLine(std::string& line) {
    line.clear();
    // Cleared so that an older failure's value is not reported as this stream's; EIO stands in
    // when the failed read sets none.
    errno = 0;
    int c = 0;
    while ((c = std::getc(in_)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c != EOF) return true;
    if (std::ferror(in_)) {
        readError_ = errno ? errno : EIO;
        return false;
    }
    return !line.empty();  // the last line, without its line end
}
