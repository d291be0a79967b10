/*
 * Chooses one reading for each lexicon word, turns it into sounds, and joins these with the word's
 * rank and flags. Ranks, main lists and words are all indexed by position in the lexicon. The
 * reading chosen depends on lists.mainList at the time of the call, so changing the lists can
 * change the sounds.
 */
#include "pronunciations.h"

#include <algorithm>
#include <numeric>

#include "sounds_format.h"

namespace rhymedata {

sounds::Sounds MainSounds(const Lexicon& lexicon, const RhymeLists& lists, std::size_t w, bool& rhymeOnly) {
    const LexiconWord& word = lexicon.words[w];
    sounds::Sounds sounds;
    rhymeOnly = false;
    // A word without readings gives empty sounds with rhymeOnly still false.
    if (word.readings.empty()) return sounds;
    const int main = lists.mainList[w];
    const std::string* mainKey = main >= 0 ? &lists.keys[static_cast<std::size_t>(main)] : nullptr;
    const auto reading = std::find_if(word.readings.begin(), word.readings.end(),
                                      [&](const Reading& r) { return mainKey != nullptr && r.key == *mainKey; });
    // The first reading also serves when the main list's key belongs to none of the word's
    // readings.
    const Reading& chosen = reading == word.readings.end() ? word.readings.front() : *reading;
    if (!chosen.phones.empty() && sounds::ParseSounds(chosen.phones, sounds)) return sounds;
    rhymeOnly = true;
    // Clearing on failure lets callers test for empty sounds; rhymeOnly stays true even then.
    if (!sounds::SoundsOfKey(chosen.key, sounds)) sounds.clear();
    return sounds;
}

std::vector<uint32_t> CommonnessRanks(const Lexicon& lexicon) {
    std::vector<std::size_t> order(lexicon.words.size());
    std::iota(order.begin(), order.end(), 0);
    // Equally common words keep their lexicon order, so the ranks come out the same each time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return MoreCommon(lexicon.words[a].commonness, lexicon.words[b].commonness);
    });
    std::vector<uint32_t> ranks(order.size());
    // Turns the order inside out: an order of 2, 0, 1 gives words 0, 1, 2 the ranks 1, 2, 0.
    for (std::size_t r = 0; r < order.size(); ++r) ranks[order[r]] = static_cast<uint32_t>(r);
    return ranks;
}

std::vector<SoundsWord> SoundsOfLexicon(const Lexicon& lexicon, const RhymeLists& lists,
                                        const std::vector<uint32_t>& ranks) {
    using namespace soundsformat;
    std::vector<SoundsWord> words;
    words.reserve(lexicon.words.size());
    for (std::size_t w = 0; w < lexicon.words.size(); ++w) {
        const LexiconWord& word = lexicon.words[w];
        SoundsWord out;
        out.spelling = word.spelling;
        bool rhymeOnly = false;
        out.sounds = MainSounds(lexicon, lists, w, rhymeOnly);
        const int main = lists.mainList[w];
        // The test for main >= 0 must come first, as -1 cast to size_t would be a huge index.
        const bool weak = main >= 0 && IsWeakMember(word, main, lists, static_cast<std::size_t>(main));
        out.flags = static_cast<uint8_t>(
            (word.name ? kSoundFlagName : 0) | (weak ? kSoundFlagWeak : 0) | (rhymeOnly ? kSoundFlagRhymeOnly : 0) |
            (word.regional ? kSoundFlagRegional : 0) | (word.commonness.rare ? kSoundFlagRare : 0));
        out.level = word.level;
        out.rank = ranks[w];
        out.list = main;
        words.push_back(std::move(out));
    }
    return words;
}

}  // namespace rhymedata
