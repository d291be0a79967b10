// The British, Canadian and Australian spellings of American words: "colour"
// is "color", "centre" "center", "realise" "realize", "travelled"
// "traveled". Such a spelling is said as its American twin, which the
// pronouncing dictionary often lacks it for, and is as common for its
// writers as the twin is for Americans.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "pronouncing_dictionary.h"
#include "word_lists.h"

namespace rhymedata {

// The American spelling of a regional one, found by the spelling differences
// between the countries (-our/-or, -re/-er, -ise/-ize, -yse/-yze, -ogue/-og,
// doubled and single consonants, -ence/-ense, and a few more), one or two of
// them in a word; "" when none gives one of the american spellings.
std::string AmericanTwin(std::string_view spelling, const std::set<std::string, std::less<>>& american);

// Sets the twin of every regional word of the vocabulary: an American word
// of the vocabulary that the dictionary pronounces. Returns how many got one.
std::size_t FindAmericanTwins(Vocabulary& vocabulary, const PronouncingDictionary& dictionary);

}  // namespace rhymedata
