// The order in which a rhyme list shows its words, and the cheapest way to
// store a list in that order.
//
// The Rhyme window shows 21 words at a time; the first screen holds the 21
// most common words of the list, most common first. After it the words
// follow in bands of like commonness (each band spans a factor of four in
// frequency, the rare words in bands of their own after all others), and
// within a band they are grouped by spelled ending as GroupByEnding lays
// them out, so that "-cation", "-lation" stand together.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "commonness.h"
#include "rhyme_data_writer.h"

namespace rhymedata {

inline constexpr std::size_t kFirstScreen = 21;

std::vector<std::string> ReadingOrder(std::vector<std::pair<std::string, Commonness>> words);

// The entries that give exactly these words in this order in the fewest
// codes: which endings to define, and where, is solved exactly.
RhymeList EncodeInOrder(const std::vector<std::string>& words);

}  // namespace rhymedata
