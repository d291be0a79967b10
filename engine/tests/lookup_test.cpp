// How typed text becomes a search word and which list it finds.
#include <gtest/gtest.h>

#include <filesystem>

#include "basic_data.h"
#include "engine_fixture.h"
#include "index_layout.h"
#include "record_encoding.h"

namespace {

using namespace enginetest;
namespace fs = std::filesystem;

class LookupTest : public testing::Test {
protected:
    void SetUp() override {
        Write(BasicData(), dir_);
        Start(engine_, dir_);
    }
    ScratchDir dir_;
    RhymeEngine engine_;
};

struct LookupCase {
    std::string typed;
    LookupStatus status;
    std::vector<std::string> list;  // expected on status 0
};

TEST_F(LookupTest, TypedTextFindsTheListOfItsFirstWord) {
    const LookupCase cases[] = {
        {"date", kLookupOk, kDateList},
        {"sequestrate", kLookupOk, kDateList},
        {"DATE", kLookupOk, kDateList},
        {"SeQuEsTrAtE", kLookupOk, kDateList},
        {"date fate and more", kLookupOk, kDateList},
        {"eight.", kLookupOk, kDateList},
        {"well-known", kLookupOk, kBellList},  // searched as "well"
        {"o'clock", kLookupOk, kOList},        // searched as "o"
        {"go2", kLookupOk, kOList},
        {kThirtyLetters, kLookupOk, kAlphabetList},
        {kThirtyLetters + "efgh", kLookupOk, kAlphabetList},  // cut to thirty letters
        {"z", kLookupOk, kZList},
        {"zap", kLookupOk, kZList},
        {"ZOO", kLookupOk, kZList},
        {"zoos", kLookupOk, kZList},      // plural retry
        {"dates", kLookupOk, kDateList},  // plural retry
        {"os", kLookupOk, kOList},        // two letters: tried again as "o"
        {"bus", kLookupOk, kBusList},     // found as typed, no retry
        {"busses", kLookupNotFound, {}},  // only one "s" is taken off
        {"s", kLookupNotFound, {}},
        {"dat", kLookupNotFound, {}},  // the beginning of "date" is not "date"
        {"datex", kLookupNotFound, {}},
        {"we", kLookupNotFound, {}},
        {"zebra", kLookupNotFound, {}},
        {"zp", kLookupNotFound, {}},
        {"zzz", kLookupNotFound, {}},
        {"", kLookupNotFound, {}},
        {" date", kLookupNotFound, {}},
        {"1date", kLookupNotFound, {}},
        {"-date", kLookupNotFound, {}},
        {"'date", kLookupNotFound, {}},
        {"\xc3\xa9t\xc3\xa9", kLookupNotFound, {}},
    };
    for (const LookupCase& c : cases) {
        LookupStatus status = -1;
        const Delivered delivered = LookUp(engine_, c.typed, status);
        EXPECT_EQ(status, c.status) << "typed \"" << c.typed << "\"";
        if (c.status == kLookupOk) {
            EXPECT_EQ(delivered.words, c.list) << "typed \"" << c.typed << "\"";
        }
    }
}

TEST_F(LookupTest, WordsBeginningWithZAndALetterAfterOAreRefusedWithoutReadingFiles) {
    for (const char* name : {"AlphaSec.dat", "AlphaFl.dat", "RhymTab.dat", "RhymFl.dat"}) fs::remove(dir_ / name);
    LookupStatus status = -1;
    engine_.FindRhymeList("zpqr", status);
    EXPECT_EQ(status, kLookupNotFound);
    engine_.FindRhymeList("Zulu", status);
    EXPECT_EQ(status, kLookupNotFound);
    engine_.FindRhymeList("zoo", status);  // searched: the files are gone
    EXPECT_EQ(status, kLookupDataFailure);
}

// Each step opens the file it reads once: AlphaSec.dat and AlphaFl.dat for
// each try of the word, RhymTab.dat on a match, RhymFl.dat for each block.
TEST_F(LookupTest, OpensEachFileOncePerStep) {
    struct OpenCase {
        const char* typed;
        unsigned long opens;
    };
    const OpenCase cases[] = {{"date", 3}, {"dates", 5}, {"nonesuch", 2}, {"nonesuchs", 4}, {"zpx", 0}, {"", 0}};
    for (const OpenCase& c : cases) {
        const unsigned long before = engine_.DataFileOpens();
        LookupStatus status = -1;
        engine_.FindRhymeList(c.typed, status);
        EXPECT_EQ(engine_.DataFileOpens() - before, c.opens) << c.typed;
    }
    LookupStatus status = -1;
    engine_.FindRhymeList("date", status);
    const unsigned long before = engine_.DataFileOpens();
    ReadList(engine_);
    ReadList(engine_);
    EXPECT_EQ(engine_.DataFileOpens() - before, 1u);  // the list lies in one block
}

TEST_F(LookupTest, AFoundWordStartsItsListAfresh) {
    LookupStatus status = -1;
    engine_.FindRhymeList("bus", status);
    std::string word;
    engine_.NextRhymeWord(word, status);
    engine_.NextRhymeWord(word, status);
    ASSERT_EQ(word, "fuss");
    engine_.FindRhymeList("plus", status);
    ASSERT_EQ(status, kLookupOk);
    EXPECT_EQ(ReadList(engine_).words, kBusList);
}

TEST_F(LookupTest, AFailedLookupLeavesThePreviousListWhereItStood) {
    LookupStatus status = -1;
    engine_.FindRhymeList("date", status);
    std::string word;
    engine_.NextRhymeWord(word, status);
    engine_.NextRhymeWord(word, status);
    ASSERT_EQ(word, "fate");

    engine_.FindRhymeList("nonesuch", status);  // reads AlphaFl.dat over the list's block
    EXPECT_EQ(status, kLookupNotFound);
    fs::remove(dir_ / "AlphaSec.dat");
    engine_.FindRhymeList("bus", status);
    EXPECT_EQ(status, kLookupDataFailure);

    const Delivered rest = ReadList(engine_);
    EXPECT_EQ(rest.words, (std::vector<std::string>{"late", "sequestrate", "eight"}));
    EXPECT_EQ(rest.status, kLookupOk);
}

// Words sharing their first seven letters all choose the same sub-section. A
// sub-section record that starts in the middle of such a run hides the words
// before it: the scan never goes back.
TEST(LookupScan, NeverGoesBackBeforeTheChosenSubSection) {
    using K = rhymedata::ListEntry::Kind;
    rhymedata::RhymeData data;
    data.lists = {{{K::Word, "filler"}, {K::Word, "word"}}, {{K::Word, "abandon"}, {K::Word, "abandoned"}}};
    for (int i = 0; i < 20; ++i) data.index.push_back({std::string("aa") + char('a' + i) + "xxxxxx", 0});
    const std::vector<std::string> run = {"abandon", "abandoned", "abandoning", "abandonment", "abandons"};
    for (const std::string& word : run) data.index.push_back({word, 1});
    const rhymedata::IndexLayout layout = rhymedata::LayOutIndex(data.index);

    ScratchDir dir;
    rhymedata::DataFileImages images = Images(data);
    // Point sub-section 2 of section 0 at "abandoning", as a writer taking
    // the first entry of each sub-section would.
    std::size_t abandoning = 0;
    for (const auto& placed : layout.placed)
        if (placed.entry.word == "abandoning") abandoning = placed.code;
    ASSERT_GE(abandoning, 163u);
    ASSERT_LT(abandoning, 163u + 255u);
    const auto record =
        rhymedata::EncodeSectionRec(rhymedata::KeyOf("abandoning"), static_cast<uint8_t>(abandoning - 163 + 1));
    std::copy(record.begin(), record.end(), images.alphaSec.begin());
    Write(images, dir);

    RhymeEngine engine;
    Start(engine, dir);
    for (const std::string& word : run) {
        LookupStatus status = -1;
        engine.FindRhymeList(word, status);
        const bool hidden = word < "abandoning";
        EXPECT_EQ(status, hidden ? kLookupNotFound : kLookupOk) << word;
    }
    LookupStatus status = -1;
    engine.FindRhymeList("aaaxxxxxx", status);  // key below the record's: sub-section 1
    EXPECT_EQ(status, kLookupOk);

    // The writer's own records start no sub-section inside the run.
    ScratchDir good;
    Write(data, good);
    Start(engine, good);
    for (const std::string& word : run) {
        engine.FindRhymeList(word, status);
        EXPECT_EQ(status, kLookupOk) << word;
    }
}

}  // namespace
