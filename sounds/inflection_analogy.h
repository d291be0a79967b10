// Guesses the rhyme of an inflected form the pronouncing dictionary lacks
// from its stem: "deranges" is "derange" + "s", and the known pairs such as
// "arrange"/"arranges" show what "s" adds after "JH" ("IH Z"). The suffixes
// are the inflections that leave the stress where it was, so the rhyme of
// the form is the stem's with the suffix's sounds after it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sounds {

// A word whose rhymes are known.
struct KnownRhymes {
    std::string spelling;
    std::vector<std::string> keys;      // its main reading's first
    std::vector<std::string> weakKeys;  // those of keys it rhymes by only weakly
};

struct InflectionGuess {
    std::string rhymeKey;  // empty: no known stem and clear pattern
    bool weak = false;     // the stem rhymes so only weakly
    std::string stem;      // the known word it inflects, in lower case
    std::string stemKey;   // the stem's reading it goes with
    std::string addition;  // the sounds the suffix adds after that reading, unstressed: "IH Z"
};

class InflectionAnalogy {
public:
    explicit InflectionAnalogy(const std::vector<KnownRhymes>& known);

    InflectionGuess Guess(std::string_view spelling) const;

    // The stems a form may come from when it ends with suffix, the likeliest
    // first: "poled" from "pole" before "pol", "bumming" from "bum",
    // "tidies" from "tidy".
    static std::vector<std::string> Stems(std::string_view form, std::string_view suffix);

private:
    struct Stem {
        std::string spelling;
        std::string key;
        bool weak = false;
    };
    // The first known stem of the form with this suffix, in the reading the
    // suffix goes with; false when none is known.
    bool FindStem(const std::string& form, std::string_view suffix, Stem& stem) const;

    // (suffix, last phone of the stem's key) -> what the suffix adds, by count.
    using Additions = std::map<std::string, std::size_t>;
    std::map<std::pair<std::string, std::string>, Additions> patterns_;
    std::unordered_map<std::string, KnownRhymes> known_;  // by lower-case spelling
};

}  // namespace sounds
