// Looks words up in written rhyme data through the real engine, the way the
// Rhyme window does, to measure what users will find.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "rhyme_engine.h"

namespace rhymedata {

enum class Lookup {
    NotFound,    // the index has no list for the word
    OtherList,   // a list was found, but the word is not in it (a plural retry, a cut-off word)
    OwnList,     // the word's list holds the word itself
    DataFailed,  // a data file could not be read
};

class EngineCheck {
public:
    // False when AlphaTab.dat cannot be read from dir.
    [[nodiscard]] bool Open(const std::filesystem::path& dir);

    // Looks word up; for a found list, reads it until the word itself comes.
    Lookup Find(std::string_view word);

    // Looks word up and reads its whole list; false unless the lookup found one.
    [[nodiscard]] bool ReadList(std::string_view word, std::vector<std::string>& words);

private:
    RhymeEngine engine_;
};

}  // namespace rhymedata
