// The sounds each word of the lexicon is known by, for Sounds.dat and for
// the near rhymes the compiler adds to the lists: the reading of its main
// list (the sense its index entry leads to), with the stress the rules
// settled.
#pragma once

#include <cstdint>
#include <vector>

#include "lexicon.h"
#include "phones.h"
#include "rhyme_lists.h"
#include "sounds_writer.h"

namespace rhymedata {

// The main reading's sounds of lexicon word w: the reading whose key is its
// main list's, else its first; where only the rhyme is known, the key's
// sounds with its first vowel stressed. rhymeOnly tells which.
sounds::Sounds MainSounds(const Lexicon& lexicon, const RhymeLists& lists, std::size_t w, bool& rhymeOnly);

// Each lexicon word's commonness rank: 0 for the most common (MoreCommon).
std::vector<uint32_t> CommonnessRanks(const Lexicon& lexicon);

// The words of Sounds.dat.
std::vector<SoundsWord> SoundsOfLexicon(const Lexicon& lexicon, const RhymeLists& lists,
                                        const std::vector<uint32_t>& ranks);

}  // namespace rhymedata
