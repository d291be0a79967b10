// Pronunciations the dictionary gives for casual speech, in which a sound
// falls out or is slurred:
// - a stop or TH among the consonants that end a word ("last" L AE1 S beside
//   L AE1 S T, "friends" F R EH1 N Z beside F R EH1 N D Z, "resists"
//   R IH0 Z IH1 S beside R IH0 Z IH1 S T S, "fourths" F AO1 R S beside
//   F AO1 R TH S);
// - the T between N and a vowel ("printer" P R IH1 N ER0 beside
//   P R IH1 N T ER0, "twenty" T W EH1 N IY0);
// - a D before N, with the schwa between them ("didn't" D IH1 N T beside
//   D IH1 D AH0 N T);
// - the final NG of an unstressed "-ing" said N ("going" G OW1 IH0 N beside
//   G OW1 IH0 NG).
// Rhymed by such a form, the word would stand in a list the ear does not give
// it, and, being common, open it: "last" on the first line of "class",
// "most" of "dose", "friends" of "tens", "printer" near the top of "dinner",
// "going" of "Cohen", "didn't" among "print" and "hint".
// Consonants that are simply silent ("coups" K UW1 beside K UW1 Z, "clothes"
// K L OW1 Z beside K L OW1 DH Z, "often" AO1 F AH0 N beside AO1 F T AH0 N)
// are not such a stop, and stay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rhymedata {

// Whether casual is full from the vowel its rhyme starts from on, but for
// the sounds fallen out or slurred as above (with, at the end, what follows a
// fallen stop). What comes
// before the rhyme may differ ("respects" R AH0 S P EH1 K S beside
// R IH0 S P EH1 K T S).
bool IsCasualFormOf(std::string_view casual, std::string_view full);

// Takes out of pronunciations each that is a casual form of another of them,
// and returns those.
std::vector<std::string> TakeCasualForms(std::vector<std::string>& pronunciations);

}  // namespace rhymedata
