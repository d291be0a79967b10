#include "junk_words.h"

#include <regex>

namespace rhymedata {

JunkRule JunkRuleFor(const VocabularyWord& word, uint64_t count) {
    // Vowels drawn out or breathed on, hums and hesitations: no word of the
    // language is spelled like these.
    static const std::regex kSounds("a+hh+|aa+h+|o+hh+|oo+h+|u+h+|e+hh+|u+m+|hm+|m+|erm?|s+h+|z+", std::regex::icase);
    if (std::regex_match(word.spelling, kSounds)) return JunkRule::Interjection;
    if (IsName(word) && count > 0 && count < kWellKnownNameCount) return JunkRule::LittleKnownName;
    return JunkRule::None;
}

}  // namespace rhymedata
