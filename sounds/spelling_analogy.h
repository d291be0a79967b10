// Guesses the rhyme of a word the pronouncing dictionary lacks from words
// that end the same way: among the known words sharing its longest spelled
// ending (shared by enough of them to count), the rhyme most of them have,
// when that majority is clear. "sequestrate" shares "estrate" with too few
// words, but "strate" with demonstrate, illustrate, prostrate, ... which all
// rhyme on "EY T", so it joins the list of "date".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sounds {

struct AnalogyRule {
    std::size_t shortestEnding = 3;  // endings shorter than this say too little
    std::size_t fewestWords = 3;     // an ending shared by fewer known words is passed over,
                                     // but those words must agree with the majority
    double smallestShare = 0.9;      // share of the words sharing the ending that must agree
};

struct AnalogyGuess {
    std::string rhymeKey;  // empty: no strong evidence
    std::string ending;    // the ending the evidence came from
    std::size_t agreeing = 0;
    std::size_t sharing = 0;
};

class SpellingAnalogy {
public:
    // known: (lower-case spelling, rhyme key) of the words whose rhyme is known.
    SpellingAnalogy(std::vector<std::pair<std::string, std::string>> known, AnalogyRule rule);

    // The spelling is compared in lower case; known words equal to it are not evidence.
    AnalogyGuess Guess(std::string_view spelling) const;

private:
    struct Known {
        std::string reversed;
        std::string rhymeKey;
    };
    std::vector<Known> known_;  // sorted by reversed spelling
    AnalogyRule rule_;
};

}  // namespace sounds
