// Which final syllables the pronouncing dictionary stresses by quirk. It
// often gives a light last syllable a secondary stress ("reality" ends in
// "T IY2", "tomorrow" in "R OW2", "staggering" in "IH2 NG") where most words
// that end the same way leave it unstressed ("happy" ends in "P IY0"). Such
// a word rhymes, to the ear, from its primary stress. Real secondary
// stresses, which most words ending the same way share ("-ate", "-ize",
// "-fy": "sequestrate" ends in "EY2 T"), stay.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "pronouncing_dictionary.h"

namespace rhymedata {

class LightSyllables {
public:
    // Counts, over every pronunciation with a primary stress before its last
    // vowel, how often each final rime (last vowel and the consonants after
    // it) is unstressed and how often it has a secondary stress.
    explicit LightSyllables(const PronouncingDictionary& dictionary);

    // True when the pronunciation's last vowel has a secondary stress, a
    // primary stress comes before it, and most words ending in the same rime
    // leave it unstressed.
    bool FinalIsLight(std::string_view phones) const;

    // The final rime of a pronunciation without stress marks ("IH NG"), and
    // its last vowel's stress ('0', '1', '2'; ' ' without vowel or when no
    // primary stress comes before it).
    static std::string FinalRime(std::string_view phones, char& stress);

private:
    struct Counts {
        std::size_t unstressed = 0;
        std::size_t secondary = 0;
    };
    std::map<std::string, Counts, std::less<>> rimes_;
};

}  // namespace rhymedata
