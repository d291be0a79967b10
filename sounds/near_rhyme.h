// Near (slant) rhymes: words whose ends sound alike without rhyming
// perfectly, as "orange" and "porridge", "month" and "once", "window" and
// "widow". One score says how near two words come; the lower the nearer,
// 0 for a perfect rhyme.
//
// The score compares the words' tails from their last primary stress (the
// rhyme a listener hears), which must hold as many vowels:
// - the stressed vowels must be the same or neighbours in the mouth
//   (IY~IH, UW~UH, EH~AE, EY~EH, AA~AO~AH, OW~AO, ER~AH), else the words do
//   not rhyme at all;
// - the rest is an edit distance in which a change of voicing alone costs
//   little (T and D), a change of place within one manner more (M and N,
//   S and SH), any other change most; a consonant put in or left out costs
//   less than a changed vowel; the last vowel and the consonants that end
//   the word weigh more than the sounds before them, since the ear waits
//   for them; and the unstressed AH and IH count as nearly the same.
// The weights are in near_rhyme.cpp, with their reasons.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phones.h"

namespace sounds {

// The part of a pronunciation the score compares: from the last primary
// stress (LastStressStart) to the end.
SoundSpan RhymingTail(SoundSpan sounds);

// How near two pronunciations rhyme: 0 for the same tail, up to
// kNearestScoreLimit for a near rhyme; nothing when they do not come near
// (another stressed vowel, another number of vowels, or too far apart).
std::optional<double> NearRhymeScore(SoundSpan a, SoundSpan b);

inline constexpr double kNearestScoreLimit = 2.0;

// The words offered as near rhymes are of SCOWL's level 35 ("words in most
// dictionaries") or below, and not rare.
inline constexpr int kLargestNearRhymeLevel = 35;

// Whether two spellings are the same word for rhyming: one, without a
// final -s, -es, -ed, -ing or -ly, ends with the other so reduced
// ("orange", "oranges"; "sure", "ensured").
bool IdenticalRhyme(std::string_view a, std::string_view b);

// A word that may be offered as a near rhyme. Its spelling and sounds are
// held by whoever made the finder (the pronunciation file, the compiler's
// lexicon), for as long as the finder lives.
struct NearCandidate {
    std::string_view spelling;
    SoundSpan sounds;
    uint32_t rank = 0;  // commonness: 0 the most common
    int list = -1;      // its rhyme list, -1 none: words of the probe's own list rhyme perfectly
};

struct NearRhyme {
    const NearCandidate* word = nullptr;
    double score = 0;
};

// Puts near rhymes best first: by bands of score half a changed consonant
// wide, within a band the more common first.
void RankNearRhymes(std::vector<NearRhyme>& rhymes);

// Finds the near rhymes of any pronunciation among a fixed set of
// candidates, quickly: they are kept by their stressed vowel and number of
// vowels, so a search looks only at those that can come near.
class NearRhymeFinder {
public:
    explicit NearRhymeFinder(std::vector<NearCandidate> candidates);

    // The near rhymes of spelling, said as sounds, in its rhyme list
    // (-1 none): best first (by score band, then commonness), at most limit,
    // without perfect and identical rhymes.
    std::vector<NearRhyme> Find(std::string_view spelling, SoundSpan sounds, int list, std::size_t limit) const;

    std::size_t size() const { return candidates_.size(); }

private:
    // The candidates whose rhyming tails have the same phones, by rank.
    struct TailGroup {
        SoundSpan tail;
        std::vector<const NearCandidate*> words;
    };
    std::vector<NearCandidate> candidates_;
    // (stressed vowel, vowel count) -> the groups.
    std::vector<std::vector<std::vector<TailGroup>>> byVowel_;
};

}  // namespace sounds
