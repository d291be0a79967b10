// The code sequences of index entries and rhyme list entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rhyme_data_writer.h"

namespace rhymedata {

// Three codes of list number, one code a letter, code 0. The word must be
// lower-case letters (hyphens and apostrophes are encoded too, for odd test
// data, though no search can find such a word).
std::vector<uint8_t> IndexEntryCodes(std::string_view word, uint16_t list);

// Why no lookup could find this index word, or empty when one can.
std::string UnfindableReason(std::string_view word);

// The codes of one list entry: an ending definition is code 3, its characters,
// code 1; a word its characters and code 1; a word with the ending its own
// beginning and code 2. A capital letter is code 0 and the letter, hyphen 4,
// apostrophe 5, a space 3. Returns false, with the reason, for a character
// that has no code.
[[nodiscard]] bool ListEntryCodes(const ListEntry& entry, std::vector<uint8_t>& codes, std::string& error);

}  // namespace rhymedata
