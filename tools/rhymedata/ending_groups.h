// Lays out one rhyme list as the reader shows it and the file stores it: the
// words are grouped by spelled ending, each group led by the definition of
// its ending, every word of the group storing only its own beginning. The
// endings are chosen so that the list takes the fewest codes; groups follow
// one another in the order of their endings read backwards (so that "-ate",
// "-cate", "-late" stand together), alphabetical within a group, and the
// words that share no ending worth defining come last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rhyme_data_writer.h"

namespace rhymedata {

inline constexpr std::size_t kLongestEnding = 10;  // the reader keeps ten characters of an ending

RhymeList GroupByEnding(const std::vector<std::string>& words);

// Codes the list takes in the file: characters, capital marks and each
// entry's end mark.
std::size_t CodeCount(const RhymeList& list);

// Codes the characters of a text take: one each, and a capital mark.
std::size_t TextCodes(std::string_view text);

// Alphabetical regardless of case, capitals first between equals.
bool Alphabetical(const std::string& a, const std::string& b);

}  // namespace rhymedata
