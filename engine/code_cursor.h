// A reader of the code stream of AlphaFl.dat or RhymFl.dat, one 5-bit code
// after another. The stream is cut into blocks, of which BlockBits holds one:
// at the place after a block's last code (bit 4096) the codes go on at bit 1
// of the next block, unless the block is the file's last. Where that next
// block lies, and how many blocks a reader may go through, is the reader's
// own: it hands the cursor a way to load the next block.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>

#include "bit_block.h"
#include "rhyme_format.h"

template <typename NextBlock>
class CodeCursor {
public:
    // The cursor reads bits from pos on, and moves pos. nextBlock() puts the
    // block that follows into bits, or answers false when the reader goes no
    // further or the block could not be read (the reader notes the failure).
    CodeCursor(const TBlockBits& bits, int16_t& pos, NextBlock nextBlock)
        : bits_(bits), pos_(pos), nextBlock_(std::move(nextBlock)) {}
    CodeCursor(const CodeCursor&) = delete;
    CodeCursor& operator=(const CodeCursor&) = delete;

    // The block step: at bit 4096 the cursor moves to bit 1 of the next
    // block. False when no code follows: this is the file's last block, or
    // no next block was loaded.
    bool Step() {
        if (pos_ != rhymeformat::kBlockBitCount) return true;
        if (bits_[rhymeformat::kLastBlockFlagBit] || !nextBlock_()) return false;
        pos_ = 1;
        return true;
    }

    // The next code, after the block step; none where the step finds none.
    std::optional<uint8_t> Next() {
        if (!Step()) return std::nullopt;
        // A reader starts only at a code's first bit, and steps a code at a
        // time: the positions the search accepts from RhymTab.dat and the
        // section records are such bits.
        assert((pos_ - 1) % rhymeformat::kCodeBits == 0);
        return ReadCode(bits_, pos_);
    }

private:
    const TBlockBits& bits_;
    int16_t& pos_;
    NextBlock nextBlock_;
};
