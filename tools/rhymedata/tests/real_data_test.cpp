// The rhyme data as the build makes it: the same bytes again, every index
// word found with its own list, every list read back exactly, the common
// words found, and the lists a verse writer would try first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "compiler.h"
#include "coverage.h"
#include "ending_groups.h"
#include "engine_check.h"
#include "file_bytes.h"
#include "fixture_inputs.h"
#include "reading_order.h"
#include "scratch_dir.h"
#include "sounds_file.h"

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
        inputs.frequencies = RHYMEDATA_FREQUENCIES;
        inputs.homographs = RHYMEDATA_HOMOGRAPHS;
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
        const std::string made = ReadFileBytes(std::filesystem::path(RHYMEDATA_BUILT_DATA) / name);
        ASSERT_FALSE(made.empty()) << name << " missing from the build's data folder";
        EXPECT_TRUE(made == ReadFileBytes(dir_.path() / "again" / name)) << name << " differs";
    }

    std::vector<std::vector<std::string>> spelled;
    for (const RhymeList& list : compiled_->data.lists) spelled.push_back(DeliveredWords(list));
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
    // As the not-found explanation promises.
    EXPECT_EQ(engine.Find("sequestrate"), Lookup::NotFound);

    // The first screen is at least twice as full of common words as the lists.
    const FirstScreenShare share = MeasureFirstScreens(*compiled_);
    EXPECT_GE(static_cast<double>(share.firstCommon) * static_cast<double>(share.allWords),
              2.0 * static_cast<double>(share.allCommon) * static_cast<double>(share.firstWords));
}

TEST_F(RealData, ThePronunciationsAreWrittenForEveryWordAndRead) {
    sounds::SoundsFile file;
    ASSERT_EQ(file.Load(std::string(RHYMEDATA_BUILT_DATA) + "/"), sounds::SoundsStatus::Ok) << file.Problem();
    EXPECT_EQ(file.size(), compiled_->lexicon.words.size());
    const auto orange = file.Find("orange");
    ASSERT_TRUE(orange);
    EXPECT_EQ(sounds::FormatSounds(orange->sounds), "AO1 R AH0 N JH");
    EXPECT_GE(orange->list, 0);  // its list of near rhymes
    const auto tomorrow = file.Find("tomorrow");
    ASSERT_TRUE(tomorrow);
    EXPECT_EQ(sounds::FormatSounds(tomorrow->sounds), "T AH0 M AA1 R OW0");  // the light syllable unstressed
}

TEST_F(RealData, HomographsLeadToTheSenseWantedAndStandWeaklyInTheirOtherLists) {
    EngineCheck engine;
    ASSERT_TRUE(engine.Open(RHYMEDATA_BUILT_DATA));
    const struct {
        const char* word;
        const char* list;                // a word of a list the word stands in by another reading
        std::vector<std::string> after;  // words of that list it comes after
    } cases[] = {
        {"nice", "peace", {"piece", "cease", "police", "release"}},
        {"minute", "shoot", {"boot", "route", "loot", "root"}},
        {"gets", "its", {"hits", "fits", "sits"}},
        {"when", "win", {"begin", "within", "thin"}},
        {"lived", "arrived", {"survived", "derived", "deprived"}},
        {"company", "sea", {"free", "tree", "agree"}},  // its only rhyme is in itself ("accompany")
        {"didn't", "hidden", {"forbidden", "ridden"}},  // by a casual reading, being alone otherwise
    };
    std::vector<std::string> words;
    for (const auto& c : cases) {
        ASSERT_TRUE(engine.ReadList(c.list, words)) << c.list;
        const auto at = std::find(words.begin(), words.end(), c.word);
        EXPECT_NE(at, words.end()) << c.word << " not in the list of " << c.list;
        for (const std::string& before : c.after)
            EXPECT_LT(std::find(words.begin(), words.end(), before), at) << c.word << " before " << before;
    }
    // Casual readings that another list would hold it by, not even weakly.
    for (const auto& [word, other] : {std::pair{"going", "Cohen"}, std::pair{"didn't", "print"}}) {
        const auto& lists = compiled_->lists;
        for (std::size_t n = 0; n < lists.words.size(); ++n) {
            const auto& list = lists.words[n];
            if (std::binary_search(list.begin(), list.end(), other)) {
                EXPECT_FALSE(std::binary_search(list.begin(), list.end(), word)) << word << " with " << other;
            }
        }
    }
    // Words of verse and regional spellings are found.
    for (const char* word : {"clime", "furl", "colour", "honour", "harbour", "centre", "realise"})
        EXPECT_EQ(engine.Find(word), Lookup::OwnList) << word;
}

bool Holds(const std::vector<std::string>& words, std::size_t first, const std::vector<std::string>& wanted) {
    const auto end = words.begin() + static_cast<long>(std::min(first, words.size()));
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const std::string& w) { return std::find(words.begin(), end, w) != end; });
}

TEST_F(RealData, ListsAVerseWriterTriesShowTheWordsWanted) {
    EngineCheck engine;
    ASSERT_TRUE(engine.Open(RHYMEDATA_BUILT_DATA));
    const struct {
        const char* word;
        std::size_t within;  // among the first so many words
        std::vector<std::string> wanted;
        std::vector<std::string> unwanted;  // nowhere in the list
    } cases[] = {
        {"name", 6, {"same", "came", "game"}, {}},
        {"name", 21, {"blame", "fame", "flame", "frame", "shame"}, {"aah"}},
        {"night", 21, {"light", "bright", "right", "fight", "white"}, {}},
        {"fire", 21, {"desire", "admire", "inspire", "higher"}, {}},
        {"tears", 21, {"years", "fears", "ears", "cheers"}, {"cares"}},
        {"wind", 21, {"sinned", "pinned", "grinned"}, {"find"}},
        {"live", 21, {"give", "forgive"}, {"five"}},
        {"read", 21, {"need", "feed", "seed"}, {"bed"}},
        {"dove", 21, {"love", "above", "glove"}, {"drove"}},
        {"sorrow", 21, {"borrow", "tomorrow"}, {}},
        {"reality", 21, {"personality", "morality", "mentality"}, {"sea"}},
        {"sea", 21, {"me", "be", "see", "free", "tree"}, {"reality"}},
        {"go", 21, {"know", "show", "slow", "snow"}, {"tomorrow", "borrow"}},
        {"king", 21, {"thing", "bring", "ring", "sing", "spring", "wing"}, {"staggering", "puking"}},
        {"heart", 21, {"start", "part", "art", "apart"}, {}},
        {"day", 21, {"say", "way", "stay", "play", "today"}, {"a"}},
        {"time", 21, {"rhyme", "climb", "crime", "prime"}, {}},
        {"moon", 21, {"soon", "tune", "noon", "June", "spoon"}, {}},
        {"september", 21, {"remember", "member", "November", "December"}, {}},
        // The dictionary's casual "las'", "mos'", "frien's", "requess",
        // "prin'er" and its "U.S." and "A.M." rhyme with nothing.
        {"class", 21, {"pass", "glass", "grass", "mass"}, {"last"}},
        {"dose", 21, {"close", "gross", "overdose"}, {"most"}},
        {"tens", 21, {"pens", "hens", "lens"}, {"friends"}},
        {"yes", 21, {"guess", "less", "mess", "dress"}, {"requests", "us"}},
        {"them", 21, {"gem", "stem", "condemn"}, {"am"}},
        {"dinner", 21, {"winner", "beginner", "thinner"}, {"printer"}},
        // Names and capitalised words are kept where the subtitles do not
        // count them.
        {"bucket", 21, {"Nantucket"}, {}},
        {"shorten", 21, {"Norton"}, {}},
        {"date", 10000, {"Kate", "Nate"}, {}},
        // A homograph leads to its main reading's list.
        {"gets", 21, {"lets", "sets", "bets"}, {}},
        {"when", 6, {"then", "men", "again"}, {}},
        {"our", 6, {"hour", "power", "flower"}, {}},
        {"rather", 21, {"gather", "lather"}, {}},
        {"color", 21, {"duller"}, {}},
        {"kept", 21, {"slept", "swept", "accept"}, {}},
        // True rhymes the dictionary splits.
        {"dog", 21, {"frog", "log", "fog"}, {}},
        {"long", 21, {"song", "strong", "wrong"}, {}},
        {"boss", 21, {"loss", "cross", "moss"}, {}},
        {"silence", 21, {"violence"}, {}},
        {"royal", 21, {"loyal", "soil", "toil"}, {}},
        {"mile", 21, {"dial", "trial", "while"}, {}},
        {"sense", 21, {"cents", "defense"}, {}},
        {"prince", 21, {"prints", "since"}, {}},
        {"beautiful", 21, {"dutiful"}, {}},
        {"here", 21, {"dear", "year", "clear", "near"}, {}},
        {"sure", 21, {"poor", "pure", "tour"}, {}},
        {"marriage", 21, {"carriage"}, {}},
        {"hurry", 21, {"worry", "curry"}, {}},
        {"spiritual", 21, {"unusual", "textual"}, {"school"}},
        {"pillow", 21, {"willow", "billow"}, {}},
        {"company", 100, {}, {"accompany"}},
        {"told", 300, {"poled"}, {}},
        {"print", 21, {"hint", "mint"}, {"didn't"}},
        // A common word that rhymes with nothing brings its near rhymes; a
        // short list is followed by them.
        {"orange", 8, {"porridge", "storage", "forage"}, {"oranges"}},
        {"month", 12, {"once", "hunts"}, {"months"}},
        {"window", 8, {"widow", "minnow"}, {"windows"}},
        {"music", 8, {"cubic", "tunic"}, {}},
        {"silver", 8, {"quicksilver", "river"}, {}},
        {"memory", 8, {"emery", "every"}, {"memories"}},
        // Regional spellings stand beside their twins.
        {"colour", 21, {"color", "duller"}, {}},
        {"harbour", 21, {"harbor", "barber"}, {}},
        {"centre", 21, {"center", "enter"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        ASSERT_TRUE(engine.ReadList(c.word, words)) << c.word;
        EXPECT_TRUE(Holds(words, c.within, c.wanted)) << c.word;
        for (const std::string& w : c.unwanted)
            EXPECT_EQ(std::find(words.begin(), words.end(), w), words.end()) << c.word << " holds " << w;
    }
}

}  // namespace
}  // namespace rhymedata
