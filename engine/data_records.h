// The fixed-size records of the section files and of RhymTab.dat, as they lie
// on disk and as the engine holds them.
#pragma once

#include <array>
#include <cstdint>

#include "rhyme_format.h"

// One record of AlphaTab.dat or AlphaSec.dat, 10 bytes, describing where the
// index entries of one sub-section begin:
//   0..6  Key    the first seven characters of the word of the first entry
//                that begins in the sub-section, padded with spaces
//   7     reserved, never read
//   8     Start  unsigned: that entry begins at the Start-th code of the
//                sub-section, i.e. at bit 5*Start-4 counted from its first bit
//   9     reserved, never read
struct TSectionRec {
    std::array<char, rhymeformat::kKeyLength> Key{};
    uint8_t Start = 0;
};

// The in-memory form of a TSectionRec: the key as it stands and the Start
// byte as eight booleans, StartBits[1] its most significant bit (weight 128).
struct TSectionEntry {
    std::array<char, rhymeformat::kKeyLength> Key{};
    std::array<bool, 9> StartBits{};  // index 1 to 8
};

// One record of RhymTab.dat, 4 bytes: a position in RhymFl.dat.
//   0..1  Block  signed 16-bit little-endian block number
//   2..3  Bit    signed 16-bit little-endian bit (1 to 4096) of that block;
//                4096 names the place after the block's last code
struct TListPos {
    int16_t Block = 0;
    int16_t Bit = 0;
};

TSectionRec DecodeSectionRec(const uint8_t* bytes);
TSectionEntry UnpackSectionRec(const TSectionRec& rec);
// The StartBits taken as an 8-bit number.
int StartOf(const TSectionEntry& entry);
TListPos DecodeListPos(const uint8_t* bytes);

// Keys are compared byte by byte as unsigned values: as the numbers their
// seven bytes make, first byte most significant.
inline uint64_t KeyValue(const std::array<char, rhymeformat::kKeyLength>& key) {
    uint64_t value = 0;
    for (char c : key) value = value << 8 | static_cast<uint8_t>(c);
    return value;
}

inline int CompareKeys(const std::array<char, rhymeformat::kKeyLength>& a,
                       const std::array<char, rhymeformat::kKeyLength>& b) {
    const uint64_t x = KeyValue(a), y = KeyValue(b);
    return x < y ? -1 : x > y ? 1 : 0;
}
