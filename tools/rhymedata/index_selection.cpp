#include "index_selection.h"

#include <algorithm>
#include <unordered_map>

#include "rhyme_format.h"

namespace rhymedata {
namespace {

// The common words before all others.
int Tier(int level) { return IsCommonWord(level) ? 0 : 1; }

// How much a word's use counts for the index: verse is written, and the
// subtitles, which count speech, underrate the words of writing ("clime",
// "furl", "trodden"). So a word counts at least as its level's typical word,
// and the words beyond level 35 ("words in most dictionaries"), which
// SCOWL finds ever less common in writing, count half as much for each
// level beyond it.
double WrittenUse(const IndexCandidate& c) {
    double weight = 1;
    for (int level : kWordLevels)
        if (level > kLargestDictionaryLevel && level <= c.level) weight /= 2;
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

namespace {

using Planner = IndexPlan (*)(const std::vector<IndexEntry>&);

struct Ranked {
    const IndexCandidate* candidate;
    int tier;
    double value;
};

bool Ahead(const Ranked& a, const Ranked& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    if (a.value != b.value) return a.value > b.value;
    return a.candidate->word < b.candidate->word;
}

Ranked RankOf(const IndexCandidate& c) { return {&c, Tier(c.level), ValuePerCode(c)}; }

// The candidates in order of priority. A plural needs no entry when its
// singular ranks no lower and has the same list; a plural whose singular
// ranks no lower is at least found, with the singular's list, so it counts
// half.
std::vector<Ranked> RankCandidates(const std::vector<IndexCandidate>& candidates, std::size_t& pluralsLeftOut) {
    std::unordered_map<std::string, const IndexCandidate*> byWord;
    for (const IndexCandidate& c : candidates) byWord.emplace(c.word, &c);
    std::vector<Ranked> ranked;
    for (const IndexCandidate& c : candidates) {
        Ranked r = RankOf(c);
        const std::string_view stem = PluralStem(c.word);
        const auto singular = stem.empty() ? byWord.end() : byWord.find(std::string(stem));
        if (singular != byWord.end() && !Ahead(r, RankOf(*singular->second))) {
            if (singular->second->list == c.list) {
                ++pluralsLeftOut;
                continue;
            }
            r.value /= 2;
        }
        ranked.push_back(r);
    }
    std::sort(ranked.begin(), ranked.end(), Ahead);
    return ranked;
}

std::vector<IndexEntry> Prefix(const std::vector<IndexEntry>& all, std::size_t count) {
    return std::vector<IndexEntry>(all.begin(), all.begin() + static_cast<long>(count));
}

// The longest prefix of the ranking whose layout takes no more room than
// the index has.
std::size_t LongestPrefixThatFits(const std::vector<IndexEntry>& all, Planner planner, std::size_t capacity) {
    const auto roomFor = [&](std::size_t count) { return planner(Prefix(all, count)).codesUsed <= capacity; };
    std::size_t low = 0, high = all.size();
    if (roomFor(high)) return high;
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        (roomFor(mid) ? low : high) = mid;
    }
    return low;
}

// Leaves out, from the first count entries, the lowest ranked words of each
// run sharing its first seven letters that the plan refuses, as many as it
// refuses, from all and ranked alike. Returns whether any was left out.
bool DropRefused(const IndexPlan& plan, std::size_t count, std::vector<IndexEntry>& all, std::vector<Ranked>& ranked) {
    std::unordered_map<std::string, std::size_t> refused;
    for (const RejectedEntry& r : plan.rejected) ++refused[r.word.substr(0, rhymeformat::kKeyLength)];
    std::vector<bool> drop(all.size(), false);
    for (std::size_t i = count; i-- > 0;) {
        const auto it = refused.find(all[i].word.substr(0, rhymeformat::kKeyLength));
        if (it != refused.end() && it->second > 0) --it->second, drop[i] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (drop[i]) continue;
        if (kept != i) all[kept] = std::move(all[i]), ranked[kept] = ranked[i];
        ++kept;
    }
    const bool dropped = kept != all.size();
    all.resize(kept);
    ranked.resize(kept);
    return dropped;
}

}  // namespace

IndexChoice ChooseIndex(std::vector<IndexCandidate> candidates, Planner planner) {
    IndexChoice choice;
    choice.candidates = candidates.size();
    std::vector<Ranked> ranked = RankCandidates(candidates, choice.pluralsLeftOut);
    std::vector<IndexEntry> all;
    all.reserve(ranked.size());
    for (const Ranked& r : ranked) all.push_back({r.candidate->word, r.candidate->list});

    // No layout makes every word of a long run sharing its first seven
    // letters findable ("counter..."): the lowest ranked words of such a run
    // are left out, as many as the plan refuses, and room is counted again.
    const std::size_t capacity = planner({}).capacity;
    const std::size_t before = all.size();
    std::size_t count = LongestPrefixThatFits(all, planner, capacity);
    std::size_t cap = count;
    for (IndexPlan plan = planner(Prefix(all, count)); !plan.fits; plan = planner(Prefix(all, count))) {
        if (!DropRefused(plan, count, all, ranked)) cap = count - 1;  // refused for room alone: take fewer words
        count = std::min(LongestPrefixThatFits(all, planner, capacity), cap);
    }
    choice.unfindable = before - all.size();
    for (std::size_t i = count; i < ranked.size(); ++i)
        if (ranked[i].tier == 0) ++choice.firstLevelsLeftOut;
    all.resize(count);
    choice.plan = planner(all);
    choice.entries = std::move(all);
    return choice;
}

}  // namespace rhymedata
