// Missing, unreadable, short and damaged data files: every operation answers
// with a status and the list reader keeps its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basic_data.h"
#include "engine_fixture.h"
#include "record_encoding.h"
#include "saved_cwd.h"

namespace {

using namespace enginetest;
namespace fs = std::filesystem;

// The four damages fail at different steps: Missing fails on opening, Unreadable opens but cannot
// be read, and the other two hold fewer bytes than a lookup asks for.
enum class Damage { Missing, Unreadable, Empty, Truncated };

const char* Describe(Damage damage) {
    switch (damage) {
        case Damage::Missing: return "missing";
        case Damage::Unreadable: return "unreadable";
        case Damage::Empty: return "empty";
        case Damage::Truncated: return "truncated";
    }
    return "";
}

void Apply(Damage damage, const fs::path& file) {
    switch (damage) {
        case Damage::Missing: fs::remove(file); break;
        case Damage::Unreadable: MakeUnreadable(file); break;
        case Damage::Empty: Truncate(file, 0); break;
        case Damage::Truncated: Truncate(file, 6); break;  // inside the first record
    }
}

struct FailureCase {
    const char* file;
    LookupStatus lookup;  // of FindRhymeList("truss")
    LookupStatus next;    // of NextRhymeWord after it
};

TEST(DataFailure, EachDamagedFileGivesItsStatus) {
    // The first three files are read by the lookup itself, so no list gets found and the reader
    // then answers kLookupNotFound. RhymFl.dat is opened when a word is asked for, so there the
    // lookup succeeds and the failure shows one call later.
    const FailureCase cases[] = {
        {"AlphaSec.dat", kLookupDataFailure, kLookupNotFound},
        {"AlphaFl.dat", kLookupDataFailure, kLookupNotFound},
        {"RhymTab.dat", kLookupDataFailure, kLookupNotFound},
        {"RhymFl.dat", kLookupOk, kLookupDataFailure},
    };
    for (const FailureCase& c : cases) {
        for (Damage damage : {Damage::Missing, Damage::Unreadable, Damage::Empty, Damage::Truncated}) {
            ScratchDir dir;
            Write(BasicData(), dir);
            RhymeEngine engine;
            Start(engine, dir);
            // Comes after Start: the calls below open these files themselves, so the damage
            // reaches an engine that is already running.
            Apply(damage, dir / c.file);
            LookupStatus status = -1;
            engine.FindRhymeList("truss", status);
            EXPECT_EQ(status, c.lookup) << c.file << " " << Describe(damage);
            // A failed call must leave the caller's string alone; the marker text shows whether it
            // did.
            std::string word = "unchanged";
            engine.NextRhymeWord(word, status);
            EXPECT_EQ(status, c.next) << c.file << " " << Describe(damage);
            EXPECT_EQ(word, "unchanged") << c.file << " " << Describe(damage);
        }
    }
}

TEST(DataFailure, MissingAlphaTabStopsTheStartWithItsMessage) {
    ScratchDir dir;
    Write(BasicData(), dir);
    fs::remove(dir / "AlphaTab.dat");
    RhymeEngine engine;
    // SetDataDir may append the separator to its argument, so it is given a string variable.
    std::string path = dir.str();
    engine.SetDataDir(path);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(engine.LoadSectionTable());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error opening AlphaTab.\n");
}

TEST(DataFailure, AnUnreadableSectionTableFailsEveryLookup) {
    // Both damages leave something to open under the name, so the failure is expected from the
    // lookup and not from a missing-file message at the start.
    for (Damage damage : {Damage::Unreadable, Damage::Empty}) {
        ScratchDir dir;
        Write(BasicData(), dir);
        Apply(damage, dir / "AlphaTab.dat");
        RhymeEngine engine;
        Start(engine, dir);
        LookupStatus status = -1;
        engine.FindRhymeList("date", status);
        EXPECT_EQ(status, kLookupDataFailure) << Describe(damage);
    }
}

// Neither SetDataDir nor LoadSectionTable runs here, so the engine has to notice by itself that it
// has no table.
TEST(DataFailure, ALookupBeforeTheSectionTableIsLoadedFails) {
    RhymeEngine engine;
    LookupStatus status = -1;
    engine.FindRhymeList("date", status);
    EXPECT_EQ(status, kLookupDataFailure);
}

// A failure of the files a lookup reads leaves the list being read where it
// stood; it goes on after its block is read again.
TEST(DataFailure, AFailedLookupLeavesTheListBeingRead) {
    ScratchDir dir;
    Write(BasicData(), dir);
    RhymeEngine engine;
    Start(engine, dir);
    LookupStatus status = -1;
    engine.FindRhymeList("fuss", status);
    std::string word;
    // Takes "bus", which leaves three words of the list to read.
    engine.NextRhymeWord(word, status);
    // Leaves record 0 alone. A list needs its own record and the next one, so no list's bounds can
    // be read, though the index scan before that step still runs.
    Truncate(dir / "RhymTab.dat", 4);
    engine.FindRhymeList("date", status);  // the scan overwrote the list's block
    EXPECT_EQ(status, kLookupDataFailure);
    EXPECT_EQ(ReadList(engine).words, (std::vector<std::string>{"fuss", "plus", "truss"}));
}

struct RecordPatch {
    const char* what;
    const char* file;
    // Counted from the start of the file; the bytes replace what stands there, so the file keeps
    // its length.
    std::size_t offset;
    std::vector<uint8_t> bytes;
};

// Section 0's four sub-section records, all chosen by "bus", the fifth with
// the given Start.
std::vector<uint8_t> SubSectionsUpTo(uint8_t lastStart) {
    std::vector<uint8_t> bytes;
    for (uint8_t start : {uint8_t{1}, uint8_t{1}, uint8_t{1}, lastStart}) {
        const auto record = rhymedata::EncodeSectionRec(rhymedata::KeyOf("a"), start);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

TEST(DataFailure, RecordsThatNameNoValidPositionFailTheLookup) {
    // RhymTab.dat records are four bytes, a 16-bit block and a 16-bit bit, low byte first; list 1
    // lies between records 1 and 2. Codes begin at bits 1, 6, 11 and so on, so bit 3 is inside a
    // code; {0x88, 0x13} is bit 5000, {0x01, 0x10} is bit 4097, and {0xff, 0xff} is block -1.
    // Sub-section 5 begins after 4 * 163 = 652 codes, so its Start can reach 819 - 652 = 167, and
    // 168 is the first value outside the block.
    const RecordPatch patches[] = {
        {"section Start 0", "AlphaTab.dat", 8, {0}},
        {"sub-section Start past the block's last code", "AlphaSec.dat", 0, SubSectionsUpTo(168)},
        {"list start bit 0", "RhymTab.dat", 1 * 4 + 2, {0, 0}},
        {"list start bit not at a code", "RhymTab.dat", 1 * 4 + 2, {3, 0}},
        {"list start bit past 4096", "RhymTab.dat", 1 * 4 + 2, {0x88, 0x13}},
        {"list end bit past 4096", "RhymTab.dat", 2 * 4 + 2, {0x01, 0x10}},
        {"negative list start block", "RhymTab.dat", 1 * 4, {0xff, 0xff}},
    };
    for (const RecordPatch& patch : patches) {
        ScratchDir dir;
        rhymedata::DataFileImages images = Images(BasicData());
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses. A name other than the first two falls to RhymTab.dat, so a patch for a
        // further file needs its own branch.
        std::vector<uint8_t>& bytes = std::string(patch.file) == "AlphaTab.dat"   ? images.alphaTab
                                      : std::string(patch.file) == "AlphaSec.dat" ? images.alphaSec
                                                                                  : images.rhymTab;
        std::copy(patch.bytes.begin(), patch.bytes.end(), bytes.begin() + static_cast<long>(patch.offset));
        Write(images, dir);
        RhymeEngine engine;
        Start(engine, dir);
        LookupStatus status = -1;
        engine.FindRhymeList("bus", status);  // list 1
        EXPECT_EQ(status, kLookupDataFailure) << patch.what;
    }
}

TEST(DataFailure, AListNumberPastTheEndOfRhymTabFailsTheLookup) {
    ScratchDir dir;
    rhymedata::DataFileImages images = Images(BasicData());
    images.rhymTab.resize(5 * 4);  // lists 0 to 3 keep their bounds
    Write(images, dir);
    RhymeEngine engine;
    Start(engine, dir);
    LookupStatus status = -1;
    // A list whose two records are still there must be found as before, although the file is
    // short.
    engine.FindRhymeList("go", status);
    EXPECT_EQ(status, kLookupOk);
    engine.FindRhymeList("zoo", status);  // list 4 needs records 4 and 5
    EXPECT_EQ(status, kLookupDataFailure);
}

TEST(DataFiles, AreFoundUnderTheirNamesInAnyCase) {
    ScratchDir dir;
    Write(BasicData(), dir);
    for (const char* name : {"AlphaTab.dat", "AlphaSec.dat", "AlphaFl.dat", "RhymTab.dat", "RhymFl.dat"}) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fs::rename(dir / name, dir / lower);
    }
    RhymeEngine engine;
    Start(engine, dir);
    LookupStatus status = -1;
    EXPECT_EQ(LookUp(engine, "date", status).words, kDateList);
    EXPECT_EQ(status, kLookupOk);
}

// Of the names that differ only in case, the name as spelled is read, else
// the smallest (byte by byte), wherever the directory lists them. The good
// RhymFl.dat is put under one name, an empty file under the other.
TEST(DataFiles, TheNameAsSpelledIsReadElseTheSmallestInAnyCase) {
    struct Case {
        const char* good;
        const char* empty;
        LookupStatus status;  // of reading the list
    };
    // In the first case the name as spelled wins although its file is empty, so reading fails. In
    // the other two neither name is as spelled, and 'R' sorts before 'r' byte by byte: RHYMFL.DAT
    // is read both times, once with the good data and once empty.
    const Case cases[] = {
        {"RHYMFL.DAT", "RhymFl.dat", kLookupDataFailure},
        {"RHYMFL.DAT", "rhymfl.dat", kLookupOk},
        {"rhymfl.dat", "RHYMFL.DAT", kLookupDataFailure},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        Write(BasicData(), dir);
        // Has to come before the empty file is made: in the first case that file takes the name
        // RhymFl.dat, and opening it for writing would wipe the good data.
        fs::rename(dir / "RhymFl.dat", dir / c.good);
        { std::ofstream(dir / c.empty); }
        RhymeEngine engine;
        Start(engine, dir);
        LookupStatus status = -1;
        engine.FindRhymeList("date", status);
        std::string word;
        engine.NextRhymeWord(word, status);
        EXPECT_EQ(status, c.status) << c.good << " beside an empty " << c.empty;
    }
}

TEST(DataFiles, EmptyDataDirMeansTheCurrentDirectory) {
    ScratchDir dir;
    Write(BasicData(), dir);
    // Declared after dir, so it is destroyed first, before the directory object.
    const SavedCwd inDir(dir.path());
    RhymeEngine engine;
    // An empty directory stays empty, with no separator added, so the files are opened by their
    // bare names.
    std::string none;
    engine.SetDataDir(none);
    ASSERT_TRUE(engine.LoadSectionTable());
    LookupStatus status = -1;
    const Delivered delivered = LookUp(engine, "bus", status);
    EXPECT_EQ(delivered.words, kBusList);
}

}  // namespace
