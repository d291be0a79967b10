#include "near_lookup.h"

#include <algorithm>

#include "letter_case.h"
#include "sounds_format.h"

namespace sounds {
namespace {

// The words of a list tried in turn to reach it through the index: the
// most common first, which the index holds whenever a word of the list is.
constexpr std::size_t kListWordsTried = 8;

bool Holds(const std::vector<std::string>& words, std::string_view word) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return CompareLowerCase(w, word) == 0; });
}

// The sounds with their last stressed vowel made the primary one, the
// primary stresses before it secondary.
Sounds WithLastStressPrimary(SoundSpan sounds) {
    Sounds moved(sounds.begin(), sounds.end());
    bool last = true;
    for (std::size_t i = moved.size(); i-- > 0;) {
        Sound& sound = moved[i];
        if (!IsVowel(sound) || sound.stress == kUnstressed) continue;
        sound.stress = last ? kPrimaryStress : kSecondaryStress;
        last = false;
    }
    return moved;
}

}  // namespace

std::vector<NearCandidate> NearCandidatesOf(const SoundsFile& file) {
    std::vector<NearCandidate> candidates;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const SoundsEntry e = file.At(i);
        if (e.level > kLargestNearRhymeLevel || e.Has(soundsformat::kSoundFlagRare) ||
            e.Has(soundsformat::kSoundFlagNoRhyme) || e.sounds.empty())
            continue;
        candidates.push_back({e.spelling, e.sounds, e.rank, e.list});
    }
    return candidates;
}

NearLookup::NearLookup(RhymeEngine& engine) : engine_(engine) {}
NearLookup::~NearLookup() = default;

bool NearLookup::Load() {
    if (loaded_) return true;
    if (file_.Load(engine_.DataDir()) != SoundsStatus::Ok) return false;
    loaded_ = true;
    pronouncer_ = std::make_unique<Pronouncer>(file_);
    finder_ = std::make_unique<NearRhymeFinder>(NearCandidatesOf(file_));
    return true;
}

bool NearLookup::ReadList(std::string_view lookedUp, std::vector<std::string>& words, bool& found) {
    words.clear();
    LookupStatus status = kLookupOk;
    engine_.FindRhymeList(lookedUp, status);
    found = status == kLookupOk;
    if (status == kLookupNotFound) return true;
    if (status != kLookupOk) return false;
    for (std::string word;;) {
        engine_.NextRhymeWord(word, status);
        if (status != kLookupOk) return false;
        if (word.empty()) return true;
        words.push_back(word);
    }
}

bool NearLookup::OwnList(const Pronunciation& word, std::vector<std::string>& list) {
    list.clear();
    if (word.source != Source::Lexicon || word.list < 0) return true;
    bool found = false;
    if (!ReadList(word.spelling, list, found)) return false;
    // The index has the word: its list is what the rhyme key shows.
    if (found && Holds(list, word.spelling)) {
        list.clear();
        return true;
    }
    std::vector<SoundsEntry> sameList;
    for (std::size_t i = 0; i < file_.size(); ++i)
        if (file_.At(i).list == word.list) sameList.push_back(file_.At(i));
    std::sort(sameList.begin(), sameList.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    if (sameList.size() > kListWordsTried) sameList.resize(kListWordsTried);
    for (const SoundsEntry& other : sameList) {
        if (!ReadList(other.spelling, list, found)) return false;
        if (found && Holds(list, word.spelling)) return true;
    }
    list.clear();
    return true;
}

NearAnswer NearLookup::Look(std::string_view typed, std::size_t limit) {
    NearAnswer answer;
    if (!Load()) {
        answer.status = NearStatus::NoSounds;
        return answer;
    }
    const std::optional<Pronunciation> word = pronouncer_->Pronounce(typed);
    if (!word) {
        answer.status = NearStatus::NotPronounced;
        return answer;
    }
    if (!OwnList(*word, answer.ownList)) {
        answer.status = NearStatus::DataFailure;
        return answer;
    }
    std::vector<NearRhyme> found = finder_->Find(word->spelling, word->sounds, word->list, limit);
    // A word stressed again after its primary stress ("everybody", "television")
    // may come near nothing over so long a tail: then the tail from its last
    // stress, which its perfect rhymes share, is compared.
    if (found.empty()) {
        const Sounds fromLastStress = WithLastStressPrimary(word->sounds);
        if (fromLastStress != word->sounds) found = finder_->Find(word->spelling, fromLastStress, word->list, limit);
    }
    for (const NearRhyme& near : found) answer.nearRhymes.emplace_back(near.word->spelling);
    return answer;
}

}  // namespace sounds
