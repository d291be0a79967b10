#include "near_rhyme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "letter_case.h"

namespace sounds {
namespace {

// --- The weights of the score, and why. They are counted in twentieths of
// a changed consonant, so that sums and bands are exact.
constexpr int kUnit = 20;

// A neighbouring stressed vowel ("month" with the AH of "once" is the same;
// "bed" and "bad" are neighbours) keeps a rhyme near but audibly not perfect.
constexpr int kStressedNeighbour = 10;
// Unstressed vowels are heard weakly: the schwas AH and IH are nearly the
// same, neighbours a little apart, others as far as a changed consonant.
constexpr int kSchwaPair = 2;
constexpr int kUnstressedNeighbour = 10;
constexpr int kOtherUnstressed = 20;
// Consonants: one that differs only in voicing ("T" and "D") is nearly the
// same sound; one made the same way elsewhere in the mouth ("M" and "N",
// "S" and "SH", "L" and "R") less so; any other change most.
constexpr int kVoicing = 6;
constexpr int kPlace = 10;
constexpr int kOtherConsonant = 20;
// A consonant put in or left out ("window", "widow") changes less than a
// changed vowel would, but more than one made elsewhere in the mouth: "once"
// comes nearer "month" than "one" does.
constexpr int kConsonantGap = 14;
// The ear waits for the sounds that end a line: the last syllable's vowel
// and the final consonants weigh more than the sounds before them ("kinda"
// is further from "window" than "ditto" is).
// (three halves: the costs above are even)
constexpr int kFinalWeightHalves = 3;

int AtTheEnd(int cost) { return cost * kFinalWeightHalves / 2; }

enum class Manner : uint8_t { Stop, Affricate, Fricative, Nasal, Liquid, Glide };
enum class Place : uint8_t { Lips, LipTeeth, Teeth, Ridge, BehindRidge, Palate, Velum, Glottis };

struct Consonant {
    Manner manner;
    Place place;
    bool voiced;
};

// By Phone, from B on.
constexpr std::array<Consonant, kPhoneCount - kVowelCount> kConsonants = {{
    {Manner::Stop, Place::Lips, true},               // B
    {Manner::Affricate, Place::BehindRidge, false},  // CH
    {Manner::Stop, Place::Ridge, true},              // D
    {Manner::Fricative, Place::Teeth, true},         // DH
    {Manner::Fricative, Place::LipTeeth, false},     // F
    {Manner::Stop, Place::Velum, true},              // G
    {Manner::Fricative, Place::Glottis, false},      // HH
    {Manner::Affricate, Place::BehindRidge, true},   // JH
    {Manner::Stop, Place::Velum, false},             // K
    {Manner::Liquid, Place::Ridge, true},            // L
    {Manner::Nasal, Place::Lips, true},              // M
    {Manner::Nasal, Place::Ridge, true},             // N
    {Manner::Nasal, Place::Velum, true},             // NG
    {Manner::Stop, Place::Lips, false},              // P
    {Manner::Liquid, Place::BehindRidge, true},      // R
    {Manner::Fricative, Place::Ridge, false},        // S
    {Manner::Fricative, Place::BehindRidge, false},  // SH
    {Manner::Stop, Place::Ridge, false},             // T
    {Manner::Fricative, Place::Teeth, false},        // TH
    {Manner::Fricative, Place::LipTeeth, true},      // V
    {Manner::Glide, Place::Lips, true},              // W
    {Manner::Glide, Place::Palate, true},            // Y
    {Manner::Fricative, Place::Ridge, true},         // Z
    {Manner::Fricative, Place::BehindRidge, true},   // ZH
}};

const Consonant& FeaturesOf(Phone phone) { return kConsonants[static_cast<std::size_t>(phone) - kVowelCount]; }

int ConsonantCost(Phone a, Phone b) {
    if (a == b) return 0;
    const Consonant& x = FeaturesOf(a);
    const Consonant& y = FeaturesOf(b);
    if (x.manner != y.manner) return kOtherConsonant;
    if (x.place == y.place) return kVoicing;
    return kPlace;
}

bool Neighbours(Phone a, Phone b) {
    using P = Phone;
    constexpr std::array<std::pair<P, P>, 9> kPairs = {{
        {P::IY, P::IH},
        {P::UW, P::UH},
        {P::EH, P::AE},
        {P::EY, P::EH},
        {P::AA, P::AO},
        {P::AA, P::AH},
        {P::AO, P::AH},
        {P::OW, P::AO},
        {P::ER, P::AH},
    }};
    for (const auto& [x, y] : kPairs)
        if ((a == x && b == y) || (a == y && b == x)) return true;
    return false;
}

int UnstressedCost(Phone a, Phone b) {
    if (a == b) return 0;
    const bool schwas = (a == Phone::AH || a == Phone::IH) && (b == Phone::AH || b == Phone::IH);
    if (schwas) return kSchwaPair;
    return Neighbours(a, b) ? kUnstressedNeighbour : kOtherUnstressed;
}

// The cost of a consonant put in at i of a, or left out there: nothing for
// the T the ear hears anyway between N and S ("once", "wants"), as the rhyme
// keys take "cents" for "sense".
int GapCost(SoundSpan a, std::size_t i) {
    const bool intrusiveT =
        a[i].phone == Phone::T && i > 0 && i + 1 < a.size() && a[i - 1].phone == Phone::N && a[i + 1].phone == Phone::S;
    return intrusiveT ? 0 : kConsonantGap;
}

// The cheapest way to turn one run of consonants into another.
int ClusterCost(SoundSpan a, SoundSpan b) {
    std::array<int, 16> previous{}, current{};
    if (b.size() + 1 > previous.size()) return kOtherConsonant * static_cast<int>(std::max(a.size(), b.size()));
    for (std::size_t j = 1; j <= b.size(); ++j) previous[j] = previous[j - 1] + GapCost(b, j - 1);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = previous[0] + GapCost(a, i - 1);
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + GapCost(a, i - 1), current[j - 1] + GapCost(b, j - 1),
                                   previous[j - 1] + ConsonantCost(a[i - 1].phone, b[j - 1].phone)});
        previous = current;
    }
    return previous[b.size()];
}

// The consonants from at up to the next vowel.
SoundSpan ConsonantsFrom(SoundSpan tail, std::size_t& at) {
    const std::size_t start = at;
    while (at < tail.size() && !IsVowel(tail[at])) ++at;
    return tail.subspan(start, at - start);
}

// The word, and what it may be without a final -s, -es, -ed, -ing or -ly:
// "oranges" may be "orang" or "orange", "memories" "memory".
std::vector<std::string> BasesOf(const std::string& word) {
    std::vector<std::string> bases = {word};
    for (std::string_view suffix : {"ies", "ied"})
        if (word.size() > suffix.size() + 1 && word.ends_with(suffix))
            bases.push_back(word.substr(0, word.size() - 3) + "y");
    for (std::string_view suffix : {"ing", "es", "ed", "ly", "s"}) {
        if (word.size() <= suffix.size() + 1 || !word.ends_with(suffix)) continue;
        std::string base = word.substr(0, word.size() - suffix.size());
        if (suffix != "s" && suffix != "ly") bases.push_back(base + "e");
        bases.push_back(std::move(base));
    }
    return bases;
}

}  // namespace

SoundSpan RhymingTail(SoundSpan sounds) {
    const std::size_t start = LastStressStart(sounds);
    return start == sounds.size() ? SoundSpan{} : sounds.subspan(start);
}

namespace {

constexpr int kLimit = static_cast<int>(kNearestScoreLimit * kUnit);

// Where the final consonants of a tail begin: after its last vowel.
std::size_t FinalConsonants(SoundSpan tail) {
    std::size_t at = tail.size();
    while (at > 0 && !IsVowel(tail[at - 1])) --at;
    return at;
}

// The score of two rhyming tails of as many vowels, in units; more than
// kLimit as soon as it passes it. The final consonants, which weigh most,
// are scored first.
int TailScore(SoundSpan x, SoundSpan y, std::size_t vowels) {
    const std::size_t xEnd = FinalConsonants(x), yEnd = FinalConsonants(y);
    int score = AtTheEnd(ClusterCost(x.subspan(xEnd), y.subspan(yEnd)));
    if (x[0].phone != y[0].phone) {
        if (!Neighbours(x[0].phone, y[0].phone)) return kLimit + 1;
        score += kStressedNeighbour;
    }
    // Vowel by vowel, with the consonants after each, up to the final ones.
    std::size_t i = 1, j = 1;
    for (std::size_t vowel = 1; vowel < vowels && score <= kLimit; ++vowel) {
        score += ClusterCost(ConsonantsFrom(x, i), ConsonantsFrom(y, j));
        const int changed = UnstressedCost(x[i].phone, y[j].phone);
        score += vowel + 1 == vowels ? AtTheEnd(changed) : changed;
        ++i, ++j;
    }
    return score;
}

std::optional<double> Scored(int score) {
    if (score > kLimit) return std::nullopt;
    return static_cast<double>(score) / kUnit;
}

}  // namespace

std::optional<double> NearRhymeScore(SoundSpan a, SoundSpan b) {
    const SoundSpan x = RhymingTail(a), y = RhymingTail(b);
    const std::size_t vowels = VowelCount(x);
    if (x.empty() || y.empty() || vowels != VowelCount(y)) return std::nullopt;
    return Scored(TailScore(x, y, vowels));
}

namespace {

bool ShareABase(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (const std::string& p : a)
        for (const std::string& q : b)
            if (p.ends_with(q) || q.ends_with(p)) return true;
    return false;
}

}  // namespace

bool IdenticalRhyme(std::string_view a, std::string_view b) {
    return ShareABase(BasesOf(LowerCase(a)), BasesOf(LowerCase(b)));
}

namespace {

bool Better(const NearRhyme& a, const NearRhyme& b) {
    constexpr long kBand = kUnit / 2;
    const auto band = [](double score) { return std::lround(score * kUnit) / kBand; };
    if (band(a.score) != band(b.score)) return band(a.score) < band(b.score);
    if (a.word->rank != b.word->rank) return a.word->rank < b.word->rank;
    return a.word->spelling < b.word->spelling;
}

}  // namespace

void RankNearRhymes(std::vector<NearRhyme>& rhymes) { std::sort(rhymes.begin(), rhymes.end(), Better); }

NearRhymeFinder::NearRhymeFinder(std::vector<NearCandidate> candidates) : candidates_(std::move(candidates)) {
    std::sort(candidates_.begin(), candidates_.end(),
              [](const NearCandidate& a, const NearCandidate& b) { return a.rank < b.rank; });
    // Words whose tails sound the same are scored once: the score reads
    // only their phones.
    std::map<std::string, std::size_t> groupOf;
    byVowel_.assign(kVowelCount, {});
    for (const NearCandidate& c : candidates_) {
        const SoundSpan tail = RhymingTail(c.sounds);
        if (tail.empty()) continue;
        auto& byCount = byVowel_[static_cast<std::size_t>(tail[0].phone)];
        const std::size_t vowels = VowelCount(tail);
        if (byCount.size() <= vowels) byCount.resize(vowels + 1);
        std::string phones;
        for (const Sound& sound : tail) phones += static_cast<char>(sound.phone);
        const auto [group, added] = groupOf.emplace(phones, byCount[vowels].size());
        if (added) byCount[vowels].push_back({tail, {}});
        byCount[vowels][group->second].words.push_back(&c);
    }
}

std::vector<NearRhyme> NearRhymeFinder::Find(std::string_view spelling, SoundSpan sounds, int list,
                                             std::size_t limit) const {
    std::vector<NearRhyme> found;
    const SoundSpan tail = RhymingTail(sounds);
    if (tail.empty()) return found;
    const std::size_t vowels = VowelCount(tail);
    for (int v = 0; v < kVowelCount; ++v) {
        const Phone vowel = static_cast<Phone>(v);
        if (vowel != tail[0].phone && !Neighbours(vowel, tail[0].phone)) continue;
        const auto& byCount = byVowel_[static_cast<std::size_t>(v)];
        if (byCount.size() <= vowels) continue;
        for (const TailGroup& group : byCount[vowels]) {
            const std::optional<double> score = Scored(TailScore(tail, group.tail, vowels));
            if (!score || *score == 0) continue;
            for (const NearCandidate* c : group.words)
                if (list < 0 || c->list != list) found.push_back({c, *score});
        }
    }
    // Best first; the same word inflected ("oranges") is told only among
    // those that would be offered, which are few.
    std::sort(found.begin(), found.end(), Better);
    const std::vector<std::string> bases = BasesOf(LowerCase(spelling));
    std::vector<NearRhyme> offered;
    for (const NearRhyme& near : found) {
        if (offered.size() == limit) break;
        if (!ShareABase(bases, BasesOf(LowerCase(near.word->spelling)))) offered.push_back(near);
    }
    return offered;
}

}  // namespace sounds
