// FindRhymeList and the index search behind it: the typed text becomes a
// search word, its first seven letters choose a section and sub-section, the
// section's AlphaFl.dat block is scanned from there, and a match gives the
// bounds of the word's rhyme list from RhymTab.dat.
#include <algorithm>
#include <optional>
#include <span>

#include "code_cursor.h"
#include "data_file.h"
#include "rhyme_engine.h"

using namespace rhymeformat;

// The values of one lookup; nothing of them outlives FindRhymeList.
struct RhymeEngine::Lookup {
    LookupStatus Status = kLookupOk;
    bool Failed = false;
    bool Found = false;
    std::array<char, kSearchWordLength + 1> W{};  // positions 1 to 30, lower case, then spaces
    int Len = 0;
    std::array<char, kKeyLength> searchKey{};  // W[1..7]
    int Section = 0;
    int16_t startBit = 0;
    int listNumber = 0;
};

void RhymeEngine::FindRhymeList(std::string_view word, LookupStatus& status) {
    const int16_t savedStartBlock = StartBlock, savedEndBlock = EndBlock;
    const int16_t savedStartBit = StartBit, savedEndBit = EndBit;
    Lookup lookup;
    Search(word, lookup);
    if (!lookup.Found || lookup.Failed) {
        lookup.Failed = true;
        if (lookup.Status == kLookupOk) lookup.Status = kLookupNotFound;
    }
    if (lookup.Failed) {
        StartBlock = savedStartBlock;
        EndBlock = savedEndBlock;
        StartBit = savedStartBit;
        EndBit = savedEndBit;
    } else {
        CurBlock = StartBlock;
        CurBit = StartBit;
        NoList = false;
        BlockLoaded = false;
    }
    status = lookup.Status;
}

// A word is tried as typed and, when it has more than one letter and ends in
// "s" and is not found, once more without the "s".
void RhymeEngine::Search(std::string_view text, Lookup& lookup) {
    if (!NormalizeWord(text, lookup)) return;
    const bool tryPlural = lookup.W[lookup.Len] == 's' && lookup.Len > 1;
    bool stripped = false;
    for (;;) {
        std::copy_n(&lookup.W[1], kKeyLength, lookup.searchKey.begin());
        ChooseStart(lookup);
        if (!lookup.Failed) ScanIndex(lookup);
        if (lookup.Failed) return;
        if (lookup.Found) {
            LookupList(lookup);
            return;
        }
        if (!tryPlural || stripped) {
            lookup.Status = kLookupNotFound;
            return;
        }
        lookup.W[lookup.Len] = ' ';
        --lookup.Len;
        stripped = true;
    }
}

// The search word is the run of letters at the start of the text, lower
// case, at most 30 of them. Nothing in the index begins with z followed by a
// letter after o, so such words are refused without reading any file.
bool RhymeEngine::NormalizeWord(std::string_view text, Lookup& lookup) {
    lookup.W.fill(' ');
    int stored = 0;
    for (char c : text) {
        if (IsUpperLetter(c)) {
            c = static_cast<char>(c + 32);
        } else if (!IsLowerLetter(c)) {
            break;
        }
        lookup.W[++stored] = c;
        if (stored == kSearchWordLength) break;
    }
    if (stored == 0 || (lookup.W[1] == 'z' && lookup.W[2] > 'o')) {
        lookup.Status = kLookupNotFound;
        lookup.Failed = true;
        return false;
    }
    lookup.Len = stored;
    return true;
}

// The section is the last one whose key does not exceed the search key; the
// sub-section within it comes from its four AlphaSec.dat records, read in
// order until one has a key above the search key. The scan starts at the
// chosen sub-section's first entry, given by its Start code count.
void RhymeEngine::ChooseStart(Lookup& lookup) {
    auto fail = [&lookup] {
        lookup.Status = kLookupDataFailure;
        lookup.Failed = true;
    };

    // Every record up to the first key above the search key decides the
    // choice; one of them that could not be read leaves it unknown.
    const uint64_t searchKeyValue = KeyValue(lookup.searchKey);
    int section = 0;
    for (int s = 1; s < kSectionCount; ++s) {
        if (!sectionRead_[s]) return fail();
        if (sectionKeyValues_[s] > searchKeyValue) break;
        section = s;
    }
    if (!sectionRead_[section]) return fail();

    TSectionEntry current = SectionTable[section];
    int k = 1;
    DataFile file;
    if (!OpenDataFile(file, kAlphaSecFile, kSectionRecBytes) || !file.Seek(4L * section)) return fail();
    // Records 4s to 4s+3 are sub-sections 2 to 5; the loop may read one
    // record beyond them, the first of the next section. All five lie side by
    // side, so they are read at once.
    std::array<uint8_t, 5 * kSectionRecBytes> records;
    const long available = file.ReadRecords(records.data(), 5);
    long next = 0;
    TSectionEntry record;
    auto readNext = [&] {
        if (next >= available) return false;
        record = UnpackSectionRec(DecodeSectionRec(&records[next++ * kSectionRecBytes]));
        return true;
    };
    bool readOk = readNext();
    while (k < kSubSectionCount && readOk && CompareKeys(lookup.searchKey, record.Key) >= 0) {
        current = record;
        ++k;
        readOk = readNext();
    }
    if (!file.Close() || !readOk) return fail();

    // A Start of 0, or one that places the first entry after the block's last
    // code, names no bit at which an entry can begin.
    const int start = StartOf(current);
    if (start < 1 || (k - 1) * kSubSectionCodes + start > kCodesPerBlock) return fail();
    lookup.Section = section;
    lookup.startBit = static_cast<int16_t>(kCodeBits * start - 4 + (k - 1) * kSubSectionBits);
}

namespace {

// How an index entry's word stands to the search word in the scan.
enum class EntryOrder {
    Before,  // sorts before it, or begins with it and goes on: the scan passes over it
    Same,    // it is the search word
    After,   // sorts after it at one of the search word's positions: the scan ends
};

// An entry begins with three codes of list number C1, C2, C3, which make
// C1 * 1024 + C2 * 32 + C3. None when the code stream ends first.
template <typename Codes>
std::optional<int> ReadListNumber(Codes& codes) {
    int number = 0;
    for (int i = 0; i < kListNumberCodes; ++i) {
        const std::optional<uint8_t> c = codes.Next();
        if (!c) return std::nullopt;
        number = number * 32 + *c;
    }
    return number;
}

// Reads the rest of an entry the scan passes over, up to its code 0.
template <typename Codes>
std::optional<EntryOrder> PassOver(Codes& codes) {
    for (;;) {
        const std::optional<uint8_t> c = codes.Next();
        if (!c) return std::nullopt;
        if (*c == kIndexEndCode) return EntryOrder::Before;
    }
}

// Reads the word of the entry at the cursor as far as it tells it from the
// search word. An entry the scan passes over is read to its end, so that the
// cursor stands at the next entry. None when the code stream ends first.
template <typename Codes>
std::optional<EntryOrder> CompareEntry(Codes& codes, std::span<const uint8_t> searchCodes) {
    for (const uint8_t wanted : searchCodes) {
        const std::optional<uint8_t> c = codes.Next();
        if (!c) return std::nullopt;
        if (*c == kIndexEndCode) return EntryOrder::Before;  // a beginning of the search word, read whole
        if (*c > wanted) return EntryOrder::After;
        if (*c < wanted) return PassOver(codes);
    }
    const std::optional<uint8_t> c = codes.Next();
    if (!c) return std::nullopt;
    if (*c == kIndexEndCode) return EntryOrder::Same;
    return PassOver(codes);
}

}  // namespace

// Scans the index entries from the starting bit. Each entry is three codes
// of list number, the codes of its word, and code 0; entries are sorted, a
// word that begins another coming first. The scan ends at the search word, at the
// first entry that sorts after it (entries that merely extend the search word
// are passed over), at the last-block flag, or after the entry during which
// it moved into the next block.
void RhymeEngine::ScanIndex(Lookup& lookup) {
    DataFile file;
    if (!OpenDataFile(file, kAlphaFlFile, kBlockBytes) || !file.Seek(lookup.Section) || !ReadBlock(file, BlockBits)) {
        lookup.Failed = true;
        lookup.Status = kLookupDataFailure;
    } else {
        BlockLoaded = false;
        std::array<uint8_t, kSearchWordLength> searchCodes{};
        for (int i = 0; i < lookup.Len; ++i) searchCodes[i] = LetterCode(lookup.W[i + 1]);

        int16_t pos = lookup.startBit;
        bool movedOn = false;  // into the block after the section's
        CodeCursor codes(BlockBits, pos, [&] {
            // An entry that would run past the following block too ends the
            // scan: the scan reads two blocks at most.
            if (movedOn) return false;
            movedOn = true;
            if (ReadBlock(file, BlockBits)) return true;
            lookup.Failed = true;
            lookup.Status = kLookupDataFailure;
            return false;
        });
        const std::span<const uint8_t> searchWord(searchCodes.data(), static_cast<std::size_t>(lookup.Len));
        for (;;) {
            const std::optional<int> listNumber = ReadListNumber(codes);
            if (!listNumber) break;
            const std::optional<EntryOrder> order = CompareEntry(codes, searchWord);
            if (order == EntryOrder::Same) {
                lookup.Found = true;
                lookup.listNumber = *listNumber;
                break;
            }
            if (order != EntryOrder::Before || movedOn) break;
        }
    }
    // A failed close fails the lookup without a status of its own, so that
    // FindRhymeList reports it as "not found" unless the scan already failed.
    if (!file.Close()) lookup.Failed = true;
}

namespace {

// Positions at which a list may begin or end: the first bit of a code, or
// 4096 for the place after the block's last code.
bool IsListPositionBit(int16_t bit) {
    return bit == kBlockBitCount || (bit >= 1 && bit <= kLastCodeBit && (bit - 1) % kCodeBits == 0);
}

}  // namespace

// Record L of RhymTab.dat is the start of list L, record L+1 its end.
void RhymeEngine::LookupList(Lookup& lookup) {
    DataFile file;
    std::array<uint8_t, 2 * kListPosBytes> records;
    bool ok = OpenDataFile(file, kRhymTabFile, kListPosBytes) && file.Seek(lookup.listNumber) &&
              file.ReadRecords(records.data(), 2) == 2;
    if (!file.Close()) ok = false;
    if (ok) {
        const TListPos start = DecodeListPos(&records[0]);
        const TListPos end = DecodeListPos(&records[kListPosBytes]);
        // A list the reader could not start on is a data failure.
        ok = start.Block >= 0 && IsListPositionBit(start.Bit) && IsListPositionBit(end.Bit);
        StartBlock = start.Block;
        StartBit = start.Bit;
        EndBlock = end.Block;
        EndBit = end.Bit;
    }
    if (!ok) {
        lookup.Failed = true;
        lookup.Status = kLookupDataFailure;
    }
}
