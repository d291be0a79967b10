// The rhyme of a pronunciation: its phones from the last vowel with primary
// or secondary stress to the end, stress marks dropped. Two pronunciations
// rhyme when their keys are equal: "D EY1 T" (date) and
// "S IH0 K W EH1 S T R EY2 T" (sequestrate) both give "EY T".
#pragma once

#include <string>
#include <string_view>

namespace rhymedata {

// A pronunciation without a stressed vowel (unstressed function words) rhymes
// from its last vowel; one without any vowel has no rhyme and gives "".
std::string RhymeKey(std::string_view phones);

}  // namespace rhymedata
