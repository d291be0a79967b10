// The whole compiler on small inputs in the real formats, read back through
// the engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "compiler.h"
#include "ending_groups.h"
#include "engine_check.h"
#include "fixture_inputs.h"
#include "scratch_dir.h"

namespace rhymedata {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

class FixtureCompile : public ::testing::Test {
protected:
    void SetUp() override {
        inputs_.dictionary = testing::WriteDictionary(dir_.path(), {
            {"bed", "B EH1 D"}, {"date", "D EY1 T"}, {"demonstrate", "D EH1 M AH0 N S T R EY2 T"},
            {"fate", "F EY1 T"}, {"frustrate", "F R AH1 S T R EY2 T"}, {"gate", "G EY1 T"},
            {"great", "G R EY1 T"}, {"illustrate", "IH1 L AH0 S T R EY2 T"}, {"kate", "K EY1 T"},
            {"lonely", "L OW1 N L IY0"}, {"love", "L AH1 V"}, {"need", "N IY1 D"},
            {"prostrate", "P R AA1 S T R EY2 T"}, {"read", "R EH1 D"}, {"read(2)", "R IY1 D"},
            {"red", "R EH1 D"}, {"seed", "S IY1 D"},
            {"counterdemonstrators", "K AW1 N T ER0 D EH2 M AH0 N S T R EY2 T ER0 Z"},
            {"demonstrators", "D EH1 M AH0 N S T R EY2 T ER0 Z"},
            {"illustrators", "IH1 L AH0 S T R EY2 T ER0 Z"},
        });
        inputs_.wordLists = dir_.path() / "scowl";
        std::filesystem::create_directory(inputs_.wordLists);
        testing::WriteList(inputs_.wordLists, "english-words.10",
                           {"bed", "date", "fate", "gate", "great", "lonely", "love", "need", "read", "red", "seed"});
        testing::WriteList(inputs_.wordLists, "english-words.35",
                           {"demonstrate", "demonstrators", "frustrate", "illustrate", "illustrators", "prostrate"});
        testing::WriteList(inputs_.wordLists, "english-words.55", {"sequestrate", "counterdemonstrators"});
        testing::WriteList(inputs_.wordLists, "english-proper-names.50", {"Kate"});
        std::string error;
        ASSERT_TRUE(CompileRhymeData(inputs_, compiled_, error)) << error;
    }

    std::vector<std::string> ListOf(std::string_view key) const {
        const auto& keys = compiled_.lists.keys;
        const auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) return {};
        return SpellOut(compiled_.data.lists[static_cast<std::size_t>(it - keys.begin())]);
    }

    ScratchDir dir_;
    CompilerInputs inputs_;
    CompiledRhymeData compiled_;
};

TEST_F(FixtureCompile, ListsHoldEveryWordOfEachRhymeOnce) {
    EXPECT_EQ(compiled_.lists.keys, (std::vector<std::string>{"EH D", "EY T", "EY T ER Z", "IY D"}));
    // Stress marks ignored; the name capitalised; sequestrate by analogy.
    EXPECT_EQ(Sorted(ListOf("EY T")),
              (std::vector<std::string>{"Kate", "date", "demonstrate", "fate", "frustrate", "gate", "great",
                                        "illustrate", "prostrate", "sequestrate"}));
    // read has two pronunciations; love and lonely rhyme with nothing; the
    // 20-letter counterdemonstrators is left out.
    EXPECT_EQ(Sorted(ListOf("EH D")), (std::vector<std::string>{"bed", "read", "red"}));
    EXPECT_EQ(Sorted(ListOf("IY D")), (std::vector<std::string>{"need", "read", "seed"}));
    EXPECT_EQ(Sorted(ListOf("EY T ER Z")), (std::vector<std::string>{"demonstrators", "illustrators"}));
    EXPECT_EQ(compiled_.lexicon.byEnding, 1u);
}

TEST_F(FixtureCompile, IndexLeadsEachWordToItsMainList) {
    std::vector<std::pair<std::string, std::string>> index;
    for (const IndexEntry& e : compiled_.data.index) index.emplace_back(e.word, compiled_.lists.keys[e.list]);
    std::sort(index.begin(), index.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"bed", "EH D"},           {"date", "EY T"},          {"demonstrate", "EY T"},
        {"demonstrators", "EY T ER Z"}, {"fate", "EY T"},     {"frustrate", "EY T"},
        {"gate", "EY T"},          {"great", "EY T"},         {"illustrate", "EY T"},
        {"illustrators", "EY T ER Z"}, {"kate", "EY T"},      {"need", "IY D"},
        {"prostrate", "EY T"},     {"read", "EH D"},          {"red", "EH D"},
        {"seed", "IY D"},          {"sequestrate", "EY T"},
    };
    EXPECT_EQ(index, expected);
}

TEST_F(FixtureCompile, SameInputsGiveTheSameBytes) {
    CompiledRhymeData again;
    std::string error;
    ASSERT_TRUE(CompileRhymeData(inputs_, again, error)) << error;
    ASSERT_TRUE(WriteRhymeData(compiled_.data, dir_.path() / "first", error)) << error;
    ASSERT_TRUE(WriteRhymeData(again.data, dir_.path() / "second", error)) << error;
    for (const char* name : testing::kDataFileNames) {
        const std::string first = testing::ReadFile(dir_.path() / "first" / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, testing::ReadFile(dir_.path() / "second" / name)) << name;
    }
}

TEST_F(FixtureCompile, EngineFindsTheListsThatWereWritten) {
    std::string error;
    ASSERT_TRUE(WriteRhymeData(compiled_.data, dir_.path() / "data", error)) << error;
    EngineCheck engine;
    ASSERT_TRUE(engine.Open(dir_.path() / "data"));
    std::vector<std::string> words;
    ASSERT_TRUE(engine.ReadList("Sequestrate", words));
    EXPECT_EQ(words, ListOf("EY T"));
    ASSERT_TRUE(engine.ReadList("reads", words));  // through the plural retry
    EXPECT_EQ(words, ListOf("EH D"));
    EXPECT_EQ(engine.Find("love"), Lookup::NotFound);
    EXPECT_EQ(engine.Find("kate"), Lookup::OtherList);  // the list shows "Kate"
    EXPECT_EQ(engine.Find("great"), Lookup::OwnList);
}

}  // namespace
}  // namespace rhymedata
