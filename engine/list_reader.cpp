// NextRhymeWord: decodes the entries of the current rhyme list from the
// RhymFl.dat code stream, one word per call.
//
// A list is a run of entries, each ended by code 1 (end of word) or code 2
// (append the ending last defined, then end). An entry that begins with
// code 3 defines a new ending and is not handed out. Within an entry, codes 6
// to 31 are letters, 0 makes the next letter a capital, 4 is a hyphen, 5 an
// apostrophe and 3 a space. The decoder begins each entry by reading again the
// code that ended the entry before it; a 1 or 2 there is passed over.
#include <algorithm>
#include <optional>

#include "code_cursor.h"
#include "data_file.h"
#include "rhyme_engine.h"

#include <cassert>

using namespace rhymeformat;

// The values of one NextRhymeWord call.
struct RhymeEngine::ListCall {
    LookupStatus& Status;
    bool Failed = false;  // a file operation failed in this call
    bool Again = false;   // the entry just decoded is passed over
};

struct RhymeEngine::DecodedEntry {
    std::array<char, kWordBufferLength + 1> buffer{};  // positions 1 to 30
    int Len = 0;
    bool Defining = false;
};

// The list's codes at CurBit; RhymFl.dat block CurBlock + 1 follows each
// block. After a failure in the call the cursor goes into no other block.
auto RhymeEngine::ListCodes(ListCall& call) {
    return CodeCursor(BlockBits, CurBit, [this, &call] {
        if (call.Failed) return false;
        // Past block 32767 the number turns negative, and loading fails.
        CurBlock = static_cast<int16_t>(CurBlock + 1);
        LoadRhymeBlock(call);
        return !call.Failed;
    });
}

void RhymeEngine::NextRhymeWord(std::string& word, LookupStatus& status) {
    if (NoList) {
        status = kLookupNotFound;
        return;
    }
    ListCall call{status};
    do {
        const int16_t rememberedBlock = CurBlock, rememberedBit = CurBit;
        call.Again = false;
        RunAttempt(word, call);
        if (call.Failed) {
            // Put the reader back where this attempt began, so that the call
            // can simply be repeated.
            call.Again = false;
            if (CurBlock != rememberedBlock) BlockLoaded = false;
            CurBlock = rememberedBlock;
            CurBit = rememberedBit;
        }
    } while (call.Again);
}

void RhymeEngine::RunAttempt(std::string& word, ListCall& call) {
    if (!BlockLoaded) {
        LoadRhymeBlock(call);
        if (call.Failed) return;
        BlockLoaded = true;
    }
    if (ListEnded()) {
        // Back to the list's start, so that a further call begins it again.
        // Its block is read when that call comes, not now: a list read to
        // its end is mostly not read again.
        CurBit = StartBit;
        if (CurBlock != StartBlock) {
            CurBlock = StartBlock;
            BlockLoaded = false;
        }
        call.Status = kLookupOk;
        word.clear();
    } else {
        DecodedEntry entry;
        DecodeWord(entry, call);
        if (entry.Defining && !call.Failed) {
            call.Again = true;
            SavedEnding.assign(&entry.buffer[1], std::clamp(entry.Len, 0, kSavedEndingLength));
        } else if (call.Again || call.Failed) {
            // passed over, or to be repeated
        } else if (entry.buffer[1] == ' ' || entry.Len <= 0) {
            call.Again = true;
        } else {
            call.Status = kLookupOk;
            word.assign(&entry.buffer[1], entry.Len);
        }
    }
    // At the place after a block's last code the reader goes on at bit 1 of
    // the next block. In the file's last block it stays there, which counts
    // as the end of the list.
    ListCodes(call).Step();
}

void RhymeEngine::LoadRhymeBlock(ListCall& call) {
    DataFile file;
    bool ok = OpenDataFile(file, kRhymFlFile, kBlockBytes) && file.Seek(CurBlock) && ReadBlock(file, BlockBits);
    if (!file.Close()) ok = false;
    if (!ok) {
        call.Failed = true;
        call.Status = kLookupDataFailure;
    }
}

bool RhymeEngine::AtLastBlockEnd() const { return CurBit == kBlockBitCount && BlockBits[kLastBlockFlagBit]; }

bool RhymeEngine::ListEnded() const {
    return (CurBlock == EndBlock && CurBit >= EndBit) || CurBlock > EndBlock || AtLastBlockEnd();
}

bool RhymeEngine::BeforeListEnd() const { return CurBlock < EndBlock || (CurBlock == EndBlock && CurBit < EndBit); }

void RhymeEngine::DecodeWord(DecodedEntry& entry, ListCall& call) {
    auto codes = ListCodes(call);
    // The end test has ruled out the last block's end, so a code follows.
    std::optional<uint8_t> c = codes.Next();
    entry.Defining = c == kDefineOrSpaceCode;
    // A 1, 2 or 3 first is used up; any other code is the entry's first.
    if (c == kEndWordCode || c == kAppendEndingCode || c == kDefineOrSpaceCode) c = codes.Next();
    bool capital = false;
    int len = 1;  // the next position to fill
    for (;;) {
        if (!c) {
            if (call.Failed) return;
            // The file ended inside the entry: it is passed over, and the
            // next attempt finds the list ended.
            entry.Defining = false;
            call.Again = true;
            return;
        }
        if (*c >= LetterCode('a')) {
            entry.buffer[len] = static_cast<char>(*c + (capital ? kCapitalLetterOffset : kLetterCodeOffset));
            capital = false;
        } else if (*c == kCapitalCode) {
            capital = true;
            --len;
        } else if (*c == kHyphenCode) {
            entry.buffer[len] = '-';
        } else if (*c == kApostropheCode) {
            entry.buffer[len] = '\'';
        } else if (*c == kAppendEndingCode) {
            // An ending that would run past the buffer is cut there.
            const int room = kWordBufferLength + 1 - len;
            const int appended = std::min(static_cast<int>(SavedEnding.size()), room);
            std::copy_n(SavedEnding.begin(), appended, &entry.buffer[len]);
            len += appended - 1;
        } else if (*c == kEndWordCode) {
            --len;
        } else if (len == 1) {  // code 3 before any character
            entry.Defining = true;
            --len;
        } else {
            entry.buffer[len] = ' ';
        }
        ++len;
        if (*c == kEndWordCode || *c == kAppendEndingCode || len > kWordBufferLength) break;
        c = codes.Next();
    }
    // Step back over the code that ended this entry, so that the next entry
    // begins by reading it; a code was just read in this block, so the step
    // never leaves it.
    if (BeforeListEnd()) {
        assert(CurBit > kCodeBits);
        CurBit = static_cast<int16_t>(CurBit - kCodeBits);
    }
    entry.Len = len - 1;
    if (entry.Len > kMaxDeliveredWord) {
        entry.buffer[1] = ' ';
        call.Again = true;
    }
}
