#include <gtest/gtest.h>

#include "inflection_analogy.h"
#include "spelling_analogy.h"

namespace sounds {
namespace {

using Known = std::vector<std::pair<std::string, std::string>>;

const Known kStrateWords = {
    {"demonstrate", "EY T"}, {"illustrate", "EY T"}, {"prostrate", "AA S T R EY T"},
    {"frustrate", "EY T"},   {"magistrate", "EY T"}, {"orchestrate", "EY T"},
    {"date", "EY T"},        {"senate", "AH T"},
};

TEST(SpellingAnalogy, TakesTheRhymeOfTheWordsSharingTheLongestEnding) {
    const SpellingAnalogy analogy(kStrateWords, AnalogyRule{});
    const AnalogyGuess guess = analogy.Guess("sequestrate");
    EXPECT_EQ(guess.rhymeKey, "EY T");
    // "estrate" is shared by orchestrate alone, too few; "strate" by six.
    EXPECT_EQ(guess.ending, "strate");
    EXPECT_EQ(guess.sharing, 6u);
    // prostrate, stressed earlier, still ends in "EY T" and agrees.
    EXPECT_EQ(guess.agreeing, 6u);
    EXPECT_EQ(analogy.Guess("SEQUESTRATE").rhymeKey, "EY T");
}

TEST(SpellingAnalogy, GuessesNothingWithoutStrongEvidence) {
    const Known split = {{"private", "AY V AH T"}, {"cultivate", "EY T"}, {"motivate", "EY T"},
                         {"activate", "EY T"},     {"captivate", "EY T"}, {"chocolate", "AH T"},
                         {"climate", "AH T"},      {"senate", "AH T"},    {"rate", "EY T"}};
    const SpellingAnalogy analogy(split, AnalogyRule{});
    // "ivate" has a clear majority, but "private", which shares the longer
    // "private", disagrees with it.
    EXPECT_EQ(analogy.Guess("semiprivate").rhymeKey, "");
    // "ate" is split between "EY T" and "AH T".
    EXPECT_EQ(analogy.Guess("novate").rhymeKey, "");
    // No known word ends in "ngk".
    EXPECT_EQ(analogy.Guess("zzngk").rhymeKey, "");
    // Endings shorter than three letters say too little.
    const SpellingAnalogy shortOnly({{"ba", "AA"}, {"ma", "AA"}, {"pa", "AA"}}, AnalogyRule{});
    EXPECT_EQ(shortOnly.Guess("ska").rhymeKey, "");
}

TEST(SpellingAnalogy, DoesNotCountTheWordItself) {
    const SpellingAnalogy analogy({{"rate", "EY T"}, {"irate", "AY R EY T"}, {"berate", "EY T"}}, AnalogyRule{});
    // Only two other words share "rate".
    EXPECT_EQ(analogy.Guess("rate").rhymeKey, "");
}

std::vector<KnownRhymes> Rhymes(const Known& known) {
    std::vector<KnownRhymes> rhymes;
    for (const auto& [spelling, key] : known) rhymes.push_back({spelling, {key}, {}});
    return rhymes;
}

TEST(InflectionAnalogy, AddsWhatTheSuffixAddsAfterTheSameSound) {
    const std::vector<KnownRhymes> known = Rhymes({
        {"arrange", "EY N JH"},
        {"arranges", "EY N JH IH Z"},
        {"change", "EY N JH"},
        {"changes", "EY N JH IH Z"},
        {"exchange", "EY N JH"},
        {"exchanges", "EY N JH IH Z"},
        {"derange", "EY N JH"},
        {"tidy", "AY D IY"},
        {"bum", "AH M"},
        {"hum", "AH M"},
        {"humming", "AH M IH NG"},
        {"drum", "AH M"},
        {"drumming", "AH M IH NG"},
        {"strum", "AH M"},
        {"strumming", "AH M IH NG"},
    });
    const InflectionAnalogy inflection(known);
    EXPECT_EQ(inflection.Guess("deranges").rhymeKey, "EY N JH IH Z");
    EXPECT_EQ(inflection.Guess("bumming").rhymeKey, "AH M IH NG");  // doubled consonant
    // Too few pairs show what "es" after "IY" adds.
    EXPECT_EQ(inflection.Guess("tidies").rhymeKey, "");
    EXPECT_EQ(inflection.Guess("glorps").rhymeKey, "");  // no known stem
}

TEST(InflectionAnalogy, TriesTheLikeliestStemFirst) {
    const struct {
        const char* form;
        const char* suffix;
        std::vector<std::string> stems;
    } cases[] = {
        {"poled", "ed", {"pole", "pol"}},  // one vowel letter and one consonant: a silent e was lost
        {"kited", "ed", {"kite", "kit"}},
        {"lacing", "ing", {"lace", "lac"}},
        {"twiners", "ers", {"twine", "twin"}},
        {"aimed", "ed", {"aim", "aime"}},     // two vowel letters
        {"wanted", "ed", {"want", "wante"}},  // two consonants
        {"bumming", "ing", {"bumm", "bumme", "bum"}},
        {"tidies", "es", {"tidi", "tidie", "tidy"}},
        {"marquees", "s", {"marquee"}},
        {"date", "ed", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(InflectionAnalogy::Stems(c.form, c.suffix), c.stems) << c.form;
}

TEST(InflectionAnalogy, TakesTheStemsReadingAndWeaknessAsAnInflectionWould) {
    std::vector<KnownRhymes> known = Rhymes({
        {"pole", "OW L"},
        {"pol", "AA L"},
        {"roll", "OW L"},
        {"rolled", "OW L D"},
        {"toll", "OW L"},
        {"tolled", "OW L D"},
        {"patrol", "OW L"},
        {"patrolled", "OW L D"},
        {"marquee", "IY"},
        {"tree", "IY"},
        {"trees", "IY Z"},
        {"knee", "IY"},
        {"knees", "IY Z"},
        {"plea", "IY"},
        {"pleas", "IY Z"},
        {"board", "AO R D"},
        {"boarding", "AO R D AH NG"},
        {"hoard", "AO R D"},
        {"hoarding", "AO R D AH NG"},
        {"ward", "AO R D"},
        {"warding", "AO R D AH NG"},
        {"carton", "AA R T AH N"},
        {"cartons", "AA R T AH N Z"},
        {"baton", "AA T AH N"},
        {"batons", "AA T AH N Z"},
        {"Latin", "AE T AH N"},
        {"Latins", "AE T AH N Z"},
    });
    // record: the noun's reading first, the verb's stressed later.
    known.push_back({"record", {"EH K ER D", "AO R D"}, {}});
    // a word whose only rhyme is weak passes its weakness on.
    known.push_back({"kitten", {"IH T AH N"}, {"IH T AH N"}});
    const InflectionAnalogy inflection(known);
    EXPECT_EQ(inflection.Guess("poled").rhymeKey, "OW L D");   // from pole, not pol
    EXPECT_EQ(inflection.Guess("marquees").rhymeKey, "IY Z");  // marquee + s, not marque + es
    EXPECT_EQ(inflection.Guess("recording").rhymeKey, "AO R D AH NG");
    const InflectionGuess kittens = inflection.Guess("kittens");
    EXPECT_EQ(kittens.rhymeKey, "IH T AH N Z");
    EXPECT_TRUE(kittens.weak);
    EXPECT_FALSE(inflection.Guess("poled").weak);
}

}  // namespace
}  // namespace sounds
