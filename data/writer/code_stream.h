// A stream of 5-bit codes cut into the 512-byte bit blocks of AlphaFl.dat
// and RhymFl.dat: 819 codes a block in bits 1 to 4095, bit 4096 the
// last-block flag, set in the last block of the file only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data_records.h"

namespace rhymedata {

class CodeStream {
public:
    void Append(uint8_t code) { codes_.push_back(code); }
    void Append(const std::vector<uint8_t>& codes) { codes_.insert(codes_.end(), codes.begin(), codes.end()); }
    // Zero codes up to codeIndex.
    void PadTo(std::size_t codeIndex) {
        if (codes_.size() < codeIndex) codes_.resize(codeIndex, 0);
    }
    std::size_t Size() const { return codes_.size(); }

    // The file bytes: at least minBlocks blocks, as many as the codes need,
    // the unused rest zero and the last-block flag in the last one.
    std::vector<uint8_t> ToBlocks(std::size_t minBlocks = 1) const;

private:
    std::vector<uint8_t> codes_;
};

// The position of the code with the given index (0 for the stream's first):
// block and first bit. A position right after a block's last code is written
// as bit 4096 of that block, not bit 1 of the next, as the list reader's end
// test compares positions as they stand.
TListPos StreamPosition(std::size_t codeIndex);

// Packs up to 819 codes into one 512-byte block.
void PackBlock(const uint8_t* codes, std::size_t count, bool lastBlock, uint8_t* bytes);

}  // namespace rhymedata
