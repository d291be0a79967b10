// Writes the rhyme command's lists, one word a line: an empty line before
// every list that follows another, and at most a given number of words of
// each list.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

class ListPrinter {
public:
    ListPrinter(std::FILE* out, std::size_t limit) : out_(out), limit_(limit) {}

    // The words printed next make a new list. A list that gets no word
    // leaves no trace, not even its empty line.
    void StartList() { printedInList_ = 0; }
    // Prints the word unless the list has its limit's words already. False
    // once it has them: the rest of the list need not be read.
    bool Print(std::string_view word);

private:
    std::FILE* out_;
    std::size_t limit_;
    std::size_t printedInList_ = 0;
    bool printedAny_ = false;
};
