#include "reading_order.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ending_groups.h"

namespace rhymedata {
namespace {

// Bands of a factor of four in frequency, the rare words in bands of their own.
std::pair<bool, long> Band(const Commonness& c) {
    return {c.rare, std::lround(std::floor(std::log2(std::max(c.frequency, 1.0)) / 2))};
}

}  // namespace

std::vector<std::string> ReadingOrder(std::vector<std::pair<std::string, Commonness>> words) {
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        if (MoreCommon(a.second, b.second)) return true;
        if (MoreCommon(b.second, a.second)) return false;
        return Alphabetical(a.first, b.first);
    });
    std::vector<std::string> order;
    std::size_t i = 0;
    for (; i < words.size() && i < kFirstScreen; ++i) order.push_back(words[i].first);
    while (i < words.size()) {
        const auto band = Band(words[i].second);
        std::vector<std::string> members;
        for (; i < words.size() && Band(words[i].second) == band; ++i) members.push_back(words[i].first);
        for (std::string& word : DeliveredWords(GroupByEnding(members))) order.push_back(std::move(word));
    }
    return order;
}

RhymeList EncodeInOrder(const std::vector<std::string>& words) {
    // Dynamic programming over the words, the state being the ending the
    // reader holds. Defining an ending just before a word that uses it
    // costs that word its own codes plus 3 whatever the ending, so which one
    // to define depends only on the words after it. An ending held at a cost
    // no less than the cheapest state's plus its definition is never better
    // than defining it again, and is dropped.
    struct Step {
        std::size_t parent;  // step of the previous word, or npos
        std::string ending;  // the ending held after this word ("" none)
        bool defines;        // the ending was defined just before this word
        bool uses;           // the word ends with the held ending and uses it
    };
    struct State {
        std::string ending;
        std::size_t cost;
        std::size_t step;
    };
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<Step> steps;
    std::vector<State> states{{"", 0, kNone}};
    for (const std::string& word : words) {
        const std::size_t whole = TextCodes(word) + 1;
        const State best = *std::min_element(states.begin(), states.end(),
                                             [](const State& a, const State& b) { return a.cost < b.cost; });
        std::vector<State> next;
        for (const State& s : states) {
            const bool uses = !s.ending.empty() && word.ends_with(s.ending);
            steps.push_back({s.step, s.ending, false, uses});
            next.push_back({s.ending, s.cost + (uses ? whole - TextCodes(s.ending) : whole), steps.size() - 1});
        }
        for (std::size_t length = 1; length <= std::min(word.size(), kLongestEnding); ++length) {
            const std::string ending = word.substr(word.size() - length);
            const std::size_t cost = best.cost + whole + 2;
            auto held = std::find_if(next.begin(), next.end(), [&](const State& s) { return s.ending == ending; });
            if (held != next.end() && held->cost <= cost) continue;
            steps.push_back({best.step, ending, true, true});
            if (held != next.end())
                *held = {ending, cost, steps.size() - 1};
            else
                next.push_back({ending, cost, steps.size() - 1});
        }
        const std::size_t cheapest = std::min_element(next.begin(), next.end(), [](const State& a, const State& b) {
                                         return a.cost < b.cost;
                                     })->cost;
        std::erase_if(
            next, [&](const State& s) { return !s.ending.empty() && s.cost >= cheapest + TextCodes(s.ending) + 2; });
        states = std::move(next);
    }

    const State& best = *std::min_element(states.begin(), states.end(), [](const State& a, const State& b) {
        return a.cost != b.cost ? a.cost < b.cost : a.ending < b.ending;
    });
    std::vector<const Step*> path;
    for (std::size_t s = best.step; s != kNone; s = steps[s].parent) path.push_back(&steps[s]);
    std::reverse(path.begin(), path.end());
    RhymeList list;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const Step& step = *path[w];
        if (step.defines) list.push_back({ListEntry::Kind::Ending, step.ending});
        if (step.uses)
            list.push_back({ListEntry::Kind::WordWithEnding, words[w].substr(0, words[w].size() - step.ending.size())});
        else
            list.push_back({ListEntry::Kind::Word, words[w]});
    }
    return list;
}

}  // namespace rhymedata
