// Which unstressed IY inside a word the ear hears as a schwa. The dictionary
// writes the weak vowel before an ending as IY0 in some words and AH0 in
// others that end alike: "dutiful" D UW1 T IY0 F AH0 L beside "beautiful"
// B Y UW1 T AH0 F AH0 L, "pitiful" P IH1 T IH0 F AH0 L. Where most words
// with the same phones after the weak vowel have AH or IH, an IY there is the
// same schwa; where most have IY ("various", "studying": IY0 before a vowel;
// "happiness"), it is a real IY and stays. The whole ending decides, so that
// words ending alike are heard alike. An IY0 with no vowel after it is never
// reduced: "berries" does not rhyme with "Sarah's".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pronouncing_dictionary.h"

namespace rhymedata {

class ReducedVowels {
public:
    // Counts, over every pronunciation, the unstressed AH, IH and IY that
    // have a vowel after them, by the phones after them.
    explicit ReducedVowels(const PronouncingDictionary& dictionary);

    // The rhyme key (RhymeKey) with each IY after its first phone that most
    // words with the same phones after it have as a schwa written as AH;
    // reduced is set when one was.
    std::string Reduce(std::string_view key, bool& reduced) const;

private:
    struct Counts {
        std::size_t schwa = 0;
        std::size_t iy = 0;
    };
    std::map<std::string, Counts, std::less<>> endings_;
};

}  // namespace rhymedata
