// Spellings compared as the rhyme data compares them: in ASCII lower case,
// bytewise. The data's words are ASCII letters, apostrophes and hyphens.
#pragma once

#include <string>
#include <string_view>

namespace sounds {

std::string LowerCase(std::string_view text);

// <0, 0 or >0 as a sorts before, with or after b in lower case.
int CompareLowerCase(std::string_view a, std::string_view b);

}  // namespace sounds
