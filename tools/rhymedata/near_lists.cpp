/*
 * Fills out rhyme lists that are too short, and gives common words that have no list one of their
 * own. One finder is built from the lexicon before the lists are changed, and both passes query
 * it. Their results wait in lists.nearWords, whose slots match those of lists.words, and a last
 * loop merges them. Merging any earlier would turn near rhymes into members, whose own near rhymes
 * would then be sought.
 */
#include "near_lists.h"

#include <algorithm>
#include <map>
#include <optional>

#include "near_rhyme.h"
#include "pronunciations.h"

namespace rhymedata {
namespace {

// The words of the lexicon that may be offered as near rhymes (not rare, of
// level 35 or below, with a rhyme), and the sounds the finder reads of them.
class LexiconNearRhymes {
public:
    // Words for which MainSounds finds nothing are left out, since there would be nothing to
    // compare.
    LexiconNearRhymes(const Lexicon& lexicon, const RhymeLists& lists, const std::vector<uint32_t>& ranks) {
        std::vector<std::size_t> offered;
        for (std::size_t w = 0; w < lexicon.words.size(); ++w) {
            const LexiconWord& word = lexicon.words[w];
            if (word.level > sounds::kLargestNearRhymeLevel || word.commonness.rare || word.rhymeKeys.empty()) continue;
            bool rhymeOnly = false;
            sounds::Sounds said = MainSounds(lexicon, lists, w, rhymeOnly);
            if (said.empty()) continue;
            sounds_.push_back(std::move(said));
            offered.push_back(w);
        }
        // A second pass makes the candidates, because by now sounds_ is complete and no further
        // push_back can move its elements.
        std::vector<sounds::NearCandidate> candidates;
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const std::size_t w = offered[i];
            candidates.push_back({lexicon.words[w].spelling, sounds_[i], ranks[w], lists.mainList[w]});
        }
        finder_.emplace(std::move(candidates));
    }

    const sounds::NearRhymeFinder& Finder() const { return *finder_; }

private:
    std::vector<sounds::Sounds> sounds_;
    // Optional because the finder can only be built once the constructor has gathered its
    // candidates. The constructor always fills it, so Finder may dereference it. Declared after
    // sounds_, it is destroyed first.
    std::optional<sounds::NearRhymeFinder> finder_;
};

// The best near rhymes of all of members (lexicon words of list, or of no
// list when -1) but the members themselves.
std::vector<std::string> NearRhymesOf(const std::vector<std::size_t>& members, int list, const Lexicon& lexicon,
                                      const RhymeLists& lists, const sounds::NearRhymeFinder& finder) {
    // A lower score is nearer. A candidate found at 0.4 for one member and 0.2 for another keeps
    // 0.2. The map runs in pointer order, which means nothing, so the ranking below must set the
    // order.
    std::map<const sounds::NearCandidate*, double> best;
    for (std::size_t w : members) {
        bool rhymeOnly = false;
        const sounds::Sounds sounds = MainSounds(lexicon, lists, w, rhymeOnly);
        for (const sounds::NearRhyme& near : finder.Find(lexicon.words[w].spelling, sounds, list, kNearRhymesInAList)) {
            auto [it, added] = best.emplace(near.word, near.score);
            if (!added) it->second = std::min(it->second, near.score);
        }
    }
    std::vector<sounds::NearRhyme> ranked;
    for (const auto& [word, score] : best) {
        // Not a member, nor the same word as one ("memories" beside "memory").
        const bool same = std::any_of(members.begin(), members.end(), [&](std::size_t w) {
            return sounds::IdenticalRhyme(lexicon.words[w].spelling, word->spelling);
        });
        if (!same) ranked.push_back({word, score});
    }
    sounds::RankNearRhymes(ranked);
    std::vector<std::string> words;
    for (const sounds::NearRhyme& near : ranked) {
        // The cut comes after ranking because several members together can bring more words than
        // one list may hold.
        if (words.size() == kNearRhymesInAList) break;
        words.emplace_back(near.word->spelling);
    }
    return words;
}

}  // namespace

NearListCounts AddNearRhymes(const Lexicon& lexicon, const std::vector<uint32_t>& ranks, RhymeLists& lists) {
    NearListCounts counts;
    const LexiconNearRhymes nearRhymes(lexicon, lists, ranks);
    const sounds::NearRhymeFinder& finder = nearRhymes.Finder();
    // Gives every existing list a slot, so that the push_back calls further down keep nearWords in
    // step with words.
    lists.nearWords.resize(lists.words.size());

    // Where two lexicon words share a spelling, emplace keeps the first index. A list word absent
    // from the lexicon makes the at() below throw std::out_of_range.
    std::map<std::string, std::size_t> bySpelling;
    for (std::size_t w = 0; w < lexicon.words.size(); ++w) bySpelling.emplace(lexicon.words[w].spelling, w);
    for (std::size_t n = 0; n < lists.words.size(); ++n) {
        if (lists.words[n].size() >= kShortList) continue;
        std::vector<std::size_t> members;
        for (const std::string& spelling : lists.words[n]) members.push_back(bySpelling.at(spelling));
        std::vector<std::string> near = NearRhymesOf(members, static_cast<int>(n), lexicon, lists, finder);
        if (near.empty()) continue;
        ++counts.listsLengthened;
        counts.nearPlaces += near.size();
        lists.nearWords[n] = std::move(near);
    }

    // Lists added here lie beyond the range of the loop above, so they are not lengthened a second
    // time.
    for (std::size_t w = 0; w < lexicon.words.size(); ++w) {
        const LexiconWord& word = lexicon.words[w];
        if (lists.mainList[w] >= 0 || !IsCommonWord(word.level) || word.rhymeKeys.empty()) continue;
        std::vector<std::string> near = NearRhymesOf({w}, -1, lexicon, lists, finder);
        if (near.empty()) continue;
        ++counts.wordsGivenAList;
        counts.nearPlaces += near.size();
        // The index is taken before the three push_back calls. With 500 lists the word gets 500,
        // and its key, words and near words all land in slot 500. This needs keys and words to be
        // equally long on entry.
        lists.mainList[w] = static_cast<int>(lists.words.size());
        lists.keys.push_back(kNearListKey + word.spelling);
        lists.words.push_back({word.spelling});
        lists.nearWords.push_back(std::move(near));
    }
    for (std::size_t n = 0; n < lists.words.size(); ++n) {
        auto& words = lists.words[n];
        words.insert(words.end(), lists.nearWords[n].begin(), lists.nearWords[n].end());
        // unique drops only neighbours that are equal, so the sort must come first. It also puts
        // words in plain string order, while nearWords keeps the order of nearness.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
    return counts;
}

}  // namespace rhymedata
