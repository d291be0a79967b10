/*
 * Turns keys, starts and list positions into the byte records of the data files, field by field,
 * so that the result does not depend on the machine's byte order or struct padding.
 */
#include "record_encoding.h"

namespace rhymedata {

SectionKey KeyOf(std::string_view word) {
    SectionKey key;
    // A space is below the letters, so "cat" stays ahead of "cats".
    key.fill(' ');
    for (std::size_t i = 0; i < key.size() && i < word.size(); ++i) key[i] = word[i];
    return key;
}

std::array<uint8_t, rhymeformat::kSectionRecBytes> EncodeSectionRec(const SectionKey& key, uint8_t start) {
    std::array<uint8_t, rhymeformat::kSectionRecBytes> bytes{};
    for (std::size_t i = 0; i < key.size(); ++i) bytes[i] = static_cast<uint8_t>(key[i]);
    bytes[8] = start;
    return bytes;
}

std::array<uint8_t, rhymeformat::kListPosBytes> EncodeListPos(TListPos pos) {
    // Low byte first: block 300 is stored as 2c 01.
    const auto block = static_cast<uint16_t>(pos.Block);
    const auto bit = static_cast<uint16_t>(pos.Bit);
    return {static_cast<uint8_t>(block & 0xff), static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(bit & 0xff),
            static_cast<uint8_t>(bit >> 8)};
}

}  // namespace rhymedata
