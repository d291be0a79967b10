// The dictionary reads some words also as abbreviations, letter by letter:
// "us" as "U.S." Y UW2 EH1 S beside AH1 S, "am" as "A.M." EY1 EH1 M, "id" as
// "I.D.", "cod" as "C.O.D.". Rhymed by such a reading, "us" would open the
// list of "yes" and "am" stand beside "them". A reading is letter by letter
// when it is, stress aside, the names of the word's letters one after the
// other, each as the dictionary says the letter on its own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pronouncing_dictionary.h"

namespace rhymedata {

class LetterNames {
public:
    explicit LetterNames(const PronouncingDictionary& dictionary);

    // Whether phones spell spelling (two letters or more, a to z) out.
    [[nodiscard]] bool SpellsOut(std::string_view spelling, std::string_view phones) const;

    // Takes out of pronunciations those that spell the word out, unless
    // nothing else would be left; returns how many it took out.
    std::size_t DropSpelledOut(std::string_view spelling, std::vector<std::string>& pronunciations) const;

private:
    // Per letter, its names as phones without stress.
    std::array<std::vector<std::vector<std::string>>, 26> names_;
};

}  // namespace rhymedata
