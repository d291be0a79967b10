#include "index_selection.h"

#include <algorithm>
#include <unordered_map>

#include "rhyme_format.h"

namespace rhymedata {
namespace {

// The words of levels 10 and 20 before all others.
int Tier(int level) { return level <= 20 ? 0 : 1; }

// How much a word's use counts for the index: verse is written, and the
// subtitles, which count speech, underrate the words of writing ("clime",
// "furl", "trodden"). So a word counts at least as its level's typical word,
// and the words beyond level 35 ("words in most dictionaries"), which
// SCOWL finds ever less common in writing, count half as much for each
// level beyond it.
double WrittenUse(const IndexCandidate& c) {
    double weight = 1;
    for (int level : kWordLevels)
        if (level > 35 && level <= c.level) weight /= 2;
    return std::max(c.frequency, c.levelFrequency) * weight;
}

// The use a code of the entry buys: the letters, the list number's codes
// and the end mark.
double ValuePerCode(const IndexCandidate& c) {
    return WrittenUse(c) / static_cast<double>(c.word.size() + rhymeformat::kListNumberCodes + 1);
}

// The singular the search tries when a word ending in "s" is not found.
std::string_view PluralStem(std::string_view word) {
    return word.size() > 1 && word.back() == 's' ? word.substr(0, word.size() - 1) : std::string_view{};
}

}  // namespace

std::string IndexForm(std::string_view spelling) {
    std::string form;
    for (char c : spelling) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
        if (c < 'a' || c > 'z') return {};
        form += c;
    }
    if (form.size() >= 2 && form[0] == 'z' && form[1] > 'o') return {};
    return form;
}

std::vector<IndexCandidate> IndexCandidates(const Lexicon& lexicon, const RhymeLists& lists) {
    std::vector<IndexCandidate> candidates;
    for (std::size_t i = 0; i < lexicon.words.size(); ++i) {
        if (lists.mainList[i] < 0) continue;
        std::string form = IndexForm(lexicon.words[i].spelling);
        if (form.empty()) continue;
        candidates.push_back({std::move(form), static_cast<uint16_t>(lists.mainList[i]), lexicon.words[i].level,
                              lexicon.words[i].commonness.frequency, lexicon.words[i].commonness.levelFrequency});
    }
    return candidates;
}

IndexChoice ChooseIndex(std::vector<IndexCandidate> candidates, IndexPlan (*planner)(const std::vector<IndexEntry>&)) {
    IndexChoice choice;
    choice.candidates = candidates.size();

    std::unordered_map<std::string, const IndexCandidate*> byWord;
    for (const IndexCandidate& c : candidates) byWord.emplace(c.word, &c);

    // A plural needs no entry when its singular ranks no lower and has the
    // same list; a plural whose singular ranks no lower is at least found,
    // with the singular's list, so it counts half.
    struct Ranked {
        const IndexCandidate* candidate;
        int tier;
        double value;
    };
    auto ahead = [](const Ranked& a, const Ranked& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.value != b.value) return a.value > b.value;
        return a.candidate->word < b.candidate->word;
    };
    std::vector<Ranked> ranked;
    for (const IndexCandidate& c : candidates) {
        Ranked r{&c, Tier(c.level), ValuePerCode(c)};
        const std::string_view stem = PluralStem(c.word);
        if (!stem.empty()) {
            const auto it = byWord.find(std::string(stem));
            if (it != byWord.end()) {
                const Ranked singular{it->second, Tier(it->second->level), ValuePerCode(*it->second)};
                if (!ahead(r, singular)) {
                    if (it->second->list == c.list) {
                        ++choice.pluralsLeftOut;
                        continue;
                    }
                    r.value /= 2;
                }
            }
        }
        ranked.push_back(r);
    }
    std::sort(ranked.begin(), ranked.end(), ahead);

    std::vector<IndexEntry> all;
    all.reserve(ranked.size());
    for (const Ranked& r : ranked) all.push_back({r.candidate->word, r.candidate->list});

    // The longest prefix of the ranking whose layout takes no more room
    // than the index has.
    const std::size_t capacity = planner({}).capacity;
    auto prefix = [&](std::size_t count) {
        return std::vector<IndexEntry>(all.begin(), all.begin() + static_cast<long>(count));
    };
    auto longestPrefix = [&] {
        auto roomFor = [&](std::size_t count) { return planner(prefix(count)).codesUsed <= capacity; };
        std::size_t low = 0, high = all.size();
        if (roomFor(high)) return high;
        while (high - low > 1) {
            const std::size_t mid = low + (high - low) / 2;
            (roomFor(mid) ? low : high) = mid;
        }
        return low;
    };

    // No layout makes every word of a long run sharing its first seven
    // letters findable ("counter..."): the lowest ranked words of such a run
    // are left out, as many as the plan refuses, and room is counted again.
    const std::size_t before = all.size();
    std::size_t low = longestPrefix();
    std::size_t cap = low;
    for (IndexPlan plan = planner(prefix(low)); !plan.fits; plan = planner(prefix(low))) {
        std::unordered_map<std::string, std::size_t> refused;
        for (const RejectedEntry& r : plan.rejected) ++refused[r.word.substr(0, 7)];
        std::vector<bool> drop(all.size(), false);
        for (std::size_t i = low; i-- > 0;) {
            const auto it = refused.find(all[i].word.substr(0, 7));
            if (it != refused.end() && it->second > 0) --it->second, drop[i] = true;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (drop[i]) continue;
            if (kept != i) all[kept] = std::move(all[i]), ranked[kept] = ranked[i];
            ++kept;
        }
        if (kept == all.size()) cap = low - 1;  // refused for room alone: take fewer words
        all.resize(kept);
        ranked.resize(kept);
        low = std::min(longestPrefix(), cap);
    }
    choice.unfindable = before - all.size();
    for (std::size_t i = low; i < ranked.size(); ++i)
        if (ranked[i].tier == 0) ++choice.firstLevelsLeftOut;
    all.resize(low);
    choice.plan = planner(all);
    choice.entries = std::move(all);
    return choice;
}

}  // namespace rhymedata
