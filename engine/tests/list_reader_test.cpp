// Decoding of rhyme lists: ending definitions, capitals, skipped entries,
// the end of a list, block boundaries and recovery after a failed read.
#include <gtest/gtest.h>

#include <filesystem>

#include "basic_data.h"
#include "engine_fixture.h"

namespace {

using namespace enginetest;
namespace fs = std::filesystem;

// What a code means depends on where it stands: kDefine opens an ending definition at the start of
// an entry but is a space after the first character, and a kEnd or kAppend in first place is
// passed over.
constexpr uint8_t kCap = 0, kEnd = 1, kAppend = 2, kDefine = 3, kHyphen = 4, kApostrophe = 5;

// Expects lower-case letters, 'a' giving 6 and 'z' 31, and adds no end code.
std::vector<uint8_t> L(const std::string& letters) {
    std::vector<uint8_t> codes;
    for (char c : letters) codes.push_back(static_cast<uint8_t>(c - 91));
    return codes;
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<uint8_t> C(std::initializer_list<uint8_t> codes) { return codes; }

// Index words "lista", "listb", ... lead to raw lists 0, 1, ...
std::string ListWord(std::size_t list) { return std::string("list") + static_cast<char>('a' + list); }

// Builds valid data first, with a one-word list and an index word for each raw list, then lets
// Into put the raw codes in place of those lists. The index keeps its list numbers, so ListWord(l)
// leads to raw list l. Into has to follow Images, which would otherwise lay the one-word lists
// over the raw codes.
void WriteRaw(const RawLists& raw, const ScratchDir& dir) {
    rhymedata::RhymeData data;
    for (std::size_t l = 0; l < raw.lists.size(); ++l) {
        data.lists.push_back({{rhymedata::ListEntry::Kind::Word, "x"}});
        data.index.push_back({ListWord(l), static_cast<uint16_t>(l)});
    }
    rhymedata::DataFileImages images = Images(data);
    raw.Into(images);
    Write(images, dir);
}

// The lookup starts the list afresh, so repeated calls on one engine read it from its first word;
// the last ending the engine holds carries over between calls.
std::vector<std::string> ReadRawList(RhymeEngine& engine, std::size_t list) {
    LookupStatus status = -1;
    engine.FindRhymeList(ListWord(list), status);
    EXPECT_EQ(status, kLookupOk);
    const Delivered delivered = ReadList(engine);
    EXPECT_EQ(delivered.status, kLookupOk);
    return delivered.words;
}

TEST(ListReader, AnswersOneBeforeAnyListWasFound) {
    ScratchDir dir;
    Write(BasicData(), dir);
    RhymeEngine engine;
    Start(engine, dir);
    std::string word = "kept";
    LookupStatus status = -1;
    engine.NextRhymeWord(word, status);
    EXPECT_EQ(status, kLookupNotFound);
    EXPECT_EQ(word, "kept");
    // A lookup that finds nothing must not give the reader a list either.
    engine.FindRhymeList("nonesuch", status);
    engine.NextRhymeWord(word, status);
    EXPECT_EQ(status, kLookupNotFound);
}

TEST(ListReader, GivesOneEmptyWordAtTheEndAndThenStartsOver) {
    ScratchDir dir;
    Write(BasicData(), dir);
    RhymeEngine engine;
    Start(engine, dir);
    LookupStatus status = -1;
    engine.FindRhymeList("bell", status);
    std::vector<std::string> words;
    std::string word;
    // Two calls beyond the list's length: one for the empty word and one to see the first word
    // come again.
    for (std::size_t i = 0; i < kBellList.size() + 2; ++i) {
        engine.NextRhymeWord(word, status);
        ASSERT_EQ(status, kLookupOk);
        words.push_back(word);
    }
    std::vector<std::string> expected = kBellList;
    expected.push_back("");
    expected.push_back("bell");
    EXPECT_EQ(words, expected);
}

struct DecodeCase {
    const char* what;
    std::vector<uint8_t> codes;
    std::vector<std::string> words;
};

TEST(ListReader, DecodesEntries) {
    const std::string twenty = "abcdefghijklmnopqrst";
    const std::string thirtyFive = "abcdefghijklmnopqrstuvwxyzabcdefghi";
    // Some cases by number: the 35-letter entry is expected to break before index 29, so the 29
    // letters in front are skipped as longer than 19 and "defghi" comes out as a word. In the
    // redefinition case "ab" is the ending, then "c" plus code 2 makes it "cab", so "x" gives
    // "xcab". In the overrun case 25 letters and a ten-letter ending would need 35 positions; the
    // word is cut at the buffer's end, is still too long to deliver, and "ok" follows undisturbed.
    const DecodeCase cases[] = {
        {"ending shared through code 2, and the ending alone",
         Cat({C({kDefine}), L("ate"), C({kEnd}), L("d"), C({kAppend}), L("f"), C({kAppend}), C({kAppend})}),
         {"date", "fate", "ate"}},
        {"capitals", Cat({C({kCap}), L("bob"), C({kEnd, kCap, kCap}), L("b"), C({kEnd})}), {"Bob", "B"}},
        {"a capital waits over a hyphen or an apostrophe",
         Cat({C({kCap, kHyphen}), L("a"), C({kEnd}), L("o"), C({kCap, kApostrophe}), L("neill"), C({kEnd})}),
         {"-A", "o'Neill"}},
        {"code 3 after the first character is a space", Cat({L("rock"), C({kDefine}), L("n"), C({kEnd})}), {"rock n"}},
        {"a first code 1 or 2 is passed over", Cat({C({kEnd}), L("ok"), C({kEnd})}), {"ok"}},
        {"words of 20 characters are skipped, 19 are delivered",
         Cat({L(twenty), C({kEnd}), L(twenty.substr(1)), C({kEnd})}),
         {twenty.substr(1)}},
        {"an entry longer than 30 is cut there; its rest comes out next",
         Cat({L(thirtyFive), C({kEnd}), L("z"), C({kEnd})}),
         {thirtyFive.substr(29), "z"}},
        {"an ending keeps its first ten characters",
         Cat({C({kDefine}), L("abcdefghijkl"), C({kEnd}), L("x"), C({kAppend})}),
         {"xabcdefghij"}},
        {"code 2 in a definition appends the previous ending",
         Cat({C({kDefine}), L("ab"), C({kEnd, kDefine}), L("c"), C({kAppend}), L("x"), C({kAppend})}),
         {"xcab"}},
        {"an ending running past 30 positions is cut and the word skipped",
         Cat({C({kDefine}), L("abcdefghij"), C({kEnd}), L(twenty + "abcde"), C({kAppend}), L("ok"), C({kEnd})}),
         {"ok"}},
        {"an entry without characters is skipped", Cat({C({kCap, kCap, kEnd}), L("ok"), C({kEnd})}), {"ok"}},
    };
    for (const DecodeCase& c : cases) {
        ScratchDir dir;
        WriteRaw(RawLists{{c.codes}}, dir);
        // A fresh engine for each case, since an ending stays set from one list to the next and
        // would leak into later cases.
        RhymeEngine engine;
        Start(engine, dir);
        EXPECT_EQ(ReadRawList(engine, 0), c.words) << c.what;
    }
}

TEST(ListReader, KeepsTheLastEndingForAListThatUsesOneBeforeDefiningIt) {
    ScratchDir dir;
    const RawLists raw{{Cat({C({kDefine}), L("ate"), C({kEnd}), L("d"), C({kAppend})}),
                        Cat({L("b"), C({kAppend}), L("z"), C({kEnd})})}};
    WriteRaw(raw, dir);
    RhymeEngine engine;
    Start(engine, dir);
    // The order of the three readings is the test: with no ending known yet, code 2 adds nothing
    // to "b"; reading list 0 sets "ate"; the same codes of list 1 then give "bate".
    EXPECT_EQ(ReadRawList(engine, 1), (std::vector<std::string>{"b", "z"}));
    EXPECT_EQ(ReadRawList(engine, 0), (std::vector<std::string>{"date"}));
    EXPECT_EQ(ReadRawList(engine, 1), (std::vector<std::string>{"bate", "z"}));
}

// Four-letter words, distinct, five codes each with their end code.
std::vector<std::string> FourLetterWords(std::size_t count, char first) {
    std::vector<std::string> words;
    // The second and third letters count in base 26, so with first 'a' the index 27 gives "abbx";
    // the words stay distinct up to a count of 676.
    for (std::size_t i = 0; i < count; ++i)
        words.push_back(std::string{first, static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26), 'x'});
    return words;
}

// A word takes its length plus one code, which is what the block arithmetic in BlockLists rests
// on.
std::vector<uint8_t> Encode(const std::vector<std::string>& words) {
    std::vector<uint8_t> codes;
    for (const std::string& word : words) {
        const auto letters = L(word);
        codes.insert(codes.end(), letters.begin(), letters.end());
        codes.push_back(kEnd);
    }
    return codes;
}

// Three lists laid out over three blocks of 819 codes:
//   list 0 fills block 0 exactly, so its end is recorded as bit 4096 of block
//          0, which is also where list 1 starts;
//   list 1 fills block 1 and ends with a word that runs into block 2;
//   list 2 fills block 2, the file's last, to its end.
struct BlockLists {
    std::vector<std::string> list0 = FourLetterWords(163, 'a');
    std::vector<std::string> list1 = FourLetterWords(163, 'b');
    std::vector<std::string> list2 = FourLetterWords(162, 'c');
    BlockLists() {
        list0.push_back("abc");     // 163 * 5 + 4 = 819 codes
        list1.push_back("across");  // 815 + 7: four codes in block 1, three in block 2
        list1.push_back("ok");      // and three more
        list2.push_back("cz");      // 6 + 162 * 5 + 3 = 819 codes
    }
    // The lists take 819, 825 and 813 codes, together 2457 or exactly three blocks. Changing the
    // length of a word moves the block edges that the tests below rely on.
    RawLists Raw() const { return RawLists{{Encode(list0), Encode(list1), Encode(list2)}}; }
};

TEST(ListReader, FollowsTheStreamAcrossBlocks) {
    ScratchDir dir;
    const BlockLists lists;
    WriteRaw(lists.Raw(), dir);
    ASSERT_EQ(ReadFileBytes(dir / "RhymFl.dat").size(), 3u * 512);
    const auto rhymTab = ReadFileBytes(dir / "RhymTab.dat");
    // Bytes 4 to 7 are record 1, the start of list 1, and bytes 12 to 15 are record 3, the
    // position after list 2. Bit 4096 holds the flag and no code, so a reader sent there has to go
    // on to the next block before it decodes anything.
    ASSERT_EQ(rhymTab[4] | rhymTab[5] << 8, 0);       // list 1 starts in block 0 ...
    ASSERT_EQ(rhymTab[6] | rhymTab[7] << 8, 4096);    // ... after its last code
    ASSERT_EQ(rhymTab[14] | rhymTab[15] << 8, 4096);  // list 2 ends the last block

    RhymeEngine engine;
    Start(engine, dir);
    EXPECT_EQ(ReadRawList(engine, 0), lists.list0);
    EXPECT_EQ(ReadRawList(engine, 1), lists.list1);
    EXPECT_EQ(ReadRawList(engine, 2), lists.list2);
    // After the empty word each list starts over from its own start block,
    // which is read when the next word is asked for, not with the empty word.
    for (std::size_t list : {1u, 2u}) {
        LookupStatus status = -1;
        engine.FindRhymeList(ListWord(list), status);
        std::vector<std::string> once;
        std::string word;
        unsigned long opensBefore = 0;
        do {
            // Taken again before each call, so after the loop it holds the count from just before
            // the call that gave the empty word.
            opensBefore = engine.DataFileOpens();
            engine.NextRhymeWord(word, status);
            if (!word.empty()) once.push_back(word);
        } while (!word.empty());
        EXPECT_EQ(engine.DataFileOpens(), opensBefore) << "the empty word of list " << list << " read a block";
        engine.NextRhymeWord(word, status);
        EXPECT_EQ(status, kLookupOk);
        EXPECT_EQ(word, once.front());
    }
}

TEST(ListReader, RepeatsTheWordWhoseReadingFailed) {
    ScratchDir dir;
    const BlockLists lists;
    WriteRaw(lists.Raw(), dir);
    const auto whole = ReadFileBytes(dir / "RhymFl.dat");
    RhymeEngine engine;
    Start(engine, dir);
    LookupStatus status = -1;
    engine.FindRhymeList(ListWord(1), status);
    std::string word;
    // Delivers the 163 four-letter words and leaves the reader in front of "across", whose first
    // four letters are the last codes of block 1.
    for (std::size_t i = 0; i < 163; ++i) engine.NextRhymeWord(word, status);
    ASSERT_EQ(word, lists.list1[162]);

    Truncate(dir / "RhymFl.dat", 2 * 512);  // "across" runs into the missing block
    // Failing twice in a row shows that the failed call did not move the reader's place.
    for (int failure = 0; failure < 2; ++failure) {
        word = "unchanged";
        engine.NextRhymeWord(word, status);
        EXPECT_EQ(status, kLookupDataFailure);
        EXPECT_EQ(word, "unchanged");
    }
    std::string error;
    ASSERT_TRUE(rhymedata::WriteFileBytes(dir / "RhymFl.dat", whole, error)) << error;
    // The word has to be decoded again from its start in block 1; going on from the break would
    // lose "acro".
    engine.NextRhymeWord(word, status);
    EXPECT_EQ(status, kLookupOk);
    EXPECT_EQ(word, "across");
    engine.NextRhymeWord(word, status);
    EXPECT_EQ(word, "ok");
}

// With the list's end recorded one block too far, the reader stops at the
// last-block flag instead of decoding the last block again from bit 1.
TEST(ListReader, CountsTheListAsEndedAtTheLastBlockFlag) {
    ScratchDir dir;
    const BlockLists lists;
    WriteRaw(lists.Raw(), dir);
    auto rhymTab = ReadFileBytes(dir / "RhymTab.dat");
    // Byte 12 is the low byte of the end position's block, which was 2; the bit stays 4096.
    rhymTab[12] = 7;  // end of list 2: block 7, far past the file
    std::string error;
    ASSERT_TRUE(rhymedata::WriteFileBytes(dir / "RhymTab.dat", rhymTab, error)) << error;
    RhymeEngine engine;
    Start(engine, dir);
    // Anything decoded past the flag would show as extra words here. The second reading checks
    // that the list also starts over after ending this way.
    EXPECT_EQ(ReadRawList(engine, 2), lists.list2);
    EXPECT_EQ(ReadRawList(engine, 2), lists.list2);
}

}  // namespace
