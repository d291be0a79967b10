// Pronunciations the dictionary gives for casual speech, in which a stop
// falls out of the consonants that end a word: "last" L AE1 S beside
// L AE1 S T, "friends" F R EH1 N Z beside F R EH1 N D Z, "resists"
// R IH0 Z IH1 S beside R IH0 Z IH1 S T S. Rhymed by such a form, the word
// would stand in a list the ear does not give it, and, being common, open it:
// "last" on the first line of "class", "most" of "dose", "friends" of "tens".
// Consonants that are simply silent ("coups" K UW1 beside K UW1 Z, "clothes"
// K L OW1 Z beside K L OW1 DH Z) are not a stop falling out, and stay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rhymedata {

// Whether casual is full up to and including its last vowel, and then keeps
// some of full's final consonants, in order, leaving out at least one stop.
bool IsCasualFormOf(std::string_view casual, std::string_view full);

// Takes out of pronunciations each that is a casual form of another of them;
// returns how many it took out.
std::size_t DropCasualForms(std::vector<std::string>& pronunciations);

}  // namespace rhymedata
