// The words a verse writer would never want in a rhyme list, beyond what
// reading the word lists already leaves out (possessives, abbreviations,
// single letters: CleanSpelling; SCOWL's rare spelling variants and its
// abbreviation lists, which are not read at all).
#pragma once

#include <cstdint>

#include "word_lists.h"

namespace rhymedata {

enum class JunkRule {
    None,
    Interjection,     // sounds spelled out: "aah", "ooh", "uhh", "umm", "er", "shh"
    LittleKnownName,  // a name of level 50 or beyond that the subtitles name, but fewer than 10 times
};

// Names at least this often in the subtitles are well known ("Juliet",
// "Osiris", "Zimbabwe"); most below are people's surnames, brands and places
// few have heard of ("Navarro", "Sheetrock", "Mistassini").
inline constexpr uint64_t kWellKnownNameCount = 10;

// count: the word's count in the subtitle frequencies, 0 where the list lacks
// it. The list lacks many well-known names ("Kate", "Julie"): its frequency is
// then unknown, not low, and the name is kept.
JunkRule JunkRuleFor(const VocabularyWord& word, uint64_t count);

}  // namespace rhymedata
