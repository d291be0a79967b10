// The rules that give a word its lists, on small word sets in memory: the
// light last syllable, compounds, weak forms, the ear's merges, stem-first
// analogy, and the sense of a homograph.
#include "lexicon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "casual_forms.h"
#include "regional_spellings.h"
#include "rhyme_lists.h"

namespace rhymedata {
namespace {

struct Word {
    const char* spelling;
    std::vector<std::string> phones;  // none: the dictionary lacks it
    int level = 10;
    double frequency = 100;
};

Lexicon Build(const std::vector<Word>& words) {
    Vocabulary vocabulary;
    std::vector<Commonness> commonness;
    PronouncingDictionary dictionary;
    std::vector<Word> sorted = words;
    std::sort(sorted.begin(), sorted.end(),
              [](const Word& a, const Word& b) { return LowerCase(a.spelling) < LowerCase(b.spelling); });
    for (const Word& w : sorted) {
        vocabulary.push_back({w.spelling, w.level});
        commonness.push_back({false, w.frequency});
        if (!w.phones.empty()) dictionary.pronunciations[LowerCase(w.spelling)] = w.phones;
    }
    return BuildLexicon(vocabulary, commonness, dictionary, sounds::AnalogyRule{});
}

std::vector<std::string> KeysOf(const Lexicon& lexicon, const std::string& spelling) {
    for (const LexiconWord& w : lexicon.words)
        if (w.spelling == spelling) return w.rhymeKeys;
    return {};
}

const std::vector<Word> kTomorrowAndFriends = {
    {"tomorrow", {"T AH0 M AA1 R OW2"}},
    {"borrow", {"B AA1 R OW0"}},
    {"sorrow", {"S AA1 R OW0"}},
    {"window", {"W IH1 N D OW0"}},
    {"go", {"G OW1"}},
    {"radio", {"R EY1 D IY0 OW2"}},
    {"hello", {"HH AH0 L OW1"}},
    {"catfish", {"K AE1 T F IH2 SH"}},
    {"cat", {"K AE1 T"}},
    {"fish", {"F IH1 SH"}},
    {"dish", {"D IH1 SH"}},
    {"selfish", {"S EH1 L F IH0 SH"}},
    {"elfish", {"EH1 L F IH0 SH"}},
    {"oafish", {"OW1 F IH0 SH"}},
    {"a", {"AH0", "EY1"}},
    {"day", {"D EY1"}},
    {"in", {"IH0 N", "IH1 N"}},
    {"win", {"W IH1 N"}},
    {"can", {"K AE1 N", "K AH0 N"}},
    {"man", {"M AE1 N"}},
    {"fun", {"F AH1 N"}},
    {"ton", {"T AH1 N"}},
    {"fire", {"F AY1 ER0"}},
    {"attire", {"AH0 T AY1 R"}},
    {"rabbit", {"R AE1 B AH0 T"}},
    {"habit", {"HH AE1 B IH0 T"}},
};

TEST(BuildLexicon, RhymesALightLastSyllableFromThePrimaryStressWhereAnotherWordDoesToo) {
    const Lexicon lexicon = Build(kTomorrowAndFriends);
    EXPECT_EQ(KeysOf(lexicon, "tomorrow"), (std::vector<std::string>{"AA R OW"}));
    // radio's primary stress rhymes with no other word: it keeps its list,
    // as a weak rhyme there.
    EXPECT_EQ(KeysOf(lexicon, "radio"), (std::vector<std::string>{"OW"}));
    const auto radio = std::find_if(lexicon.words.begin(), lexicon.words.end(),
                                    [](const LexiconWord& w) { return w.spelling == "radio"; });
    EXPECT_EQ(radio->weakKeys, (std::vector<std::string>{"OW"}));
    // catfish is cat + fish: the secondary stress of a compound is real.
    EXPECT_EQ(KeysOf(lexicon, "catfish"), (std::vector<std::string>{"IH SH"}));
    EXPECT_EQ(lexicon.ear.lightFinal, 1u);
    EXPECT_EQ(lexicon.ear.lightFinalKept, 1u);
    EXPECT_EQ(lexicon.ear.compounds, 1u);
}

TEST(BuildLexicon, TakesOnlyTwoCommonWordsOfThreeLettersOrMoreForACompound) {
    const Lexicon lexicon = Build({
        {"shadow", {"SH AE1 D OW2"}},  // "shad" and "ow": no compound
        {"shad", {"SH AE1 D"}, 50},
        {"ow", {"OW1"}},
        {"widow", {"W IH1 D OW0"}},
        {"meadow", {"M EH1 D OW0"}},
        {"willow", {"W IH1 L OW2"}},  // "will" and "ow"
        {"will", {"W IH1 L"}},
        {"pillow", {"P IH1 L OW0"}},
        {"cargo", {"K AA1 R G OW2"}},  // "car" and "go"
        {"car", {"K AA1 R"}},
        {"go", {"G OW1"}},
        {"embargo", {"EH0 M B AA1 R G OW0"}},
        {"catfish", {"K AE1 T F IH2 SH"}},  // cat + fish
        {"cat", {"K AE1 T"}},
        {"fish", {"F IH1 SH"}},
        {"dish", {"D IH1 SH"}},
        {"selfish", {"S EH1 L F IH0 SH"}},
        {"elfish", {"EH1 L F IH0 SH"}},
        {"oafish", {"OW1 F IH0 SH"}},
        {"sunfish", {"S AH1 N F IH2 SH"}},
        {"sun", {"S AH1 N"}},
    });
    EXPECT_EQ(KeysOf(lexicon, "willow"), KeysOf(lexicon, "pillow"));
    EXPECT_EQ(KeysOf(lexicon, "cargo"), KeysOf(lexicon, "embargo"));
    EXPECT_EQ(KeysOf(lexicon, "catfish"), (std::vector<std::string>{"IH SH"}));
    EXPECT_EQ(KeysOf(lexicon, "sunfish"), (std::vector<std::string>{"IH SH"}));
    EXPECT_EQ(lexicon.ear.compounds, 2u);
}

TEST(BuildLexicon, KeepsALightSyllableWhoseOnlyRhymesThereAreIdentical) {
    const Lexicon lexicon = Build({
        {"company", {"K AH1 M P AH0 N IY2"}},
        {"accompany", {"AH0 K AH1 M P AH0 N IY2"}},
        {"sea", {"S IY1"}},
        {"happy", {"HH AE1 P IY0"}},
        {"city", {"S IH1 T IY0"}},
        {"pretty", {"P R IH1 T IY0"}},
        {"axes", {"AE1 K S IH2 Z"}},  // "taxes" ends in "axes", but adds a sound before it: a true rhyme
        {"taxes", {"T AE1 K S IH0 Z"}},
        {"is", {"IH1 Z"}},
        {"fizz", {"F IH1 Z"}},
        {"boxes", {"B AA1 K S IH0 Z"}},
    });
    // company and accompany rhyme only as the same word: both keep the list of "sea", weakly.
    EXPECT_EQ(KeysOf(lexicon, "company"), (std::vector<std::string>{"IY"}));
    EXPECT_EQ(KeysOf(lexicon, "accompany"), (std::vector<std::string>{"IY"}));
    EXPECT_EQ(KeysOf(lexicon, "axes"), KeysOf(lexicon, "taxes"));
    EXPECT_EQ(lexicon.ear.lightFinalKept, 2u);
    EXPECT_EQ(lexicon.ear.lightFinal, 1u);
}

TEST(BuildLexicon, SaysARegionalSpellingAsItsAmericanTwin) {
    Vocabulary vocabulary = {{"color", 10}, {"colour", 10, false, true}, {"collar", 20}, {"honour", 20, false, true}};
    PronouncingDictionary dictionary;
    dictionary.pronunciations = {{"color", {"K AH1 L ER0"}}, {"collar", {"K AA1 L ER0"}}, {"dollar", {"D AA1 L ER0"}}};
    vocabulary.push_back({"dollar", 10});
    std::sort(vocabulary.begin(), vocabulary.end(),
              [](const auto& a, const auto& b) { return a.spelling < b.spelling; });
    EXPECT_EQ(FindAmericanTwins(vocabulary, dictionary), 1u);  // no "honor" to be had
    const std::vector<Commonness> commonness(vocabulary.size(), Commonness{false, 100});
    const Lexicon lexicon = BuildLexicon(vocabulary, commonness, dictionary, sounds::AnalogyRule{});
    EXPECT_EQ(KeysOf(lexicon, "colour"), (std::vector<std::string>{"AH L ER"}));
    EXPECT_EQ(lexicon.regional, 1u);
}

TEST(BuildLexicon, RhymesByStressedFormsAndMergesWhatTheEarCannotTellApart) {
    const Lexicon lexicon = Build(kTomorrowAndFriends);
    EXPECT_EQ(KeysOf(lexicon, "a"), (std::vector<std::string>{}));  // not the letter name's "day"
    EXPECT_EQ(KeysOf(lexicon, "in"), (std::vector<std::string>{"IH N"}));
    EXPECT_EQ(KeysOf(lexicon, "can"), (std::vector<std::string>{"AE N"}));  // not "fun" by its weak form
    EXPECT_EQ(KeysOf(lexicon, "fire"), KeysOf(lexicon, "attire"));
    EXPECT_EQ(KeysOf(lexicon, "rabbit"), KeysOf(lexicon, "habit"));
    EXPECT_EQ(lexicon.ear.merged, 4u);
}

TEST(IsCasualFormOf, AStopFallenOutOfTheFinalConsonants) {
    struct Case {
        const char* casual;
        const char* full;
        bool casualForm;
    };
    const Case cases[] = {
        {"L AE1 S", "L AE1 S T", true},                      // last
        {"F R EH1 N Z", "F R EH1 N D Z", true},              // friends
        {"R IH0 Z IH1 S", "R IH0 Z IH1 S T S", true},        // resists: the stop and what follows it
        {"L EH1 NG TH", "L EH1 NG K TH", true},              // length
        {"K UW1", "K UW1 Z", false},                         // coups: a silent letter, no stop
        {"K L OW1 Z", "K L OW1 DH Z", false},                // clothes
        {"L AE1 S T", "L AE1 S", false},                     // the full form is no casual one
        {"L AE1 S T", "L AE1 S T", false},                   // the same
        {"R AH0 S P EH1 K S", "R IH0 S P EH1 K T S", true},  // respects: before the rhyme, all may differ
        {"R IH0 Z IH1 S", "R IH0 Z AY1 S T S", false},       // another stressed vowel
        {"P R IH1 N ER0", "P R IH1 N T ER0", true},          // printer: T between N and a vowel
        {"T W EH1 N IY0", "T W EH1 N T IY0", true},          // twenty
        {"HH AE1 N S AH0 M", "HH AE1 N D S AH0 M", false},   // handsome: no T before a vowel
        {"AO1 F AH0 N", "AO1 F T AH0 N", false},             // often: not the final consonants
        {"L AE1 S K", "L AE1 S T", false},                   // another consonant, not one left out
        {"S T", "S T S", false},                             // no vowel
        {"F AO1 R S", "F AO1 R TH S", true},                 // fourths: a TH falls out too
        {"T AE1 T", "T AE1 K T", true},                      // tact: the first of the final consonants
        {"D IH1 N T", "D IH1 D AH0 N T", true},              // didn't: a D before N, with its schwa
        {"D IH1 N T", "D IH1 D N T", true},
        {"HH IH1 N", "HH IH1 D AH0 N", true},     // hidden said "hin'": the D and schwa
        {"HH IH1 N T", "HH IH1 D AH0 N", false},  // nothing fell out for the T
        {"G OW1 IH0 N", "G OW1 IH0 NG", true},    // goin'
        {"K IH1 N", "K IH1 NG", false},           // kin is not king: a stressed vowel
        {"R AO1 NG", "R AO1 N", false},           // the other way round
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCasualFormOf(c.casual, c.full), c.casualForm) << c.casual << " / " << c.full;
}

TEST(BuildLexicon, RhymesAWordByItsFullFormNotItsCasualOne) {
    const Lexicon lexicon = Build({
        {"last", {"L AE1 S T", "L AE1 S"}},
        {"fast", {"F AE1 S T"}},
        {"class", {"K L AE1 S"}},
        {"mass", {"M AE1 S"}},
        {"coups", {"K UW1", "K UW1 Z"}},
        {"you", {"Y UW1"}},
        {"ooze", {"UW1 Z"}},
        {"wanting", {"W AA1 N T IH0 NG", "W AA1 N IH0 NG"}},
        {"conning", {"K AA1 N IH0 NG"}},
    });
    EXPECT_EQ(KeysOf(lexicon, "last"), (std::vector<std::string>{"AE S T"}));
    EXPECT_EQ(KeysOf(lexicon, "coups"), (std::vector<std::string>{"UW", "UW Z"}));
    // Nothing else says "-anting": wanting rhymes with conning, weakly.
    EXPECT_EQ(KeysOf(lexicon, "wanting"), (std::vector<std::string>{"AA N T AH NG", "AA N AH NG"}));
    EXPECT_EQ(lexicon.ear.casualForms, 1u);
    EXPECT_EQ(lexicon.ear.casualKept, 1u);
}

TEST(BuildLexicon, RhymesAWordByItsOwnReadingNotItsAbbreviationsLetterByLetter) {
    const Lexicon lexicon = Build({
        {"a", {"AH0", "EY1"}},
        {"m", {"EH1 M"}},
        {"u", {"Y UW1"}},
        {"s", {"EH1 S"}},
        {"o", {"OW1"}},
        {"k", {"K EY1"}},
        {"us", {"AH1 S", "Y UW2 EH1 S"}},
        {"am", {"AE1 M", "EY1 EH1 M"}},
        {"ok", {"OW2 K EY1"}},  // no other reading: it stays
        {"bus", {"B AH1 S"}},
        {"yes", {"Y EH1 S"}},
        {"ham", {"HH AE1 M"}},
        {"them", {"DH EH1 M"}},
        {"day", {"D EY1"}},
    });
    EXPECT_EQ(KeysOf(lexicon, "us"), (std::vector<std::string>{"AH S"}));
    EXPECT_EQ(KeysOf(lexicon, "am"), (std::vector<std::string>{"AE M"}));
    EXPECT_EQ(KeysOf(lexicon, "ok"), (std::vector<std::string>{"EY"}));
    EXPECT_EQ(lexicon.ear.spelledOut, 2u);
}

TEST(BuildLexicon, PronouncesAnInflectedFormFromItsStemBeforeItsEnding) {
    std::vector<Word> words = {
        {"brisket", {"B R IH1 S K AH0 T"}},
        {"basket", {"B AE1 S K AH0 T"}},
        {"baskets", {"B AE1 S K AH0 T S"}},
        {"casket", {"K AE1 S K AH0 T"}},
        {"caskets", {"K AE1 S K AH0 T S"}},
        {"gasket", {"G AE1 S K AH0 T"}},
        {"gaskets", {"G AE1 S K AH0 T S"}},
        {"briskets", {}},
        {"sequestrate", {}},
        {"demonstrate", {"D EH1 M AH0 N S T R EY2 T"}},
        {"frustrate", {"F R AH1 S T R EY2 T"}},
        {"illustrate", {"IH1 L AH0 S T R EY2 T"}},
    };
    const Lexicon lexicon = Build(words);
    // "-skets" says baskets, caskets, gaskets; brisket says otherwise.
    EXPECT_EQ(KeysOf(lexicon, "briskets"), (std::vector<std::string>{"IH S K AH T S"}));
    EXPECT_EQ(KeysOf(lexicon, "sequestrate"), (std::vector<std::string>{"EY T"}));  // no stem: its ending
    EXPECT_EQ(lexicon.byInflection, 1u);
    EXPECT_EQ(lexicon.byEnding, 1u);
    EXPECT_EQ(lexicon.stemOverEnding, 1u);
}

LexiconWord Entry(const char* spelling, std::vector<std::string> keys, int level = 10, double frequency = 100) {
    return {spelling, level, false, std::move(keys), {}, {false, frequency}};
}

std::string MainKey(const Lexicon& lexicon, const RhymeLists& lists, const std::string& spelling) {
    for (std::size_t i = 0; i < lexicon.words.size(); ++i)
        if (lexicon.words[i].spelling == spelling)
            return lists.mainList[i] < 0 ? "" : lists.keys[static_cast<std::size_t>(lists.mainList[i])];
    return "?";
}

TEST(GatherRhymeLists, LeadsAHomographToItsMainReadingUnlessTheTableSaysOtherwise) {
    Lexicon lexicon;
    lexicon.words = {
        Entry("tears", {"EH R Z", "IH R Z"}),
        Entry("cares", {"EH R Z"}),
        Entry("stairs", {"EH R Z"}),
        Entry("fears", {"IH R Z"}),
        Entry("years", {"IH R Z"}),
        Entry("sears", {"IH R Z"}),
        Entry("gets", {"EH T S", "IH T S"}),
        Entry("lets", {"EH T S"}, 20, 5),
        Entry("its", {"IH T S"}),
        Entry("hits", {"IH T S"}),
        Entry("fits", {"IH T S"}),
        Entry("wound", {"AW N D", "UW N D"}),
        Entry("found", {"AW N D"}),
        Entry("tuned", {"UW N D"}, 35),
        // A weak first key (a light syllable kept where it rhymes with nothing
        // else) gives way to a full reading that has a list.
        Entry("probably", {"IY", "AA B L IY"}),
        Entry("sea", {"IY"}),
        Entry("nobly", {"AA B L IY"}),
    };
    lexicon.words[14].weakKeys = {"IY"};
    RhymeLists lists;
    std::string error;
    ASSERT_TRUE(GatherRhymeLists(lexicon, {}, lists, error)) << error;
    // gets leads to lets, though "its", "hits" and "fits" are more, and more common.
    EXPECT_EQ(MainKey(lexicon, lists, "gets"), "EH T S");
    EXPECT_EQ(MainKey(lexicon, lists, "tears"), "EH R Z");
    EXPECT_EQ(MainKey(lexicon, lists, "probably"), "AA B L IY");
    EXPECT_EQ(lists.mainByTable, 0u);
    EXPECT_EQ(lists.otherReadings, 4u);  // gets, tears, wound and probably, each in one other list
    // It stands weakly in the list of its other reading.
    const auto its =
        static_cast<std::size_t>(std::find(lists.keys.begin(), lists.keys.end(), "IH T S") - lists.keys.begin());
    const auto lets =
        static_cast<std::size_t>(std::find(lists.keys.begin(), lists.keys.end(), "EH T S") - lists.keys.begin());
    EXPECT_TRUE(IsWeakMember(lexicon.words[6], lists.mainList[6], lists, its));
    EXPECT_FALSE(IsWeakMember(lexicon.words[6], lists.mainList[6], lists, lets));
    EXPECT_FALSE(IsWeakMember(lexicon.words[8], lists.mainList[8], lists, its));

    ASSERT_TRUE(GatherRhymeLists(lexicon, {{"wound", "tuned"}, {"tears", "fears"}}, lists, error)) << error;
    EXPECT_EQ(MainKey(lexicon, lists, "wound"), "UW N D");
    EXPECT_EQ(MainKey(lexicon, lists, "tears"), "IH R Z");
    EXPECT_EQ(lists.mainByTable, 2u);
    // The word still stands in each of its lists.
    const auto cares = std::find(lists.keys.begin(), lists.keys.end(), "EH R Z") - lists.keys.begin();
    EXPECT_TRUE(std::binary_search(lists.words[cares].begin(), lists.words[cares].end(), "tears"));

    for (const HomographTable& bad : {HomographTable{{"found", "wound"}}, HomographTable{{"wound", "fears"}},
                                      HomographTable{{"nonesuch", "fears"}}}) {
        EXPECT_FALSE(GatherRhymeLists(lexicon, bad, lists, error)) << bad.begin()->first;
        EXPECT_NE(error.find(bad.begin()->first), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace rhymedata
