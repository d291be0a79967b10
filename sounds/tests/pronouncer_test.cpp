// A word's sounds from the pronunciation file, else by the analogies; and
// what a request for near rhymes answers, read through the engine.
#include "pronouncer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sounds_testing.h"

#include "near_lookup.h"
#include "rhyme_data_writer.h"
#include "scratch_dir.h"
#include "sounds_file.h"
#include "sounds_format.h"
#include "sounds_writer.h"

namespace sounds {
namespace {

using testing::Said;

// Words with their lists: 0 the rhymes of "time", 1 those of "date".
std::vector<rhymedata::SoundsWord> Lexicon() {
    return {
        {"time", Said("T AY1 M"), 0, 10, 1, 0},
        {"rhyme", Said("R AY1 M"), 0, 20, 5, 0},
        {"clime", Said("K L AY1 M"), 0, 35, 40, 0},
        {"line", Said("L AY1 N"), 0, 10, 2, 2},
        {"mine", Said("M AY1 N"), 0, 10, 3, 2},
        {"date", Said("D EY1 T"), 0, 10, 4, 1},
        {"fate", Said("F EY1 T"), 0, 20, 6, 1},
        {"hover", Said("HH AH1 V ER0"), 0, 20, 7, 3},
        {"hovers", Said("HH AH1 V ER0 Z"), 0, 20, 8, 4},
        {"covers", Said("K AH1 V ER0 Z"), 0, 20, 9, 4},
        {"lovers", Said("L AH1 V ER0 Z"), 0, 20, 10, 4},
        {"glover", Said("G L AH1 V ER0"), 0, 35, 11, 3},
        {"cover", Said("K AH1 V ER0"), 0, 10, 12, 3},
        {"lover", Said("L AH1 V ER0"), 0, 10, 13, 3},
        {"sequestrate", Said("EY1 T"), soundsformat::kSoundFlagRhymeOnly, 55, 900, 1},
        {"demonstrate", Said("D EH1 M AH0 N S T R EY2 T"), 0, 20, 14, 1},
        {"illustrate", Said("IH1 L AH0 S T R EY2 T"), 0, 20, 15, 1},
        {"frustrate", Said("F R AH1 S T R EY2 T"), 0, 20, 16, 1},
        {"orchestrate", Said("AO1 R K AH0 S T R EY2 T"), 0, 35, 17, 1},
        {"dateline", Said("D EY1 T L AY2 N"), 0, 35, 22, 2},
        {"times", Said("T AY1 M Z"), 0, 10, 18, 5},
        {"rhymes", Said("R AY1 M Z"), 0, 20, 19, 5},
        {"crime", Said("K R AY1 M"), 0, 20, 20, 0},
        {"crimes", Said("K R AY1 M Z"), 0, 20, 21, 5},
    };
}

class Pronouncing : public ::testing::Test {
protected:
    void SetUp() override {
        std::string bytes, error;
        ASSERT_TRUE(rhymedata::EncodeSoundsFile(Lexicon(), bytes, error)) << error;
        ASSERT_EQ(file_.Parse(bytes), SoundsStatus::Ok) << file_.Problem();
    }
    SoundsFile file_;
};

TEST_F(Pronouncing, SaysAWordByTheFileElseByItsStemElseByItsEnding) {
    Pronouncer pronouncer(file_);
    const struct {
        const char* typed;
        const char* spelling;
        const char* sounds;
        Source source;
        bool rhymeOnly;
    } cases[] = {
        {"Time", "time", "T AY1 M", Source::Lexicon, false},
        {"  clime, ", "clime", "K L AY1 M", Source::Lexicon, false},
        {"glovers", "glovers", "G L AH1 V ER0 Z", Source::Stem, false},  // as covers to cover
        {"climes", "climes", "K L AY1 M Z", Source::Stem, false},
        {"remonstrate", "remonstrate", "EY1 T", Source::Ending, true},  // like -strate words
    };
    for (const auto& c : cases) {
        const auto said = pronouncer.Pronounce(c.typed);
        ASSERT_TRUE(said) << c.typed;
        EXPECT_EQ(said->spelling, c.spelling) << c.typed;
        EXPECT_EQ(FormatSounds(said->sounds), c.sounds) << c.typed;
        EXPECT_EQ(said->source, c.source) << c.typed;
        EXPECT_EQ(said->rhymeOnly, c.rhymeOnly) << c.typed;
    }
    EXPECT_FALSE(pronouncer.Pronounce("zzxq"));
    EXPECT_FALSE(pronouncer.Pronounce("  ,. "));
    EXPECT_EQ(WordOfText("o'er the hill"), "o'er");
    EXPECT_EQ(WordOfText("'well-known'"), "well-known");
}

TEST_F(Pronouncing, NearRhymesComeWithTheOwnListOfAWordTheIndexLacks) {
    ScratchDir dir;
    rhymedata::RhymeData data;
    // The lists as the engine delivers them; the index lacks "clime".
    data.lists = {{{rhymedata::ListEntry::Kind::Word, "time"},
                   {rhymedata::ListEntry::Kind::Word, "rhyme"},
                   {rhymedata::ListEntry::Kind::Word, "clime"}},
                  {{rhymedata::ListEntry::Kind::Word, "date"}, {rhymedata::ListEntry::Kind::Word, "fate"}},
                  {{rhymedata::ListEntry::Kind::Word, "line"}, {rhymedata::ListEntry::Kind::Word, "mine"}}};
    data.index = {{"time", 0}, {"rhyme", 0}, {"date", 1}, {"fate", 1}, {"line", 2}, {"mine", 2}};
    std::string error;
    ASSERT_TRUE(rhymedata::WriteRhymeData(data, dir.path(), error)) << error;
    RhymeEngine engine;
    std::string folder = dir.path().string();
    engine.SetDataDir(folder);
    ASSERT_TRUE(engine.LoadSectionTable(stderr));
    NearLookup near(engine);

    // No pronunciation file yet: the request cannot be answered.
    EXPECT_EQ(near.Look("clime").status, NearStatus::NoSounds);
    EXPECT_NE(near.SoundsProblem().find("Sounds.dat"), std::string::npos);
    ASSERT_TRUE(rhymedata::WriteSoundsFile(Lexicon(), dir.path(), error)) << error;

    NearAnswer clime = near.Look("clime");
    ASSERT_EQ(clime.status, NearStatus::Found);
    EXPECT_EQ(clime.ownList, (std::vector<std::string>{"time", "rhyme", "clime"}));
    // Not the perfect rhymes; the nearest band first, the common first in it.
    EXPECT_EQ(clime.nearRhymes, (std::vector<std::string>{"line", "mine", "times", "rhymes", "crimes"}));

    NearAnswer time = near.Look("time");  // the index has it: near rhymes only
    ASSERT_EQ(time.status, NearStatus::Found);
    EXPECT_TRUE(time.ownList.empty());
    EXPECT_EQ(time.nearRhymes, (std::vector<std::string>{"line", "mine", "rhymes", "crimes"}));  // not "times"

    // Nothing comes near "dateline" from its primary stress: from its last
    // stress, which its perfect rhymes "line" and "mine" share, "time" does.
    const NearAnswer dateline = near.Look("dateline");
    ASSERT_EQ(dateline.status, NearStatus::Found);
    ASSERT_FALSE(dateline.nearRhymes.empty());
    EXPECT_EQ(dateline.nearRhymes.front(), "time");
    EXPECT_EQ(std::count(dateline.nearRhymes.begin(), dateline.nearRhymes.end(), "line"), 0);

    EXPECT_EQ(near.Look("zzxq").status, NearStatus::NotPronounced);
    NearAnswer climes = near.Look("climes");  // by its stem
    ASSERT_EQ(climes.status, NearStatus::Found);
    EXPECT_TRUE(climes.ownList.empty());
}

}  // namespace
}  // namespace sounds
