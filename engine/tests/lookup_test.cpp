// How typed text becomes a search word and which list it finds.
#include <gtest/gtest.h>

#include <filesystem>

#include "basic_data.h"
#include "code_stream.h"
#include "engine_fixture.h"
#include "entry_codes.h"
#include "index_layout.h"
#include "record_encoding.h"

namespace {

using namespace enginetest;
using namespace rhymeformat;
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

// An AlphaFl.dat laid out by hand, with section records that start every
// lookup at bit 1 of its first block.
struct RawIndex {
    rhymedata::CodeStream stream;
    void Add(const std::string& word) { stream.Append(rhymedata::IndexEntryCodes(word, 0)); }
    // Entries of four letters, from "baaa" on, up to the block's last codes.
    void FillBlockUpTo(std::size_t codes) {
        for (std::size_t i = 0; stream.Size() + 8 <= codes; ++i)
            Add(std::string{'b', static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26), 'a'});
    }
    void Into(rhymedata::DataFileImages& images, std::size_t blocks, bool lastBlockFlag) const {
        images.alphaFl = stream.ToBlocks(blocks);
        ASSERT_EQ(images.alphaFl.size(), blocks * kBlockBytes);
        if (!lastBlockFlag) images.alphaFl[blocks * kBlockBytes - 2] &= 0xfe;  // bit 4096
        const auto record = rhymedata::EncodeSectionRec(rhymedata::kNeverChosenKey, 1);
        images.alphaTab.clear();
        images.alphaSec.clear();
        for (int s = 0; s < kSectionCount; ++s)
            images.alphaTab.insert(images.alphaTab.end(), record.begin(), record.end());
        for (int r = 0; r < kSubSectionRecordCount; ++r)
            images.alphaSec.insert(images.alphaSec.end(), record.begin(), record.end());
    }
};

// The scan reads the section's block and at most the next: it goes on into
// that block only to finish the entry it is in, and it stops at the
// last-block flag without reading on.
TEST(LookupScan, EndsAtTheEdgesOfItsTwoBlocks) {
    RawIndex straddling;  // "cross" begins in block 0 and ends in block 1
    straddling.FillBlockUpTo(kCodesPerBlock - 3);
    straddling.Add("cross");
    straddling.Add("dog");
    straddling.Add("eel");
    RawIndex oneBlock;  // the scan passes the zero codes after "bee" to the block's end
    oneBlock.Add("ant");
    oneBlock.Add("bee");
    RawIndex endless;  // an entry whose word runs through all of block 1
    endless.FillBlockUpTo(kCodesPerBlock - 3);
    for (int i = 0; i < 3 + kCodesPerBlock; ++i) endless.stream.Append(LetterCode('b'));

    struct ScanCase {
        const char* what;
        const RawIndex& index;
        std::size_t blocks;
        bool lastBlockFlag;
        const char* typed;
        LookupStatus status;
    };
    const ScanCase cases[] = {
        {"an entry that runs into the next block", straddling, 2, true, "cross", kLookupOk},
        {"the entry after it", straddling, 2, true, "dog", kLookupNotFound},
        {"an entry that sorts after the search word", straddling, 2, true, "cat", kLookupNotFound},
        {"an entry in the first block", straddling, 2, true, "baba", kLookupOk},
        {"the last-block flag", oneBlock, 1, true, "zebra", kLookupNotFound},
        {"no flag and no next block", oneBlock, 1, false, "zebra", kLookupDataFailure},
        {"a block after the next one is never read", endless, 2, false, "cat", kLookupNotFound},
    };
    for (const ScanCase& c : cases) {
        using K = rhymedata::ListEntry::Kind;
        rhymedata::RhymeData data;
        data.lists = {{{K::Word, "found"}}};
        data.index = {{"found", 0}};
        rhymedata::DataFileImages images = Images(data);
        c.index.Into(images, c.blocks, c.lastBlockFlag);
        ScratchDir dir;
        Write(images, dir);
        RhymeEngine engine;
        Start(engine, dir);
        LookupStatus status = -1;
        engine.FindRhymeList(c.typed, status);
        EXPECT_EQ(status, c.status) << c.what;
    }
}

}  // namespace
