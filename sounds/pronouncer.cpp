/*
 * Looks a typed word up in the pronunciation file and, when it is not there, guesses its sounds
 * from the words that are. Pronounce tries the file, then a known stem with its suffix added, then
 * the words of like ending, and stops at the first that answers. Both guessers are built by
 * LearnAnalogies on the first word the file lacks, and kept from then on.
 */
#include "pronouncer.h"

#include <vector>

#include "inflection_analogy.h"
#include "letter_case.h"
#include "sounds_file.h"
#include "sounds_format.h"
#include "spelling_analogy.h"

namespace sounds {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

Pronunciation FromEntry(const SoundsEntry& entry) {
    Pronunciation p;
    p.spelling = std::string(entry.spelling);
    p.sounds.assign(entry.sounds.begin(), entry.sounds.end());
    p.rhymeOnly = entry.Has(soundsformat::kSoundFlagRhymeOnly);
    p.list = entry.list;
    p.rank = entry.rank;
    p.flags = entry.flags;
    return p;
}

}  // namespace

std::string WordOfText(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !IsLetter(text[start])) ++start;
    std::size_t end = start;
    // A mark counts when a letter follows it: "dogs'" gives "dogs", while "o'er" stays whole.
    while (end < text.size() && (IsLetter(text[end]) || ((text[end] == '\'' || text[end] == '-') &&
                                                         end + 1 < text.size() && IsLetter(text[end + 1]))))
        ++end;
    return std::string(text.substr(start, end - start));
}

Pronouncer::Pronouncer(const SoundsFile& file) : file_(file) {}
// Defined here, where the analogy classes are complete, as unique_ptr needs in order to delete
// them.
Pronouncer::~Pronouncer() = default;

void Pronouncer::LearnAnalogies() {
    std::vector<KnownRhymes> known;
    std::vector<std::pair<std::string, std::string>> evidence;
    known.reserve(file_.size());
    for (std::size_t i = 0; i < file_.size(); ++i) {
        const SoundsEntry entry = file_.At(i);
        std::string key = PlainRhymeKey(entry.sounds);
        if (key.empty()) continue;
        evidence.emplace_back(std::string(entry.spelling), key);
        // Words known by their rhyme alone serve as evidence for endings but not as stems, since
        // Pronounce copies a stem's sounds as the whole start of the new word.
        if (!entry.Has(soundsformat::kSoundFlagRhymeOnly)) known.push_back({std::string(entry.spelling), {key}, {}});
    }
    inflection_ = std::make_unique<InflectionAnalogy>(known);
    ending_ = std::make_unique<SpellingAnalogy>(std::move(evidence), AnalogyRule{});
}

std::optional<Pronunciation> Pronouncer::Known(std::string_view word) const {
    if (const auto entry = file_.Find(word)) return FromEntry(*entry);
    return std::nullopt;
}

std::optional<Pronunciation> Pronouncer::Pronounce(std::string_view typed) {
    const std::string word = WordOfText(typed);
    if (word.empty()) return std::nullopt;
    if (auto known = Known(word)) return known;
    if (!inflection_) LearnAnalogies();

    Pronunciation p;
    p.spelling = word;
    const InflectionGuess byStem = inflection_->Guess(word);
    if (!byStem.rhymeKey.empty()) {
        const auto stem = file_.Find(byStem.stem);
        Sounds added;
        // A stem not found, or an addition that does not parse, falls through to the endings.
        if (stem && ParseSounds(byStem.addition, added)) {
            // The stem's reading the suffix goes with is its only one here.
            p.sounds.assign(stem->sounds.begin(), stem->sounds.end());
            p.sounds.insert(p.sounds.end(), added.begin(), added.end());
            p.source = Source::Stem;
            p.rank = stem->rank;
            return p;
        }
    }
    const AnalogyGuess byEnding = ending_->Guess(word);
    if (byEnding.rhymeKey.empty() || !SoundsOfKey(byEnding.rhymeKey, p.sounds)) return std::nullopt;
    p.source = Source::Ending;
    p.rhymeOnly = true;
    // Rank 0 is the most common, so a word guessed this way takes the far end instead of the
    // default 0.
    p.rank = soundsformat::kMaxRank;
    return p;
}

}  // namespace sounds
