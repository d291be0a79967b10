// The writer's plan is truthful, its layout findable, its refusals clear and
// its output repeatable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data_file_images.h"
#include "index_layout.h"
#include "rhyme_data_writer.h"
#include "rhyme_engine.h"
#include "sample_data.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using rhymedata::IndexEntry;
using K = rhymedata::ListEntry::Kind;

// 275 blocks of 819 codes, one block to a section: 225,225 codes.
constexpr std::size_t kCapacity = 275 * 819;

// Distinct words: the given beginning and a four-letter counter, in order.
std::vector<IndexEntry> CounterWords(std::size_t count, const std::string& first = "w") {
    std::vector<IndexEntry> words;
    for (std::size_t i = 0; i < count; ++i) {
        std::string word = first;
        // The highest digit comes first, so the words come out in alphabetical order: 0 gives
        // "waaaa" and 27 gives "waabb". They stay distinct up to 456,976 words.
        for (std::size_t weight : {17576u, 676u, 26u, 1u}) word += static_cast<char>('a' + i / weight % 26);
        words.push_back({word, 0});
    }
    return words;
}

// Writes data whose every index word leads to list 0 and checks that the
// engine finds each one.
void ExpectAllFound(const std::vector<IndexEntry>& index) {
    rhymedata::RhymeData data;
    data.lists = {{{K::Word, "rhyme"}}};
    data.index = index;
    // Declared before the engine, so the folder outlives it and is deleted last.
    ScratchDir dir;
    std::string error;
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(rhymedata::WriteRhymeData(data, dir.path(), error)) << error;
    RhymeEngine engine;
    std::string path = dir.path().string();
    engine.SetDataDir(path);
    ASSERT_TRUE(engine.LoadSectionTable());
    for (const IndexEntry& entry : index) {
        LookupStatus status = -1;
        engine.FindRhymeList(entry.word, status);
        EXPECT_EQ(status, kLookupOk) << entry.word;
    }
}

// The entries are given out of order, and the list numbers need no lists behind them, since
// PlanIndex sees the index alone.
TEST(PlanIndex, CountsTheCodesOfASmallIndex) {
    const rhymedata::IndexPlan plan = rhymedata::PlanIndex({{"bee", 0}, {"a", 3}, {"cat", 1}});
    EXPECT_TRUE(plan.fits);
    // Each word takes its letters plus 4 codes, whatever its list number.
    EXPECT_EQ(plan.codesUsed, 7u + 5u + 7u);
    EXPECT_EQ(plan.capacity, kCapacity);
    EXPECT_EQ(plan.entriesPlaced, 3u);
    EXPECT_TRUE(plan.rejected.empty());
}

// Being too large is not a rejection: no single word is at fault, so the list of rejected entries
// stays empty while fits is false.
TEST(PlanIndex, TellsHowFarAnIndexTooLargeGoesPastTheCapacity) {
    const std::vector<IndexEntry> index = CounterWords(30000);  // 9 codes each, 91 to a block
    const rhymedata::IndexPlan plan = rhymedata::PlanIndex(index);
    EXPECT_FALSE(plan.fits);
    EXPECT_TRUE(plan.rejected.empty());
    // The count goes on past the capacity, to 270,000 codes, while placing stops at 225,225 / 9 =
    // 25,025 entries.
    EXPECT_EQ(plan.codesUsed, 30000u * 9);
    EXPECT_EQ(plan.entriesPlaced, kCapacity / 9);
    // The exact limit: 91 words of 9 codes fill a block of 819 with nothing left over, so these
    // 25,025 words use up the whole capacity.
    const std::vector<IndexEntry> fitting(index.begin(), index.begin() + static_cast<long>(kCapacity / 9));
    EXPECT_TRUE(rhymedata::PlanIndex(fitting).fits);
    EXPECT_EQ(rhymedata::PlanIndex(fitting).codesUsed, kCapacity);
    ExpectAllFound(fitting);
}

TEST(PlanIndex, RejectsWordsNoLookupCanFind) {
    // Some entries mark the edge of a rule: 30 letters pass and 31 do not, "zoo" passes and "zp"
    // does not.
    const std::vector<IndexEntry> index = {
        {"", 0},
        {"Capital", 0},
        {"well-known", 0},
        {"o'clock", 0},
        {std::string(31, 'a'), 0},
        {"zp", 0},
        {"zzz", 0},
        {"two words", 0},
        {"date", 40000},
        {"date", 1},
        {"date", 2},
        {"z", 0},
        {"zoo", 0},
        {std::string(30, 'a'), 0},
    };
    const rhymedata::IndexPlan plan = rhymedata::PlanIndex(index);
    EXPECT_FALSE(plan.fits);
    std::vector<std::string> rejected;
    for (const auto& entry : plan.rejected) {
        rejected.push_back(entry.word);
        EXPECT_FALSE(entry.reason.empty()) << entry.word;
    }
    // Rejected entries are expected in the order given. Two of the three "date" entries are
    // refused; as they share one word, this does not tell which was kept.
    EXPECT_EQ(rejected, (std::vector<std::string>{"", "Capital", "well-known", "o'clock", std::string(31, 'a'), "zp",
                                                  "zzz", "two words", "date", "date"}));
    // 14 entries less the 10 rejected: one "date", "z", "zoo" and the word of 30 letters.
    EXPECT_EQ(plan.entriesPlaced, 4u);
}

// A run of words sharing their first seven letters must lie within one
// section's scan, which covers at most a block and the entry crossing out of
// it. What does not fit is rejected, and the rest stays findable.
TEST(PlanIndex, RejectsTheRestOfARunLongerThanOneSectionsScan) {
    std::vector<IndexEntry> index = CounterWords(120, "counter");  // 15 codes each: 1800 codes
    // These sort before "counter" although they are added after it, so the run begins behind 30 *
    // 9 = 270 codes and not at the start of a block.
    const std::vector<IndexEntry> before = CounterWords(30, "b");
    index.insert(index.end(), before.begin(), before.end());
    const rhymedata::IndexPlan plan = rhymedata::PlanIndex(index);
    EXPECT_FALSE(plan.fits);
    ASSERT_FALSE(plan.rejected.empty());
    // The reason has to name the shared beginning, so that a user can tell which family is too
    // long.
    EXPECT_NE(plan.rejected.front().reason.find("counter"), std::string::npos) << plan.rejected.front().reason;
    // A block holds 819 / 15 = 54 whole words of the run, so at least that many must be kept and
    // at most 66 rejected.
    EXPECT_LE(plan.rejected.size(), 120u - 819u / 15);

    std::vector<IndexEntry> kept;
    for (const IndexEntry& entry : index) {
        bool isRejected = false;
        for (const auto& r : plan.rejected) isRejected = isRejected || r.word == entry.word;
        if (!isRejected) kept.push_back(entry);
    }
    // Without the rejected words the plan must succeed at once, with no further rejections, and
    // the engine must find each word that was kept.
    EXPECT_TRUE(rhymedata::PlanIndex(kept).fits);
    ExpectAllFound(kept);
}

// Runs that would straddle a section boundary, or begin a sub-section in
// their middle, are laid out so that every word is found.
TEST(LayOutIndex, KeepsRunsWithinOneScan) {
    // The run takes 80 codes; the words before it 9 each. Sub-sections begin
    // at codes 163 and 326, the next block at 819.
    for (std::size_t lead : {14u, 15u, 16u, 17u, 18u, 33u, 34u, 35u, 84u, 85u, 86u, 87u, 88u, 89u, 90u, 91u}) {
        // Each count sets the run against a boundary. With 17 words, 153 codes come first and the
        // run's 80 would carry it past 163; with 88, 792 codes come first and it would pass 819.
        // 91 words fill the first block exactly.
        std::vector<IndexEntry> index = CounterWords(lead, "a");
        for (const char* word : {"abandon", "abandoned", "abandoning", "abandonment", "abandons", "abandonware"})
            index.push_back({word, 0});
        // 2700 codes of later words, so that the run is followed by several more blocks and is not
        // the end of the index.
        const std::vector<IndexEntry> after = CounterWords(300, "b");
        index.insert(index.end(), after.begin(), after.end());
        SCOPED_TRACE(testing::Message() << lead << " words before the run");
        const rhymedata::IndexLayout layout = rhymedata::LayOutIndex(index);
        ASSERT_TRUE(layout.plan.fits);
        for (const auto& placed : layout.placed) {
            // rfind from position 0 matches only at the start of the word, so this skips the words
            // outside the run.
            if (placed.entry.word.rfind("abandon", 0) != 0) continue;
            const std::size_t block = placed.code / 819;
            // Exactly lead words sort before the run, so placed[lead] is its first word, and the
            // others must share its block.
            EXPECT_EQ(block, layout.placed[lead].code / 819) << placed.entry.word << ": the run is split";
        }
        // Sharing a block does not show that the sub-sections are right as well, so the engine
        // looks up each word.
        ExpectAllFound(index);
    }
}

TEST(LayOutIndex, FillsEveryBlockOfAFullIndexFindably) {
    rhymedata::SampleOptions options;
    options.seed = 3;
    options.indexCodes = kCapacity;
    const rhymedata::RhymeData data = rhymedata::GenerateSampleData(options);
    const rhymedata::IndexLayout layout = rhymedata::LayOutIndex(data.index);
    ASSERT_TRUE(layout.plan.fits);
    // Each entry has a place, so the generator left none that the layout rejects.
    EXPECT_EQ(layout.placed.size(), data.index.size());
    // The generator tops up with words of 11 codes, which is why so little may be left: fewer than
    // 30 of 225,225 codes.
    EXPECT_GT(layout.plan.codesUsed, kCapacity - 30);
    // Sections are chosen in order: keys rise until the unused ones.
    for (int s = 2; s < 275; ++s)
        EXPECT_LT(CompareKeys(layout.sections[s - 1].key, layout.sections[s].key), 0) << "section " << s;
}

// Data that breaks one rule, with the label printed when a check on it fails.
struct WriteErrorCase {
    const char* what;
    rhymedata::RhymeData data;
};

TEST(WriteRhymeData, RefusesDataTheReaderWouldNotDeliverAsWritten) {
    // Puts the list behind a sound index entry, so that only the list can be the cause of the
    // refusal.
    auto with = [](rhymedata::RhymeList list) {
        rhymedata::RhymeData data;
        data.lists = {std::move(list)};
        data.index = {{"word", 0}};
        return data;
    };
    // The lengths sit just past their limits: 20 characters against 19, two halves of 10 that make
    // 20 together, and an ending of 11 against 10.
    const WriteErrorCase cases[] = {
        {"a character with no code", with({{K::Word, "caf\xc3\xa9"}})},
        {"an empty word", with({{K::Word, ""}})},
        {"a word beginning with a space", with({{K::Word, " word"}})},
        {"a word of 20 characters", with({{K::Word, std::string(20, 'a')}})},
        {"an ending used before it is defined", with({{K::WordWithEnding, "d"}})},
        {"a word with its ending over 19", with({{K::Ending, "abcdefghij"}, {K::WordWithEnding, "abcdefghij"}})},
        {"the ending alone when it is empty", with({{K::Ending, ""}, {K::WordWithEnding, ""}})},
        {"an ending of 11 characters", with({{K::Ending, "abcdefghijk"}})},
        {"an index word naming a missing list",
         [] {
             rhymedata::RhymeData data;
             // There is only list 0, so an index entry naming list 1 points past the end.
             data.lists = {{{K::Word, "word"}}};
             data.index = {{"word", 1}};
             return data;
         }()},
        {"an index too large",
         [] {
             rhymedata::RhymeData data;
             data.lists = {{{K::Word, "word"}}};
             data.index = CounterWords(30000);
             return data;
         }()},
        {"an index word no lookup finds",
         [] {
             rhymedata::RhymeData data;
             data.lists = {{{K::Word, "word"}}};
             data.index = {{"well-known", 0}};
             return data;
         }()},
    };
    for (const WriteErrorCase& c : cases) {
        ScratchDir dir;
        std::string error;
        // The folder "out" does not exist yet, so its absence afterwards shows that the data was
        // checked before anything was created.
        EXPECT_FALSE(rhymedata::WriteRhymeData(c.data, dir.path() / "out", error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_FALSE(fs::exists(dir.path() / "out")) << c.what << ": nothing is written";
    }
}

TEST(WriteRhymeData, ReportsAFolderItCannotWriteTo) {
    ScratchDir dir;
    // The temporary stream closes at the end of the statement, leaving an ordinary file where the
    // next path needs a folder. The data is sound, so only the path can fail.
    std::ofstream(dir.path() / "file") << "x";
    rhymedata::RhymeData data;
    data.lists = {{{K::Word, "word"}}};
    data.index = {{"word", 0}};
    std::string error;
    EXPECT_FALSE(rhymedata::WriteRhymeData(data, dir.path() / "file" / "data", error));
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

// Stream buffer iterators take the bytes raw, white space included. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WriteRhymeData, WritesTheSameBytesForTheSameDataInTheFixedShapes) {
    rhymedata::SampleOptions options;
    options.seed = 11;
    options.indexCodes = 40000;
    const rhymedata::RhymeData data = rhymedata::GenerateSampleData(options);
    // Only the index is reversed. Its entries name lists by number, so reordering the lists as
    // well would make it different data.
    rhymedata::RhymeData shuffled = data;
    std::reverse(shuffled.index.begin(), shuffled.index.end());  // the index is sorted by the writer
    ScratchDir one, two;
    std::string error;
    ASSERT_TRUE(rhymedata::WriteRhymeData(data, one.path(), error)) << error;
    ASSERT_TRUE(rhymedata::WriteRhymeData(shuffled, two.path(), error)) << error;
    for (const char* name : {"AlphaTab.dat", "AlphaSec.dat", "AlphaFl.dat", "RhymTab.dat", "RhymFl.dat"})
        EXPECT_EQ(Bytes(one.path() / name), Bytes(two.path() / name)) << name;

    EXPECT_EQ(fs::file_size(one.path() / "AlphaTab.dat"), 275u * 10);
    EXPECT_EQ(fs::file_size(one.path() / "AlphaSec.dat"), 1101u * 10);
    // One record of 4 bytes more than there are lists: two lists would take 12 bytes.
    EXPECT_EQ(fs::file_size(one.path() / "RhymTab.dat"), (data.lists.size() + 1) * 4);
    for (const char* name : {"AlphaFl.dat", "RhymFl.dat"}) {
        const std::vector<uint8_t> blocks = Bytes(one.path() / name);
        // The loop below steps by whole blocks, so a partial one has to stop the test here.
        ASSERT_EQ(blocks.size() % 512, 0u) << name;
        if (std::string(name) == "AlphaFl.dat") {
            // The index file has its full length however little is used: 40,000 codes need about
            // 49 blocks, yet 275 are written. RhymFl.dat has no such fixed size.
            EXPECT_EQ(blocks.size(), 275u * 512);
        }
        // Bit 4096 is bit 0 of byte 510 of a block: set in the last block only.
        for (std::size_t b = 0; b < blocks.size() / 512; ++b)
            EXPECT_EQ(blocks[b * 512 + 510] & 1, b + 1 == blocks.size() / 512 ? 1 : 0) << name << " block " << b;
    }
}

}  // namespace
