// Says how a word sounds: as the pronunciation file has it, else, for a word
// the lexicon lacks, by the data compiler's own analogies: from its stem
// where it is an inflection of a known word ("glorified" from "glorify"),
// else from the words that end the same way, which give only its rhyme.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "phones.h"

namespace sounds {

class SoundsFile;
class InflectionAnalogy;
class SpellingAnalogy;

enum class Source {
    Lexicon,  // the pronunciation file has the word
    Stem,     // an inflection of a word it has
    Ending,   // like words that end the same way: only the rhyme is known
};

struct Pronunciation {
    std::string spelling;  // as the lexicon writes it ("April"), else as asked
    Sounds sounds;
    Source source = Source::Lexicon;
    bool rhymeOnly = false;  // the sounds begin at the rhyme: what comes before is not known
    int list = -1;           // its rhyme list in the lexicon, -1 none
    uint32_t rank = 0;       // its commonness in the lexicon
    uint8_t flags = 0;       // soundsformat::kSoundFlag...
};

// The word of a typed text: the first run of letters, with the apostrophes
// and hyphens between them ("o'er", "well-known"); "" when there is none.
std::string WordOfText(std::string_view text);

class Pronouncer {
public:
    // file must outlive the pronouncer.
    explicit Pronouncer(const SoundsFile& file);
    ~Pronouncer();

    // Nothing when no rule can say the word.
    std::optional<Pronunciation> Pronounce(std::string_view word);
    // The word as the pronunciation file has it; nothing when it lacks it.
    std::optional<Pronunciation> Known(std::string_view word) const;

private:
    void LearnAnalogies();

    const SoundsFile& file_;
    // Learnt from the whole file on the first word it lacks.
    std::unique_ptr<InflectionAnalogy> inflection_;
    std::unique_ptr<SpellingAnalogy> ending_;
};

}  // namespace sounds
