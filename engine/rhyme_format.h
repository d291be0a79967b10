// The fixed geometry of the five rhyme data files, shared by the engine that
// reads them and the writer that makes them.
#pragma once

#include <cstdint>

namespace rhymeformat {

// File names as the program spells them; each is opened as DataDir + name.
inline constexpr const char* kAlphaTabFile = "AlphaTab.dat";
inline constexpr const char* kAlphaSecFile = "AlphaSec.dat";
inline constexpr const char* kAlphaFlFile = "AlphaFl.dat";
inline constexpr const char* kRhymTabFile = "RhymTab.dat";
inline constexpr const char* kRhymFlFile = "RhymFl.dat";

// AlphaFl.dat and RhymFl.dat are read in 512-byte blocks of 4096 bits,
// numbered 1 to 4096. Bits 1 to 4095 hold 819 five-bit codes (code m at
// bits 5m-4 to 5m); bit 4096 is the last-block flag, set only in the file's
// last block.
inline constexpr int kBlockBytes = 512;
inline constexpr int kBlockBitCount = 4096;
inline constexpr int kLastBlockFlagBit = 4096;
inline constexpr int kCodeBits = 5;
inline constexpr int kCodesPerBlock = 819;
inline constexpr int kLastCodeBit = 5 * kCodesPerBlock - 4;  // 4091

// The alphabetic index has one section per AlphaFl.dat block, each split
// into five sub-sections of 815 bits (163 codes); the fifth ends at bit 4095.
inline constexpr int kSectionCount = 275;
inline constexpr int kSubSectionCount = 5;
inline constexpr int kSubSectionBits = 815;
inline constexpr int kSubSectionCodes = kSubSectionBits / kCodeBits;  // 163
// AlphaSec.dat: four records per section for sub-sections 2 to 5, and one
// more after the last section's four, which the search may read.
inline constexpr int kSubSectionRecordCount = 4 * kSectionCount + 1;

inline constexpr int kSectionRecBytes = 10;
inline constexpr int kKeyLength = 7;
inline constexpr int kListPosBytes = 4;

inline constexpr int kSearchWordLength = 30;  // letters kept of a typed word
inline constexpr int kWordBufferLength = 30;  // positions of the list reader's buffer
inline constexpr int kMaxDeliveredWord = 19;  // longer list entries are skipped
inline constexpr int kSavedEndingLength = 10;

// The 5-bit letter code. Letters a to z are codes 6 to 31 in both files.
inline constexpr uint8_t kHyphenCode = 4;
inline constexpr uint8_t kApostropheCode = 5;
inline constexpr int kLetterCodeOffset = 91;     // code = character code - 91
inline constexpr int kCapitalLetterOffset = 59;  // capital = code + 59

// In AlphaFl.dat: an entry is three list-number codes, its word, code 0.
inline constexpr uint8_t kIndexEndCode = 0;
inline constexpr int kListNumberCodes = 3;
inline constexpr int kMaxListNumber = 32767;

// In RhymFl.dat.
inline constexpr uint8_t kCapitalCode = 0;
inline constexpr uint8_t kEndWordCode = 1;
inline constexpr uint8_t kAppendEndingCode = 2;
inline constexpr uint8_t kDefineOrSpaceCode = 3;

constexpr uint8_t LetterCode(char lowerCaseLetter) { return static_cast<uint8_t>(lowerCaseLetter - kLetterCodeOffset); }

constexpr bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace rhymeformat
