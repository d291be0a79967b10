// The rhyme data as the build makes it: the same bytes again, every index
// word found with its own list, every list read back exactly, and the
// common words found.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "compiler.h"
#include "coverage.h"
#include "ending_groups.h"
#include "engine_check.h"
#include "fixture_inputs.h"
#include "scratch_dir.h"

namespace rhymedata {
namespace {

// A word of letters only that names list n: "qa" followed by n in base 26.
std::string ListName(std::size_t n) {
    std::string name = "qa";
    for (int digit = 0; digit < 4; ++digit, n /= 26) name += static_cast<char>('a' + n % 26);
    return name;
}

class RealData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        compiled_ = std::make_unique<CompiledRhymeData>();
        CompilerInputs inputs;
        inputs.dictionary = RHYMEDATA_DICTIONARY;
        inputs.wordLists = RHYMEDATA_WORD_LISTS;
        ASSERT_TRUE(CompileRhymeData(inputs, *compiled_, error_)) << error_;
    }
    static void TearDownTestSuite() { compiled_.reset(); }

    static std::unique_ptr<CompiledRhymeData> compiled_;
    static std::string error_;
    ScratchDir dir_;
};

std::unique_ptr<CompiledRhymeData> RealData::compiled_;
std::string RealData::error_;

// One test, so that the real data is compiled once for all three checks.
TEST_F(RealData, BuildWroteTheseListsAndTheEngineReadsThemBack) {
    // The build's rhymedata made the same bytes as this compilation.
    std::string error;
    ASSERT_TRUE(WriteRhymeData(compiled_->data, dir_.path() / "again", error)) << error;
    for (const char* name : testing::kDataFileNames) {
        const std::string made = testing::ReadFile(std::filesystem::path(RHYMEDATA_BUILT_DATA) / name);
        ASSERT_FALSE(made.empty()) << name << " missing from the build's data folder";
        EXPECT_TRUE(made == testing::ReadFile(dir_.path() / "again" / name)) << name << " differs";
    }

    std::vector<std::vector<std::string>> spelled;
    for (const RhymeList& list : compiled_->data.lists) spelled.push_back(SpellOut(list));
    for (std::size_t n = 0; n < spelled.size(); ++n) {
        std::vector<std::string> sorted = spelled[n];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, compiled_->lists.words[n]) << "list " << n << " is not its words";
    }

    // Every index word finds its own list.
    EngineCheck engine;
    ASSERT_TRUE(engine.Open(RHYMEDATA_BUILT_DATA));
    std::size_t wrong = 0;
    std::vector<std::string> words;
    for (const IndexEntry& entry : compiled_->data.index) {
        if ((!engine.ReadList(entry.word, words) || words != spelled[entry.list]) && ++wrong <= 5)
            ADD_FAILURE() << entry.word << " does not find its list";
    }
    EXPECT_EQ(wrong, 0u);

    // Every list, reached through an index that names each of them, reads
    // back to exactly the words written.
    RhymeData byNumber;
    byNumber.lists = compiled_->data.lists;
    for (std::size_t n = 0; n < byNumber.lists.size(); ++n)
        byNumber.index.push_back({ListName(n), static_cast<uint16_t>(n)});
    ASSERT_TRUE(WriteRhymeData(byNumber, dir_.path() / "by-number", error)) << error;
    EngineCheck byNumberEngine;
    ASSERT_TRUE(byNumberEngine.Open(dir_.path() / "by-number"));
    wrong = 0;
    for (std::size_t n = 0; n < byNumber.lists.size(); ++n) {
        if ((!byNumberEngine.ReadList(ListName(n), words) || words != spelled[n]) && ++wrong <= 5)
            ADD_FAILURE() << "list " << n << " of " << compiled_->lists.keys[n] << " reads back wrong";
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(RealData, FindsTheCommonWordsThatRhyme) {
    EngineCheck engine;
    ASSERT_TRUE(engine.Open(RHYMEDATA_BUILT_DATA));
    std::vector<LevelCoverage> coverage;
    ASSERT_TRUE(MeasureCoverage(*compiled_, engine, {10, 20}, coverage));
    for (const LevelCoverage& level : coverage) {
        EXPECT_GE(static_cast<double>(level.ownList), 0.98 * static_cast<double>(level.rhyming))
            << "level " << level.level;
    }
    std::vector<std::string> words;
    ASSERT_TRUE(engine.ReadList("date", words));
    EXPECT_NE(std::find(words.begin(), words.end(), "sequestrate"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "great"), words.end());
}

}  // namespace
}  // namespace rhymedata
