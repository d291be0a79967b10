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

namespace rhymedata {

class InflectionAnalogy {
public:
    // known: (lower-case spelling, rhyme key) of the words whose rhyme is known.
    explicit InflectionAnalogy(const std::vector<std::pair<std::string, std::string>>& known);

    // The rhyme key, or "" when no known stem and clear pattern give one.
    std::string Guess(std::string_view spelling) const;

private:
    // (suffix, last phone of the stem's key) -> what the suffix adds, by count.
    using Additions = std::map<std::string, std::size_t>;
    std::map<std::pair<std::string, std::string>, Additions> patterns_;
    std::unordered_map<std::string, std::string> keys_;
};

}  // namespace rhymedata
