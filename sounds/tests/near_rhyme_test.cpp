// Pairs a verse writer has judged, and the order the near rhymes come in.
#include "near_rhyme.h"

#include <gtest/gtest.h>

#include "sounds_testing.h"

namespace sounds {
namespace {

using testing::Said;

TEST(NearRhymeScore, AcceptsWhatAWriterWouldAndRefusesTheRest) {
    const struct {
        const char* a;
        const char* b;
        bool near;  // a near rhyme (or a perfect one, which scores 0)
        const char* why;
    } cases[] = {
        {"AO1 R AH0 N JH", "P AO1 R IH0 JH", true, "orange, porridge: an N left out, the schwas alike"},
        {"AO1 R AH0 N JH", "S T AO1 R IH0 JH", true, "orange, storage"},
        {"M AH1 N TH", "W AH1 N S", true, "month, once: the final fricative made elsewhere"},
        {"M AH1 N TH", "HH AH1 N T S", true, "month, hunts: the T between N and S is heard anyway"},
        {"W IH1 N D OW0", "W IH1 D OW0", true, "window, widow"},
        {"W IH1 N D OW0", "M IH1 N OW0", true, "window, minnow"},
        {"M Y UW1 Z IH0 K", "K Y UW1 B IH0 K", true, "music, cubic: one consonant between the vowels"},
        {"M Y UW1 Z IH0 K", "T UW1 N IH0 K", true, "music, tunic"},
        {"S IH1 L V ER0", "R IH1 V ER0", true, "silver, river"},
        {"S IH1 L V ER0", "P IH1 L F ER0", true, "silver, pilfer: voicing alone"},
        {"P R AA1 B L AH0 M", "K AA1 L AH0 M", true, "problem, column"},
        {"M OW1 M AH0 N T", "K AH0 M P OW1 N AH0 N T", true, "moment, component"},
        {"IY1 V N IH0 NG", "L IY1 V IH0 NG", true, "evening, leaving"},
        {"HH AA1 R T", "HH AA1 R D", true, "heart, hard"},
        {"T AY1 M", "L AY1 N", true, "time, line: nasals"},
        {"K AE1 T", "B EH1 T", true, "cat, bet: neighbouring vowels"},
        {"D AA1 G", "L AO1 G", true, "dog, log"},
        {"L AH1 V", "M UW1 V", false, "love, move: vowels apart"},
        {"M AH1 N TH", "M UW1 N", false, "month, moon"},
        {"M Y UW1 Z IH0 K", "M AE1 JH IH0 K", false, "music, magic"},
        {"HH AE1 P IY0", "S AA1 R IY0", false, "happy, sorry"},
        {"AO1 R AH0 N JH", "D AO1 R", false, "orange, door: another number of syllables"},
        {"K AE1 T", "D AA1 G", false, "cat, dog"},
        {"S IH1 L V ER0", "S IH1 K S T IY0", false, "silver, sixty: too far apart"},
        {"M AH1 N TH", "M AH1 D", false, "month, mud: the end all changed"},
    };
    for (const auto& c : cases) {
        const std::optional<double> score = NearRhymeScore(Said(c.a), Said(c.b));
        EXPECT_EQ(score.has_value(), c.near) << c.why << (score ? " scored " + std::to_string(*score) : "");
        EXPECT_EQ(NearRhymeScore(Said(c.b), Said(c.a)), score) << c.why << ": not the same both ways";
    }
}

TEST(NearRhymeScore, IsZeroForPerfectRhymesAndOrdersNearOnes) {
    EXPECT_EQ(NearRhymeScore(Said("D EY1 T"), Said("S IH0 K W EH1 S T R EY2 T")), std::nullopt);  // 1 vowel and 2
    EXPECT_EQ(NearRhymeScore(Said("T AH0 M AA1 R OW2"), Said("B AA1 R OW0")), 0.0);  // from the primary stress
    EXPECT_EQ(NearRhymeScore(Said("D EY1 T"), Said("L EY1 T")), 0.0);
    // A change of voicing costs less than one of place, which costs less than any other.
    const double voicing = *NearRhymeScore(Said("HH AA1 R T"), Said("HH AA1 R D"));
    const double place = *NearRhymeScore(Said("HH AA1 R T"), Said("HH AA1 R K"));
    const double other = *NearRhymeScore(Said("HH AA1 R T"), Said("HH AA1 R M"));
    EXPECT_LT(voicing, place);
    EXPECT_LT(place, other);
    // The same change weighs more at the end than between vowels.
    const double between = *NearRhymeScore(Said("B AE1 T ER0"), Said("B AE1 D ER0"));
    const double atTheEnd = *NearRhymeScore(Said("B AE1 T"), Said("B AE1 D"));
    EXPECT_LT(between, atTheEnd);
    // The last vowel weighs more than one before it: "kinda" is further from
    // "window" than "ditto", whose consonants differ.
    EXPECT_LT(*NearRhymeScore(Said("W IH1 N D OW0"), Said("D IH1 T OW0")),
              *NearRhymeScore(Said("W IH1 N D OW0"), Said("K IH1 N D AH0")));
    // The unstressed schwas are nearly the same.
    EXPECT_LT(*NearRhymeScore(Said("R AE1 B AH0 T"), Said("R AE1 B IH0 T")), voicing);
}

TEST(IdenticalRhyme, TellsTheSameWordInflected) {
    const struct {
        const char* a;
        const char* b;
        bool identical;
    } cases[] = {
        {"orange", "oranges", true}, {"memory", "memories", true}, {"sure", "ensured", true},
        {"Window", "windows", true}, {"moment", "momently", true}, {"orange", "porridge", false},
        {"month", "once", false},    {"raced", "race", true},      {"pies", "pie", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IdenticalRhyme(c.a, c.b), c.identical) << c.a << " " << c.b;
}

TEST(NearRhymeFinder, OffersTheNearestFirstAndTheCommonerWithinABand) {
    // The finder reads sounds its maker holds.
    const std::vector<std::pair<const char*, Sounds>> words = {
        {"porridge", Said("P AO1 R IH0 JH")},      {"storage", Said("S T AO1 R IH0 JH")},
        {"forage", Said("F AO1 R IH0 JH")},        {"foreign", Said("F AO1 R AH0 N")},
        {"oranges", Said("AO1 R AH0 N JH AH0 Z")}, {"door", Said("D AO1 R")},
        {"lozenge", Said("L AA1 Z AH0 N JH")},     {"borage", Said("B AO1 R AH0 N JH")},
    };
    const uint32_t ranks[] = {900, 300, 800, 200, 10, 5, 100, 1000};
    const int lists[] = {1, 1, 1, 2, 3, 4, 5, 6};
    std::vector<NearCandidate> candidates;
    for (std::size_t i = 0; i < words.size(); ++i)
        candidates.push_back({words[i].first, words[i].second, ranks[i], lists[i]});
    const NearRhymeFinder finder(std::move(candidates));
    std::vector<std::string> found;
    for (const NearRhyme& near : finder.Find("orange", Said("AO1 R AH0 N JH"), 7, 10))
        found.emplace_back(near.word->spelling);
    // borage rhymes perfectly; oranges is orange; door has one vowel.
    EXPECT_EQ(found, (std::vector<std::string>{"foreign", "storage", "forage", "porridge", "lozenge"}));
    EXPECT_EQ(finder.Find("orange", Said("AO1 R AH0 N JH"), 7, 2).size(), 2u);
    // The words of the probe's own list rhyme perfectly and are left out.
    EXPECT_EQ(finder.Find("orange", Said("AO1 R AH0 N JH"), 1, 10).size(), 2u);
}

}  // namespace
}  // namespace sounds
