// What a rhyme request brings the Rhyme window's editor, as the
// information of the broadcast cmRhymeLookup: the word the Rhyme Box
// offers, the words Up and Down step through there, and what the window is
// to list for the word accepted. The broadcast without information is a
// request for rhymes with neither word.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class RhymeListKind {
    Rhymes,      // the word's rhyme list
    NearRhymes,  // its near rhymes, after its own list when the index lacks the word
};

struct RhymeLookupRequest {
    // The word to offer; none: the word accepted in the Rhyme Box last.
    std::optional<std::string> offered;
    // The last words of the lines above the cursor in the user's text the
    // request came from, the nearest line's first; none when it came from
    // elsewhere.
    std::vector<std::string> endWordsAbove;
    RhymeListKind kind = RhymeListKind::Rhymes;
};
