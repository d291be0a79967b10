#include <gtest/gtest.h>

#include "inflection_analogy.h"
#include "spelling_analogy.h"

namespace rhymedata {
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

TEST(InflectionAnalogy, AddsWhatTheSuffixAddsAfterTheSameSound) {
    const Known known = {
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
    };
    const InflectionAnalogy inflection(known);
    EXPECT_EQ(inflection.Guess("deranges"), "EY N JH IH Z");
    EXPECT_EQ(inflection.Guess("bumming"), "AH M IH NG");  // doubled consonant
    // Too few pairs show what "es" after "IY" adds.
    EXPECT_EQ(inflection.Guess("tidies"), "");
    EXPECT_EQ(inflection.Guess("glorps"), "");  // no known stem
}

}  // namespace
}  // namespace rhymedata
