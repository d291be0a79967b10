// The 512-byte bit blocks of AlphaFl.dat and RhymFl.dat.
//
// A block is 256 unsigned 16-bit little-endian words; its bits are numbered
// 1 to 4096, bit b being bit 15 - ((b-1) mod 16) of word (b-1) div 16. So bits
// 1 to 8 are bits 7..0 of byte 1, bits 9 to 16 bits 7..0 of byte 0, and so on.
// Bits 1 to 4095 carry 819 five-bit codes, the first bit of each the most
// significant; bit 4096 is the last-block flag.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "rhyme_format.h"

class DataFile;

// One boolean per bit, index 1 to 4096 (index 0 is not used).
using TBlockBits = std::array<bool, rhymeformat::kBlockBitCount + 1>;

void UnpackBlock(const uint8_t* bytes, TBlockBits& bits);

// Reads the next record of the open block file into bits. On failure it
// returns false and leaves bits as they were.
[[nodiscard]] bool ReadBlock(DataFile& file, TBlockBits& bits);

// The code whose first bit is pos; moves pos past it. The caller keeps
// pos + 4 within bits 1 to 4095.
inline uint8_t ReadCode(const TBlockBits& bits, int16_t& pos) {
    assert(pos >= 1 && pos <= rhymeformat::kLastCodeBit);
    const bool* b = &bits[pos];
    pos = static_cast<int16_t>(pos + rhymeformat::kCodeBits);
    return static_cast<uint8_t>(b[0] << 4 | b[1] << 3 | b[2] << 2 | b[3] << 1 | b[4]);
}
