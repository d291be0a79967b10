/*
 * Packs codes held one per byte into bit blocks and turns code indexes into stored positions.
 * ToBlocks cuts the collected codes into block-sized pieces and hands each to PackBlock, which
 * sets the bits one by one. StreamPosition must use the same codes per block and bits per code, or
 * list positions would miss their codes.
 */
#include "code_stream.h"

#include <algorithm>
#include <cstring>

using namespace rhymeformat;

namespace rhymedata {

namespace {

// Bit b (1 to 4096) of a block is bit 15 - ((b-1) mod 16) of 16-bit
// little-endian word (b-1) div 16.
void SetBit(uint8_t* bytes, int bit) {
    const int word = (bit - 1) / 16;
    // Bit 1 gives word 0 and inWord 15, the top bit of byte 1; bit 17 gives the top bit of byte 3.
    const int inWord = 15 - (bit - 1) % 16;
    bytes[2 * word + (inWord >= 8 ? 1 : 0)] |= static_cast<uint8_t>(1u << (inWord % 8));
}

}  // namespace

void PackBlock(const uint8_t* codes, std::size_t count, bool lastBlock, uint8_t* bytes) {
    // SetBit can only set bits, so the block has to be cleared first.
    std::memset(bytes, 0, kBlockBytes);
    for (std::size_t m = 0; m < count && m < static_cast<std::size_t>(kCodesPerBlock); ++m) {
        const int firstBit = kCodeBits * static_cast<int>(m) + 1;
        for (int j = 0; j < kCodeBits; ++j)
            if ((codes[m] >> (kCodeBits - 1 - j)) & 1) SetBit(bytes, firstBit + j);
    }
    if (lastBlock) SetBit(bytes, kLastBlockFlagBit);
}

std::vector<uint8_t> CodeStream::ToBlocks(std::size_t minBlocks) const {
    const std::size_t perBlock = kCodesPerBlock;
    // Rounds up: 820 codes need two blocks. An empty stream still gives one, which carries the
    // flag.
    const std::size_t blocks = std::max({minBlocks, std::size_t{1}, (codes_.size() + perBlock - 1) / perBlock});
    std::vector<uint8_t> bytes(blocks * kBlockBytes);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * perBlock;
        const std::size_t count = first < codes_.size() ? std::min(perBlock, codes_.size() - first) : 0;
        PackBlock(codes_.data() + std::min(first, codes_.size()), count, b + 1 == blocks, &bytes[b * kBlockBytes]);
    }
    return bytes;
}

TListPos StreamPosition(std::size_t codeIndex) {
    std::size_t block = codeIndex / kCodesPerBlock;
    std::size_t code = codeIndex % kCodesPerBlock;  // 0 for the block's first
    TListPos pos;
    // Index 819 gives block 0, bit 4096, and index 820 gives block 1, bit 6. Index 0 has no block
    // before it and stays at block 0, bit 1.
    if (code == 0 && block > 0) {
        pos.Block = static_cast<int16_t>(block - 1);
        pos.Bit = kBlockBitCount;
    } else {
        pos.Block = static_cast<int16_t>(block);
        pos.Bit = static_cast<int16_t>(kCodeBits * code + 1);
    }
    return pos;
}

}  // namespace rhymedata
