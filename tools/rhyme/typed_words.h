// The words the rhyme command looks up, one at a time: those its command
// line names or, when it names none, the lines of standard input, each
// taken as it comes, as a filter does.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class TypedWords {
public:
    explicit TypedWords(std::vector<std::string> words);
    // The lines of in, without the blanks around them; blank lines are
    // passed over.
    explicit TypedWords(std::FILE* in);

    // The next word; false at the end or when in could not be read.
    [[nodiscard]] bool Next(std::string& word);
    // The error (errno) that ended the reading of in, 0 when none did.
    int ReadError() const { return readError_; }

private:
    // One line of in, without its line end; false at the end of in or on
    // a read error.
    bool ReadLine(std::string& line);

    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::FILE* in_ = nullptr;
    int readError_ = 0;
};
