// What a rhyme request brings the Rhyme window's editor, as the
// information of the broadcast cmRhymeLookup: the word the Rhyme Box
// offers, and the words Up and Down step through there. The broadcast
// without information is a request with neither.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct RhymeLookupRequest {
    // The word to offer; none: the word accepted in the Rhyme Box last.
    std::optional<std::string> offered;
    // The last words of the lines above the cursor in the user's text the
    // request came from, the nearest line's first; none when it came from
    // elsewhere.
    std::vector<std::string> endWordsAbove;
};
