#include "spelling_analogy.h"

#include <algorithm>
#include <map>
#include <vector>

#include "letter_case.h"

namespace sounds {
namespace {

bool EndsInRhyme(std::string_view key, std::string_view rhyme) {
    if (key == rhyme) return true;
    return key.size() > rhyme.size() && key.substr(key.size() - rhyme.size()) == rhyme &&
           key[key.size() - rhyme.size() - 1] == ' ';
}

}  // namespace

SpellingAnalogy::SpellingAnalogy(std::vector<std::pair<std::string, std::string>> known, AnalogyRule rule)
    : rule_(rule) {
    known_.reserve(known.size());
    for (auto& [spelling, key] : known) {
        std::string reversed = LowerCase(spelling);
        std::reverse(reversed.begin(), reversed.end());
        known_.push_back({std::move(reversed), std::move(key)});
    }
    std::sort(known_.begin(), known_.end(), [](const Known& a, const Known& b) {
        return a.reversed != b.reversed ? a.reversed < b.reversed : a.rhymeKey < b.rhymeKey;
    });
}

AnalogyGuess SpellingAnalogy::Guess(std::string_view spelling) const {
    std::string reversed = LowerCase(spelling);
    std::reverse(reversed.begin(), reversed.end());

    // Words sharing a longer ending than the one that has enough of them
    // are the closest evidence: when they disagree with the majority, the
    // spelling does not settle the rhyme.
    std::vector<std::string_view> closer;
    const std::size_t shortest = std::max<std::size_t>(rule_.shortestEnding, 1);
    for (std::size_t length = reversed.size(); length >= shortest; --length) {
        const std::string_view ending(reversed.data(), length);
        auto it = std::lower_bound(known_.begin(), known_.end(), ending, [](const Known& k, std::string_view e) {
            return k.reversed.compare(0, e.size(), e) < 0;
        });
        std::map<std::string_view, std::size_t> votes;
        std::size_t sharing = 0;
        for (; it != known_.end() && it->reversed.compare(0, length, ending) == 0; ++it) {
            if (it->reversed == reversed) continue;
            ++votes[it->rhymeKey];
            ++sharing;
        }
        if (sharing < rule_.fewestWords) {
            for (const auto& [key, count] : votes) closer.push_back(key);
            continue;
        }

        AnalogyGuess guess;
        guess.ending.assign(ending.rbegin(), ending.rend());
        guess.sharing = sharing;
        std::size_t most = 0;
        for (const auto& [key, count] : votes) {
            if (count > most) {
                most = count;
                guess.rhymeKey = std::string(key);
            }
        }
        // A word stressed earlier still ends in the same sounds ("prostrate"
        // is "AA S T R EY T" where most "-strate" words are "EY T"): it
        // agrees with the rhyme, though it has a list of its own.
        for (const auto& [key, count] : votes)
            if (EndsInRhyme(key, guess.rhymeKey)) guess.agreeing += count;
        const bool clearMajority =
            static_cast<double>(guess.agreeing) >= rule_.smallestShare * static_cast<double>(sharing);
        const bool closerAgree = std::all_of(closer.begin(), closer.end(),
                                             [&](std::string_view key) { return EndsInRhyme(key, guess.rhymeKey); });
        if (!clearMajority || !closerAgree) guess.rhymeKey.clear();
        return guess;
    }
    return {};
}

}  // namespace sounds
