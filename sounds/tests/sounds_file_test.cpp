// Sounds.dat as the data compiler writes it and the programs read it.
#include "sounds_file.h"

#include <gtest/gtest.h>

#include "sounds_testing.h"

#include <fstream>

#include "file_bytes.h"
#include "scratch_dir.h"
#include "sounds_format.h"
#include "sounds_writer.h"

namespace sounds {
namespace {

using testing::Said;

// Four words, deliberately not in alphabetical order, are written to Sounds.dat in a scratch
// directory and read back through SoundsFile, by Load from the directory or by Parse from bytes.
// The words cover both flags, a missing list and an apostrophe. The damage test changes single
// bytes of a good file, so its offsets depend on "April" being the first record and on there being
// four words. The writer's own limits are tried last.
std::vector<rhymedata::SoundsWord> SomeWords() {
    return {
        {"date", Said("D EY1 T"), 0, 10, 7, 12},
        {"April", Said("EY1 P R AH0 L"), soundsformat::kSoundFlagRare, 10, 30, -1},
        {"sequestrate", Said("EY1 T"), soundsformat::kSoundFlagRhymeOnly, 55, 900, 12},
        {"don't", Said("D OW1 N T"), 0, 10, 3, 40},
    };
}

// Returns the bytes as they stand on disk. The check is an EXPECT because an ASSERT cannot be used
// in a function that returns a value; after a failed write the read still goes ahead.
std::string Written(const ScratchDir& dir, std::vector<rhymedata::SoundsWord> words) {
    std::string error;
    EXPECT_TRUE(rhymedata::WriteSoundsFile(std::move(words), dir.path(), error)) << error;
    return ReadFileBytes(dir.path() / "Sounds.dat");
}

TEST(SoundsFile, ReadsBackWhatWasWrittenAndFindsWordsInAnyCase) {
    ScratchDir dir;
    (void)Written(dir, SomeWords());
    SoundsFile file;
    ASSERT_EQ(file.Load(dir.path().string() + "/"), SoundsStatus::Ok) << file.Problem();
    ASSERT_EQ(file.size(), 4u);
    // The writer sorts without regard to case: April, date, don't, sequestrate. By plain byte
    // order only the capital would put April first.
    EXPECT_EQ(file.At(0).spelling, "April");  // in the order of the lower-case spellings
    EXPECT_EQ(file.At(3).spelling, "sequestrate");
    const auto date = file.Find("DATE");
    ASSERT_TRUE(date);
    EXPECT_EQ(FormatSounds(date->sounds), "D EY1 T");
    EXPECT_EQ(date->level, 10);
    EXPECT_EQ(date->rank, 7u);
    EXPECT_EQ(date->list, 12);
    EXPECT_TRUE(file.Find("april")->Has(soundsformat::kSoundFlagRare));
    EXPECT_EQ(file.Find("april")->list, -1);
    EXPECT_TRUE(file.Find("don't"));
    // A lookup needs the whole spelling: neither a beginning of "date" nor a longer word finds it.
    EXPECT_FALSE(file.Find("dat"));
    EXPECT_FALSE(file.Find("dates"));
}

TEST(SoundsFile, IsFoundUnderItsNameInAnyCaseAndSaysWhenMissing) {
    ScratchDir dir;
    const std::string bytes = Written(dir, SomeWords());
    // On a file system that tells case apart, the exact name no longer exists, so Load has to
    // search the directory for it.
    std::filesystem::rename(dir.path() / "Sounds.dat", dir.path() / "SOUNDS.DAT");
    SoundsFile file;
    EXPECT_EQ(file.Load(dir.path().string() + "/"), SoundsStatus::Ok) << file.Problem();
    std::filesystem::remove(dir.path() / "SOUNDS.DAT");
    // The same object loaded well just before; a failed Load must also drop the words it held,
    // hence the size of 0 below.
    EXPECT_EQ(file.Load(dir.path().string() + "/"), SoundsStatus::Missing);
    EXPECT_NE(file.Problem().find("Sounds.dat"), std::string::npos);
    EXPECT_EQ(file.size(), 0u);
}

TEST(SoundsFile, RefusesAFileOfAnotherLayoutOrDamaged) {
    ScratchDir dir;
    const std::string good = Written(dir, SomeWords());
    // Changes one byte in a copy and keeps the length, so that the length check cannot answer in
    // place of the check meant.
    const auto with = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    // The record of "April" from here: byte 0 the spelling's length, 1 to 5 the letters, 6 the
    // number of sounds, 7 to 11 the sounds, 12 the flags. A change to the spelling or the sounds
    // of the first word moves the offsets used below.
    const std::size_t area = soundsformat::kHeaderBytes + 4 * soundsformat::kOffsetBytes;  // the first record
    const struct {
        std::string bytes;
        SoundsStatus status;
        const char* problem;
    } cases[] = {
        {"", SoundsStatus::UnknownLayout, "not a pronunciation file"},
        {"ZSNX" + good.substr(4), SoundsStatus::UnknownLayout, "not a pronunciation file"},
        {with(4, 2), SoundsStatus::UnknownLayout, "version 2"},
        {good.substr(0, good.size() - 1), SoundsStatus::Damaged, "length"},
        {good + "x", SoundsStatus::Damaged, "length"},
        {with(soundsformat::kHeaderBytes, '\x7F'), SoundsStatus::Damaged, "outside"},
        {with(area, 0), SoundsStatus::Damaged, "spelling"},
        {with(area, 40), SoundsStatus::Damaged, "spelling"},
        {with(area + 7, '\x3F'), SoundsStatus::Damaged, "no phone"},   // "April"'s EY: a phone number past ZH
        {with(area + 7, '\xC8'), SoundsStatus::Damaged, "no phone"},   // ... EY as a consonant
        {with(area + 8, '\x1C'), SoundsStatus::Damaged, "no phone"},   // ... P with a vowel's stress
        {with(area + 6, '\x3F'), SoundsStatus::Damaged, "cut short"},  // more sounds than the file holds
        {with(area + 12, '\x40'), SoundsStatus::Damaged, "flags"},
        {with(area + 1, 'z'), SoundsStatus::Damaged, "order"},  // "zpril" after "date"
    };
    for (const auto& c : cases) {
        SoundsFile file;
        EXPECT_EQ(file.Parse(c.bytes), c.status) << c.problem;
        // The status alone would not tell which check refused the bytes, so the message must name
        // the expected problem.
        EXPECT_NE(file.Problem().find(c.problem), std::string::npos) << file.Problem();
        EXPECT_EQ(file.size(), 0u);
    }
    SoundsFile file;
    // The unchanged bytes pass, so each refusal above comes from its own change.
    EXPECT_EQ(file.Parse(good), SoundsStatus::Ok) << file.Problem();
}

TEST(SoundsWriter, RefusesWhatTheLayoutCannotHold) {
    ScratchDir dir;
    std::string error;
    // Each word breaks one limit: no letters, twenty letters, an unknown flag bit, a rank that
    // needs 25 bits (1 << 24 is 16777216), and a list number beyond 16 bits.
    for (auto bad : std::vector<rhymedata::SoundsWord>{{"", {}, 0, 10, 0, -1},
                                                       {"abcdefghijklmnopqrst", {}, 0, 10, 0, -1},
                                                       {"date", {}, 0x80, 10, 0, -1},
                                                       {"date", {}, 0, 10, 1u << 24, -1},
                                                       {"date", {}, 0, 10, 0, 70000}}) {
        EXPECT_FALSE(rhymedata::WriteSoundsFile({bad}, dir.path(), error)) << bad.spelling;
    }
    // Lookups ignore case, so these two spellings would be the same key.
    EXPECT_FALSE(
        rhymedata::WriteSoundsFile({{"date", {}, 0, 10, 0, -1}, {"Date", {}, 0, 10, 1, -1}}, dir.path(), error));
    EXPECT_NE(error.find("twice"), std::string::npos);
}

}  // namespace
}  // namespace sounds
