/*
 * Judges whether a final syllable with secondary stress is light by how the dictionary treats the
 * same ending elsewhere. The constructor counts, for each final rime after a primary stress, how
 * often it is unstressed and how often secondary; FinalIsLight compares the two.
 */
#include "light_syllables.h"

#include "rhyme_key.h"

namespace rhymedata {

std::string LightSyllables::FinalRime(std::string_view phones, char& stress) {
    stress = ' ';
    const auto parts = SplitPhones(phones);
    std::size_t last = parts.size();
    bool primaryBefore = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (StressOf(parts[i]) == ' ') continue;
        // Looks at the previous vowel only when another follows, so a primary stress on the last
        // vowel itself does not count.
        if (last != parts.size() && StressOf(parts[last]) == '1') primaryBefore = true;
        last = i;
    }
    if (last == parts.size() || !primaryBefore) return {};
    stress = StressOf(parts[last]);
    return JoinUnstressed(parts, last);
}

LightSyllables::LightSyllables(const PronouncingDictionary& dictionary) {
    for (const auto& [word, pronunciations] : dictionary.pronunciations) {
        for (const std::string& phones : pronunciations) {
            char stress = ' ';
            const std::string rime = FinalRime(phones, stress);
            if (stress == '0')
                ++rimes_[rime].unstressed;
            else if (stress == '2')
                ++rimes_[rime].secondary;
        }
    }
}

bool LightSyllables::FinalIsLight(std::string_view phones) const {
    char stress = ' ';
    const std::string rime = FinalRime(phones, stress);
    if (stress != '2') return false;
    const auto it = rimes_.find(rime);
    // A tie is not light: 5 unstressed against 5 secondary gives false, 6 against 5 true.
    return it != rimes_.end() && it->second.unstressed > it->second.secondary;
}

}  // namespace rhymedata
