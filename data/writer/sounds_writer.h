// Writes Sounds.dat, the pronunciation file beside the five rhyme data
// files, in the layout sounds_format.h gives and SoundsFile reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "phones.h"

namespace rhymedata {

struct SoundsWord {
    std::string spelling;  // 1 to 19 characters, as the lists write it
    sounds::Sounds sounds;
    uint8_t flags = 0;  // soundsformat::kSoundFlag...
    int level = 0;
    uint32_t rank = 0;  // commonness, 0 the most common
    int list = -1;      // its rhyme list, -1 none
};

// The bytes of the file; the words in any order (it sorts them by spelling
// in lower case). False, with the reason, for a word the layout cannot hold:
// its spelling, too many sounds, a rank or list too large, two words spelled
// alike.
[[nodiscard]] bool EncodeSoundsFile(std::vector<SoundsWord> words, std::string& bytes, std::string& error);

// Writes dir/Sounds.dat; false, with the reason, also when it cannot be
// written.
[[nodiscard]] bool WriteSoundsFile(std::vector<SoundsWord> words, const std::filesystem::path& dir, std::string& error);

}  // namespace rhymedata
