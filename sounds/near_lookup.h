// What a request for near rhymes answers (the near-rhyme key of the Rhyme
// window, `rhyme --near`): for a word the lexicon holds but the index does
// not, its own rhyme list first ("clime" brings the list of "time"); then
// its near rhymes, best first. A word the lexicon lacks is pronounced by
// the analogies of the data compiler.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "near_rhyme.h"
#include "pronouncer.h"
#include "rhyme_engine.h"
#include "sounds_file.h"

namespace sounds {

inline constexpr std::size_t kNearRhymeLimit = 100;

enum class NearStatus {
    Found,          // ownList and nearRhymes hold the answer (either may be empty)
    NotPronounced,  // no rule can say the word
    NoSounds,       // the pronunciation file is missing or refused: SoundsProblem() says why
    DataFailure,    // a rhyme data file could not be read for the word's own list
};

struct NearAnswer {
    NearStatus status = NearStatus::Found;
    std::vector<std::string> ownList;
    std::vector<std::string> nearRhymes;
};

class NearLookup {
public:
    // The pronunciation file is read from engine's data folder on the first
    // request, and again on a request after it could not be read.
    explicit NearLookup(RhymeEngine& engine);
    ~NearLookup();

    NearAnswer Look(std::string_view typed, std::size_t limit = kNearRhymeLimit);

    // Why the pronunciation file was refused, after NoSounds.
    const std::string& SoundsProblem() const { return file_.Problem(); }
    // The pronunciation file, read when it could be.
    bool Load();
    const SoundsFile& File() const { return file_; }
    // What says the words of the file, for the meter of a text too; null
    // when the file cannot be read (SoundsProblem() says why).
    Pronouncer* Pronouncing() { return Load() ? pronouncer_.get() : nullptr; }

private:
    // The list of the index that holds the word, read through the engine;
    // false on a data file failure.
    bool OwnList(const Pronunciation& word, std::vector<std::string>& list);
    bool ReadList(std::string_view lookedUp, std::vector<std::string>& words, bool& found);

    RhymeEngine& engine_;
    SoundsFile file_;
    bool loaded_ = false;
    std::unique_ptr<Pronouncer> pronouncer_;
    std::unique_ptr<NearRhymeFinder> finder_;
};

// The candidates for near rhymes among the file's words: every word of
// level 35 or below that is not rare and has a rhyme.
std::vector<NearCandidate> NearCandidatesOf(const SoundsFile& file);

}  // namespace sounds
