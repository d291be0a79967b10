// The whole compiler on small inputs in the real formats, read back through
// the engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "compiler.h"
#include "ending_groups.h"
#include "engine_check.h"
#include "file_bytes.h"
#include "fixture_inputs.h"
#include "scratch_dir.h"

namespace rhymedata {
namespace {

// Takes its argument by value, so that the caller's list keeps the order other checks depend on.
std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

// Compiles one small set of inputs afresh for each test, so a test may change inputs_ without
// touching the others. The inputs are chosen together: a word added to one of them can change list
// sizes, near rhymes and the counters that several tests expect.
class FixtureCompile : public ::testing::Test {
protected:
    // The inputs have to be on disk before CompileRhymeData runs at the end. A failed assertion
    // here keeps the test body from running on a half-filled result.
    void SetUp() override {
        inputs_.dictionary = testing::WriteDictionary(
            dir_.path(), {
                             {"bed", "B EH1 D"},
                             {"date", "D EY1 T"},
                             {"demonstrate", "D EH1 M AH0 N S T R EY2 T"},
                             {"fate", "F EY1 T"},
                             {"frustrate", "F R AH1 S T R EY2 T"},
                             {"gate", "G EY1 T"},
                             {"great", "G R EY1 T"},
                             {"illustrate", "IH1 L AH0 S T R EY2 T"},
                             {"kate", "K EY1 T"},
                             {"lonely", "L OW1 N L IY0"},
                             {"love", "L AH1 V"},
                             {"need", "N IY1 D"},
                             {"prostrate", "P R AA1 S T R EY2 T"},
                             {"read", "R EH1 D"},
                             {"read(2)", "R IY1 D"},
                             {"red", "R EH1 D"},
                             {"seed", "S IY1 D"},
                             {"counterdemonstrators", "K AW1 N T ER0 D EH2 M AH0 N S T R EY2 T ER0 Z"},
                             {"demonstrators", "D EH1 M AH0 N S T R EY2 T ER0 Z"},
                             {"illustrators", "IH1 L AH0 S T R EY2 T ER0 Z"},
                             {"borrow", "B AA1 R OW0"},
                             {"sorrow", "S AA1 R OW0"},
                             {"tomorrow", "T AH0 M AA1 R OW2"},
                             {"go", "G OW1"},
                             {"no", "N OW1"},
                             {"navarro", "N AH0 V AA1 R OW0"},
                             {"fire", "F AY1 ER0"},
                             {"admire", "AH0 D M AY1 ER0"},
                             {"attire", "AH0 T AY1 R"},
                             {"cover", "K AH1 V ER0"},
                             {"covering", "K AH1 V ER0 IH0 NG"},
                             {"hovering", "HH AH1 V ER0 IH0 NG"},
                             {"hoover", "HH UW1 V ER0"},
                             {"maneuver", "M AH0 N UW1 V ER0"},
                             {"maneuvering", "M AH0 N UW1 V ER0 IH0 NG"},
                             {"louver", "L UW1 V ER0"},
                             {"louvering", "L UW1 V ER0 IH0 NG"},
                             {"groover", "G R UW1 V ER0"},
                             {"grooverer", "G R UW1 V ER0 ER0"},
                         });
        // The number that ends a list's file name is the level of its words. The dictionary alone
        // puts no word into the lists: "groover" has a pronunciation but stands in no word list,
        // and the index expected below lacks it.
        inputs_.wordLists = dir_.path() / "scowl";
        std::filesystem::create_directory(inputs_.wordLists);
        testing::WriteList(inputs_.wordLists, "english-words.10",
                           {"bed",  "date",   "fate",   "gate",   "great",    "lonely",   "love", "need",
                            "read", "red",    "seed",   "borrow", "sorrow",   "tomorrow", "go",   "no",
                            "fire", "admire", "attire", "cover",  "covering", "hovering"});
        // "hoovering" has no pronunciation in the dictionary, though "hoover" has; it is the one
        // word here that must be derived from its stem.
        testing::WriteList(inputs_.wordLists, "english-words.35",
                           {"demonstrate", "demonstrators", "frustrate", "illustrate", "illustrators", "prostrate",
                            "hoover", "hoovering", "maneuver", "maneuvering", "louver", "louvering", "aah"});
        // "sequestrate" is missing from the dictionary too, and so is any stem for it. Its rhyme
        // comes from the four known words that end in "strate".
        testing::WriteList(inputs_.wordLists, "english-words.55", {"sequestrate", "counterdemonstrators"});
        testing::WriteList(inputs_.wordLists, "english-proper-names.50", {"Kate", "Navarro"});
        // The counts order the words within a level and decide which names are kept: Kate with 40
        // stays, Navarro with 3 goes. Words without a count here, such as "sequestrate", must
        // still compile.
        inputs_.frequencies = testing::WriteFrequencies(dir_.path(), {
                                                                         {"great", 5000},
                                                                         {"date", 3000},
                                                                         {"gate", 800},
                                                                         {"fate", 400},
                                                                         {"Kate", 40},
                                                                         {"Navarro", 3},
                                                                         {"aah", 2600},
                                                                         {"need", 9000},
                                                                         {"read", 6000},
                                                                         {"bed", 4000},
                                                                         {"red", 3000},
                                                                         {"seed", 200},
                                                                     });
        // Without this entry "read" would lead to "EH D", the rhyme of its first pronunciation;
        // the table moves it to the list it shares with "need". The line with '#' must be skipped.
        inputs_.homographs = testing::WriteText(dir_.path(), "homographs.txt", "# the poet's sense\nread need\n");
        std::string error;
        ASSERT_TRUE(CompileRhymeData(inputs_, compiled_, error)) << error;
    }

    // The words of a list in the order a reader gets them, near rhymes included. List n of the
    // compiled data belongs to keys[n]. An unknown key gives an empty result, so a comparison with
    // expected words fails instead of reading out of range.
    std::vector<std::string> ListOf(std::string_view key) const {
        const auto& keys = compiled_.lists.keys;
        const auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) return {};
        return DeliveredWords(compiled_.data.lists[static_cast<std::size_t>(it - keys.begin())]);
    }
    // The words that rhyme on key, without the near rhymes after them.
    std::vector<std::string> OwnWordsOf(std::string_view key) const {
        // For an unknown key n equals keys.size(), and nearWords must not be indexed. Otherwise
        // the near rhymes are the tail of the list, so cutting off as many words as nearWords[n]
        // holds leaves the list's own: "EH D" keeps three.
        const auto& keys = compiled_.lists.keys;
        const auto n = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
        std::vector<std::string> words = ListOf(key);
        if (n < keys.size()) words.resize(words.size() - compiled_.lists.nearWords[n].size());
        return words;
    }

    ScratchDir dir_;
    CompilerInputs inputs_;
    // Filled by SetUp and only read by the tests; those that compile again use a result of their
    // own.
    CompiledRhymeData compiled_;
};

TEST_F(FixtureCompile, ListsHoldEveryWordOfEachRhymeOnce) {
    // The keys are in sorted order. "AH V ER" is not among them: "cover" is the only listed word
    // with that rhyme, and a list needs two.
    EXPECT_EQ(compiled_.lists.keys, (std::vector<std::string>{"AA R OW", "AH V ER AH NG", "AY R", "EH D", "EY T",
                                                              "EY T ER Z", "IY D", "OW", "UW V ER", "UW V ER AH NG"}));
    // Stress marks ignored; the name capitalised; sequestrate by analogy.
    EXPECT_EQ(Sorted(ListOf("EY T")),
              (std::vector<std::string>{"Kate", "date", "demonstrate", "fate", "frustrate", "gate", "great",
                                        "illustrate", "prostrate", "sequestrate"}));
    // read has two pronunciations; love and lonely rhyme with nothing; the
    // 20-letter counterdemonstrators is left out.
    EXPECT_EQ(Sorted(OwnWordsOf("EH D")), (std::vector<std::string>{"bed", "read", "red"}));
    // "read" counts in both lists, by its two pronunciations. Near rhymes are cut off here because
    // lists this short receive them.
    EXPECT_EQ(Sorted(OwnWordsOf("IY D")), (std::vector<std::string>{"need", "read", "seed"}));
    // "counterdemonstrators" has this rhyme as well, so its absence comes from its length and not
    // from its key.
    EXPECT_EQ(Sorted(OwnWordsOf("EY T ER Z")), (std::vector<std::string>{"demonstrators", "illustrators"}));
    // The one word is "sequestrate"; "hoovering" is counted under byInflection instead.
    EXPECT_EQ(compiled_.lexicon.byEnding, 1u);
}

TEST_F(FixtureCompile, AShortListEndsWithItsNearRhymes) {
    // "bed", "read", "red" are three: the near rhymes follow, the nearest
    // first (EH and EY are neighbours, T and D differ in voicing), the
    // common first within a band.
    const std::vector<std::string> bed = ListOf("EH D");
    // The ranges below reach up to begin() + 7, which a shorter list would not have.
    ASSERT_GE(bed.size(), 7u);
    EXPECT_EQ(Sorted({bed.begin(), bed.begin() + 3}), (std::vector<std::string>{"bed", "read", "red"}));
    // All four rhyme on "EY T", so they are equally near, and their counts order them: 5000, 3000,
    // 800, 400. Further near rhymes may follow and are not checked.
    EXPECT_EQ(std::vector<std::string>(bed.begin() + 3, bed.begin() + 7),
              (std::vector<std::string>{"great", "date", "gate", "fate"}));
    // The long list of "date" gets none; no common word here rhymes with
    // nothing near enough to get a list of its own.
    EXPECT_EQ(ListOf("EY T").size(), 10u);
    EXPECT_EQ(compiled_.near.wordsGivenAList, 0u);
    // Sounds.dat holds every word of the lexicon, with its list.
    EXPECT_EQ(compiled_.sounds.size(), compiled_.lexicon.words.size());
    const auto date = std::find_if(compiled_.sounds.begin(), compiled_.sounds.end(),
                                   [](const SoundsWord& w) { return w.spelling == "date"; });
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(date, compiled_.sounds.end());
    // The sounds keep their stress marks, which the rhyme key drops.
    EXPECT_EQ(sounds::FormatSounds(date->sounds), "D EY1 T");
    EXPECT_EQ(compiled_.lists.keys[static_cast<std::size_t>(date->list)], "EY T");
}

TEST_F(FixtureCompile, ListsFollowTheEar) {
    // tomorrow's light last syllable gives way to its primary stress; the
    // little-known name Navarro is left out.
    EXPECT_EQ(Sorted(ListOf("AA R OW")), (std::vector<std::string>{"borrow", "sorrow", "tomorrow"}));
    // "tomorrow" would stand here if its last vowel, with the secondary stress, started the rhyme.
    // "demonstrate" ends on a secondary stress too and yet keeps "EY T", so the rule must not pass
    // over every such vowel; lightFinal below counts just one word.
    EXPECT_EQ(Sorted(ListOf("OW")), (std::vector<std::string>{"go", "no"}));
    // "AY ER" and "AY R" are one rhyme.
    EXPECT_EQ(Sorted(ListOf("AY R")), (std::vector<std::string>{"admire", "attire", "fire"}));
    // hoovering is pronounced from hoover, not from the ending of covering.
    EXPECT_EQ(Sorted(ListOf("UW V ER AH NG")), (std::vector<std::string>{"hoovering", "louvering", "maneuvering"}));
    // "hoovering" shares the spelling "overing" with both of these, so a guess from the ending
    // alone would put it here. The second "AH" of the key is the "IH0" of the dictionary, merged
    // as a weak vowel.
    EXPECT_EQ(Sorted(ListOf("AH V ER AH NG")), (std::vector<std::string>{"covering", "hovering"}));
    EXPECT_EQ(compiled_.lexicon.byInflection, 1u);
    EXPECT_EQ(compiled_.lexicon.ear.lightFinal, 1u);
    // "aah" is dropped in spite of its count of 2600: for a sound, being frequent is no reason to
    // stay.
    EXPECT_EQ(compiled_.interjections, 1u);     // aah
    EXPECT_EQ(compiled_.littleKnownNames, 1u);  // Navarro; Kate is named often enough
}

TEST_F(FixtureCompile, ListsBeginWithTheCommonestWordsAndEndWithTheRare) {
    const std::vector<std::string> date = ListOf("EY T");
    // Guards the fixed positions 8 and 9 read below.
    ASSERT_EQ(date.size(), 10u);
    // The four words are of the same level, so their counts alone decide the order. The exact
    // order matters here, so nothing is sorted.
    EXPECT_EQ(std::vector<std::string>(date.begin(), date.begin() + 4),
              (std::vector<std::string>{"great", "date", "gate", "fate"}));
    // The name of level 50 and the word of level 55 come last.
    EXPECT_EQ(Sorted({date[8], date[9]}), (std::vector<std::string>{"Kate", "sequestrate"}));
}

TEST_F(FixtureCompile, IndexLeadsEachWordToItsMainList) {
    std::vector<std::pair<std::string, std::string>> index;
    // List numbers are turned into keys, so the expected table does not change when a new list
    // shifts the numbers.
    for (const IndexEntry& e : compiled_.data.index) index.emplace_back(e.word, compiled_.lists.keys[e.list]);
    std::sort(index.begin(), index.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"admire", "AY R"},
        {"attire", "AY R"},
        {"bed", "EH D"},
        {"borrow", "AA R OW"},
        {"covering", "AH V ER AH NG"},
        {"date", "EY T"},
        {"demonstrate", "EY T"},
        {"demonstrators", "EY T ER Z"},
        {"fate", "EY T"},
        {"fire", "AY R"},
        {"frustrate", "EY T"},
        {"gate", "EY T"},
        {"go", "OW"},
        {"great", "EY T"},
        {"hoover", "UW V ER"},
        {"hoovering", "UW V ER AH NG"},
        {"hovering", "AH V ER AH NG"},
        {"illustrate", "EY T"},
        {"illustrators", "EY T ER Z"},
        {"kate", "EY T"},
        {"louver", "UW V ER"},
        {"louvering", "UW V ER AH NG"},
        {"maneuver", "UW V ER"},
        {"maneuvering", "UW V ER AH NG"},
        {"need", "IY D"},
        {"no", "OW"},
        {"prostrate", "EY T"},
        {"read", "IY D"},
        {"red", "EH D"},
        {"seed", "IY D"},
        {"sequestrate", "EY T"},
        {"sorrow", "AA R OW"},
        {"tomorrow", "AA R OW"},
    };
    // Comparing the whole index also catches entries too many. "read" has one entry although it
    // stands in two lists, and "cover", "love" and "lonely", which have no list, have none.
    EXPECT_EQ(index, expected);
    EXPECT_EQ(compiled_.lists.mainByTable, 1u);  // read, by the table
}

// Output that hung on memory addresses or on values never set could differ between two runs on the
// same inputs. The result from SetUp serves as the first run.
TEST_F(FixtureCompile, SameInputsGiveTheSameBytes) {
    CompiledRhymeData again;
    std::string error;
    ASSERT_TRUE(CompileRhymeData(inputs_, again, error)) << error;
    // Each result goes into its own directory; in a shared one the second would overwrite the
    // first and be compared with itself.
    ASSERT_TRUE(WriteRhymeData(compiled_.data, dir_.path() / "first", error)) << error;
    ASSERT_TRUE(WriteRhymeData(again.data, dir_.path() / "second", error)) << error;
    for (const char* name : testing::kDataFileNames) {
        const std::string first = ReadFileBytes(dir_.path() / "first" / name);
        // Two empty files would compare equal, so the first is checked for content.
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, ReadFileBytes(dir_.path() / "second" / name)) << name;
    }
}

TEST_F(FixtureCompile, EngineFindsTheListsThatWereWritten) {
    std::string error;
    ASSERT_TRUE(WriteRhymeData(compiled_.data, dir_.path() / "data", error)) << error;
    // Reads what was written to disk, so the writer and the engine have to agree on the format.
    EngineCheck engine;
    ASSERT_TRUE(engine.Open(dir_.path() / "data"));
    std::vector<std::string> words;
    ASSERT_TRUE(engine.ReadList("Sequestrate", words));
    // Compared unsorted: the engine must keep the order of the compiled list, near rhymes
    // included. The capital in "Sequestrate" must not matter to the lookup.
    EXPECT_EQ(words, ListOf("EY T"));
    ASSERT_TRUE(engine.ReadList("reads", words));  // through the plural retry
    // "reads" is in no input. It is found as "read", and so leads to the list the homograph table
    // chose.
    EXPECT_EQ(words, ListOf("IY D"));
    EXPECT_EQ(engine.Find("love"), Lookup::NotFound);
    EXPECT_EQ(engine.Find("kate"), Lookup::OtherList);  // the list shows "Kate"
    EXPECT_EQ(engine.Find("great"), Lookup::OwnList);
}

// Each table has one fault: three words on a line, "read" given twice, "red" with only one list,
// and "love", whose rhyme has no list. In the second table either line would be accepted alone, so
// the repeat is what must be refused.
TEST_F(FixtureCompile, RefusesAHomographTableThatNamesNoListOfTheWord) {
    for (const char* table : {"read bed need\n", "read red\nread need\n", "red bed\n", "read love\n"}) {
        // Only the table changes; the other inputs remain those that compiled in SetUp, so a
        // refusal can only come from it.
        inputs_.homographs = testing::WriteText(dir_.path(), "bad.txt", table);
        CompiledRhymeData again;
        std::string error;
        EXPECT_FALSE(CompileRhymeData(inputs_, again, error)) << table;
        // The message made for "red bed" while gathering lists names the two words but no file, so
        // the file name has to be added on the way out.
        EXPECT_NE(error.find("bad.txt"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace rhymedata
