// The rhyme of a pronunciation: its phones from the last vowel with primary
// or secondary stress to the end, stress marks dropped. Two pronunciations
// rhyme when their keys are equal: "D EY1 T" (date) and
// "S IH0 K W EH1 S T R EY2 T" (sequestrate) both give "EY T".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rhymedata {

// The phones of a pronunciation, split at its spaces.
std::vector<std::string_view> SplitPhones(std::string_view phones);

// In the phone set only vowels carry a stress mark: '0', '1' or '2'. A
// consonant gives ' '.
char StressOf(std::string_view phone);

// The phone without its stress mark: "EY1" gives "EY".
std::string_view Unstressed(std::string_view phone);

// Where in the phones of a pronunciation its rhyme starts, as RhymeKey
// takes it; parts.size() when it has no vowel.
std::size_t RhymeStart(const std::vector<std::string_view>& parts, bool passFinalSecondary = false);

// The phones from parts[start] on, joined by spaces, without stress marks.
std::string JoinUnstressed(const std::vector<std::string_view>& parts, std::size_t start);

// A pronunciation without a stressed vowel (unstressed function words) rhymes
// from its last vowel; one without any vowel has no rhyme and gives "".
// With passFinalSecondary, a secondary stress on the last vowel is passed
// over when a stressed vowel comes before it: "T AH0 M AA1 R OW2"
// (tomorrow) gives "AA R OW", as "B AA1 R OW0" (borrow) does.
std::string RhymeKey(std::string_view phones, bool passFinalSecondary = false);

// The key as the ear hears it: the dictionary writes the same weak vowel
// as AH in some words and IH in others ("rabbit", "habit"), and the same
// glide as "AY ER" or "AY R" ("fire", "attire"), "AW ER" or "AW R" ("hour",
// "our"). The unstressed vowels after the key's first become AH, and the
// glides "AY R", "AW R".
std::string EarKey(std::string_view key);

}  // namespace rhymedata
