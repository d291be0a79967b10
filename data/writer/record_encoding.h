// Encoders for the fixed-size records of AlphaTab.dat, AlphaSec.dat and
// RhymTab.dat (layouts in engine/data_records.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data_records.h"

namespace rhymedata {

using SectionKey = std::array<char, rhymeformat::kKeyLength>;

// The first seven characters of word, padded with spaces.
SectionKey KeyOf(std::string_view word);
// A key above every search key, for a sub-section that no lookup is to choose.
inline constexpr SectionKey kNeverChosenKey{'\xff', '\xff', '\xff', '\xff', '\xff', '\xff', '\xff'};

std::array<uint8_t, rhymeformat::kSectionRecBytes> EncodeSectionRec(const SectionKey& key, uint8_t start);
std::array<uint8_t, rhymeformat::kListPosBytes> EncodeListPos(TListPos pos);

}  // namespace rhymedata
