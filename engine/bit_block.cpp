/*
 * Turns packed blocks into one boolean per bit, copying eight at a time from a table worked out at
 * compile time.
 */
#include "bit_block.h"

#include <cstring>

#include "data_file.h"

namespace {

// The eight booleans of each byte value, most significant bit first.
struct ByteBits {
    std::array<std::array<bool, 8>, 256> of{};
    constexpr ByteBits() {
        for (int value = 0; value < 256; ++value)
            for (int i = 0; i < 8; ++i) of[value][i] = ((value >> (7 - i)) & 1) != 0;
    }
};
constexpr ByteBits kByteBits;

}  // namespace

void UnpackBlock(const uint8_t* bytes, TBlockBits& bits) {
    for (int word = 0; word < rhymeformat::kBlockBytes / 2; ++word) {
        // Word 0 fills bits 1 to 16 and word 255 bits 4081 to 4096. The copies of 8 bytes need a
        // bool to take one byte.
        bool* first = &bits[1 + 16 * word];
        std::memcpy(first, kByteBits.of[bytes[2 * word + 1]].data(), 8);
        std::memcpy(first + 8, kByteBits.of[bytes[2 * word]].data(), 8);
    }
}

bool ReadBlock(DataFile& file, TBlockBits& bits) {
    // Reading into a local buffer first leaves bits untouched when the read fails.
    uint8_t bytes[rhymeformat::kBlockBytes];
    if (!file.ReadRecord(bytes)) return false;
    UnpackBlock(bytes, bits);
    return true;
}
