#include "rhyme_key.h"

#include <gtest/gtest.h>

#include "light_syllables.h"
#include "pronouncing_dictionary.h"
#include "reduced_vowels.h"

namespace rhymedata {
namespace {

TEST(RhymeKey, RunsFromTheLastStressedVowelWithStressMarksDropped) {
    const struct {
        const char* phones;
        const char* key;
    } cases[] = {
        {"D EY1 T", "EY T"},
        {"S IH0 K W EH1 S T R EY2 T", "EY T"},  // secondary stress counts
        {"W IH1 N D OW0 P EY2 N", "EY N"},      // windowpane rhymes with pane
        {"HH AE1 P IY0", "AE P IY"},            // unstressed vowels after it belong to the rhyme
        {"M AE1 JH IH0 S T R EY2 T", "EY T"},
        {"L IH0 V ER0 M AO1 R", "AO R"},
        {"DH AH0", "AH"},  // no stressed vowel: from the last vowel
        {"SH", ""},        // no vowel, no rhyme
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RhymeKey(c.phones), c.key) << c.phones;
}

TEST(RhymeKey, CanPassASecondaryStressOnTheLastVowel) {
    const struct {
        const char* phones;
        const char* key;
    } cases[] = {
        {"T AH0 M AA1 R OW2", "AA R OW"},           // tomorrow, as borrow
        {"R IY0 AE1 L AH0 T IY2", "AE L AH T IY"},  // reality, as vitality
        {"S T AE1 G ER0 IH2 NG", "AE G ER IH NG"},  // staggering
        {"N OW1 B AA2 D IY2", "AA D IY"},           // the next stressed vowel, not the primary
        {"S IH0 K W EH1 S T R EY2 T", "EH S T R EY T"},
        {"D EY1 T", "EY T"},  // a primary stress stays
        {"R EY2", "EY"},      // nothing stressed before it
    };
    for (const auto& c : cases) EXPECT_EQ(RhymeKey(c.phones, true), c.key) << c.phones;
}

TEST(EarKey, MergesWhatTheEarCannotTellApart) {
    const struct {
        const char* key;
        const char* heard;
        bool primaryStress = true;
    } cases[] = {
        {"AE B IH T", "AE B AH T"},  // habit, as rabbit
        {"AE B AH T", "AE B AH T"},
        {"IH T IY", "IH T IY"},  // a stressed IH stays
        {"OW Z IH Z", "OW Z AH Z"},
        {"AY ER", "AY R"},  // fire, as attire
        {"AY ER Z", "AY R Z"},
        {"AW ER", "AW R"},  // hour, as our
        {"ER", "ER"},
        {"AA ER", "AA ER"},
        {"AO G", "AA G"},  // dog, as frog
        {"AO NG", "AA NG"},
        {"AO F AH N", "AA F AH N"},  // often, as soften
        {"AO S T", "AA S T"},
        {"AO TH", "AA TH"},
        {"AO SH", "AA SH"},
        {"AO L", "AO L"},  // fall is not doll
        {"AO", "AO"},
        {"AO R", "AO R"},
        {"AY AH L AH N S", "AY L AH N S"},  // violence, as silence
        {"OY AH L", "OY L"},                // royal, as soil
        {"UW AH L", "UW L"},                // cruel, as cool
        {"UW AH L", "UW AH L", false},      // spiritual's secondary stress: not as school
        {"AY AH N", "AY AH N"},             // lion is not line
        {"EH AH L", "EH AH L"},             // no long vowel
        {"EH N T S", "EH N S"},             // cents, as sense
        {"IH N T S", "IH N S"},
        {"EH N T", "EH N T"},
        {"EH N T S T", "EH N T S T"},
        {"IY R", "IH R"},  // here, as dear
        {"IY R Z", "IH R Z"},
        {"IY R OW", "IY R OW"},  // hero: before a vowel, it stays
        {"UW R", "UH R"},        // poor, as sure
        {"OW R", "AO R"},
        {"EY R", "EH R"},
        {"AE R IY", "EH R IY"},  // carry, as very
        {"AE R", "AE R"},
        {"AH R IY", "ER IY"},  // curry, as hurry
        {"AH R", "AH R"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EarKey(c.key, nullptr, c.primaryStress), c.heard) << c.key;

    unsigned merged = 0;
    EarKey("AO G", &merged);
    EarKey("EH N T S", &merged);
    EXPECT_EQ(merged, kClothVowel | kIntrusiveT);
}

TEST(ReducedVowels, HearsAnUnstressedIYAsTheSchwaOfTheWordsEndingAlike) {
    PronouncingDictionary dictionary;
    dictionary.pronunciations = {
        {"beautiful", {"B Y UW1 T AH0 F AH0 L"}}, {"pitiful", {"P IH1 T IH0 F AH0 L"}},
        {"merciful", {"M ER1 S IH0 F AH0 L"}},    {"dutiful", {"D UW1 T IY0 F AH0 L"}},
        {"various", {"V EH1 R IY0 AH0 S"}},       {"serious", {"S IH1 R IY0 AH0 S"}},
        {"pompous", {"P AA1 M P AH0 S"}},         {"berries", {"B EH1 R IY0 Z"}},
        {"Sarah's", {"S EH1 R AH0 Z"}},           {"terrace", {"T EH1 R AH0 S"}},
    };
    const ReducedVowels reduced(dictionary);
    const struct {
        const char* key;
        const char* heard;
    } cases[] = {
        {"UW T IY F AH L", "UW T AH F AH L"},  // dutiful, as beautiful
        {"EH R IY AH S", "EH R IY AH S"},      // various: most have IY before "AH S"
        {"EH R IY Z", "EH R IY Z"},            // berries: no vowel after it
        {"IY", "IY"},                          // the stressed vowel itself
    };
    for (const auto& c : cases) {
        bool changed = false;
        EXPECT_EQ(reduced.Reduce(c.key, changed), c.heard) << c.key;
        EXPECT_EQ(changed, std::string_view(c.key) != c.heard) << c.key;
    }
}

TEST(LightSyllables, TellsAQuirkOfStressFromARealSecondaryStress) {
    PronouncingDictionary dictionary;
    dictionary.pronunciations = {
        {"happy", {"HH AE1 P IY0"}},
        {"city", {"S IH1 T IY0"}},
        {"reality", {"R IY0 AE1 L AH0 T IY2"}},
        {"date", {"D EY1 T"}},
        {"create", {"K R IY0 EY1 T"}},
        {"demonstrate", {"D EH1 M AH0 N S T R EY2 T"}},
        {"frustrate", {"F R AH1 S T R EY2 T"}},
        {"senate", {"S EH1 N AH0 T"}},
        {"sequestrate", {"S IH0 K W EH1 S T R EY2 T"}},
        {"borrow", {"B AA1 R OW0"}},
        {"tomorrow", {"T AH0 M AA1 R OW2"}},
    };
    const LightSyllables light(dictionary);
    // As often unstressed as not: no majority, so no quirk.
    EXPECT_FALSE(light.FinalIsLight("T AH0 M AA1 R OW2"));
    // Most words with an earlier primary stress leave a final IY unstressed.
    EXPECT_TRUE(light.FinalIsLight("R IY0 AE1 L AH0 T IY2"));
    EXPECT_FALSE(light.FinalIsLight("HH AE1 P IY0"));
    // Most stress a final "EY T" ("AH T" is another rime).
    EXPECT_FALSE(light.FinalIsLight("S IH0 K W EH1 S T R EY2 T"));
    // Without a primary stress before it, a secondary stress is the rhyme's.
    EXPECT_FALSE(light.FinalIsLight("T IY2"));
    char stress = ' ';
    EXPECT_EQ(LightSyllables::FinalRime("S T AE1 G ER0 IH2 NG", stress), "IH NG");
    EXPECT_EQ(stress, '2');
    EXPECT_EQ(LightSyllables::FinalRime("D EY1 T", stress), "");
    EXPECT_EQ(stress, ' ');
}

TEST(PronouncingLine, ReadsWordVariantAndPhonesWithoutTheNote) {
    std::string word, phones;
    int variant = 0;
    ASSERT_TRUE(ParsePronouncingLine(R"x(  "read(2)": "R IY1 D",)x", word, variant, phones));
    EXPECT_EQ(word, "read");
    EXPECT_EQ(variant, 2);
    EXPECT_EQ(phones, "R IY1 D");

    ASSERT_TRUE(ParsePronouncingLine(R"x(  "aalto": "AA1 L T OW2 # name, finnish",)x", word, variant, phones));
    EXPECT_EQ(word, "aalto");
    EXPECT_EQ(variant, 1);
    EXPECT_EQ(phones, "AA1 L T OW2");

    ASSERT_TRUE(ParsePronouncingLine(R"x(  "don't": "D OW1 N T")x", word, variant, phones));
    EXPECT_EQ(word, "don't");

    EXPECT_FALSE(ParsePronouncingLine("export const dictionary = {", word, variant, phones));
    EXPECT_FALSE(ParsePronouncingLine("}", word, variant, phones));
    EXPECT_FALSE(ParsePronouncingLine(R"x(  "word": "",)x", word, variant, phones));
}

}  // namespace
}  // namespace rhymedata
