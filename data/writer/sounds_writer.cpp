/*
 * Encodes words with their sounds into one file image and writes it out. The words are sorted
 * first, then each is checked and appended to a data area while its offset goes into a table. The
 * header is put together last, as it holds the size of the finished area, and the table and the
 * area follow it. One refused word fails the whole file, and nothing is written.
 */
#include "sounds_writer.h"

#include <algorithm>
#include <fstream>

#include "letter_case.h"
#include "sounds_format.h"

namespace rhymedata {
namespace {

using namespace soundsformat;

// Lowest byte first: 300 in width 2 becomes 2C 01. Higher bytes are dropped without notice, so
// Refusal must have checked the range before.
void PutUnsigned(std::string& out, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Returns the words that complete the message "needs ...", or an empty string for a word that can
// be encoded.
std::string Refusal(const SoundsWord& word) {
    if (word.spelling.empty() || word.spelling.size() > static_cast<std::size_t>(kMaxSpelling))
        return "a spelling of 1 to 19 characters";
    if (word.sounds.size() > static_cast<std::size_t>(kMaxSounds)) return "at most 63 sounds";
    if (word.rank > kMaxRank) return "a rank that fits in 3 bytes";
    // The file stores list + 1, so -1 becomes 0 and the highest number, 65534, becomes 65535.
    if (word.list < -1 || word.list >= 0xFFFF) return "a list number that fits in 2 bytes";
    if (word.level < 0 || word.level > 0xFF || (word.flags & ~kKnownSoundFlags) != 0) return "known flags and level";
    return {};
}

}  // namespace

bool EncodeSoundsFile(std::vector<SoundsWord> words, std::string& file, std::string& error) {
    std::sort(words.begin(), words.end(), [](const SoundsWord& a, const SoundsWord& b) {
        return sounds::CompareLowerCase(a.spelling, b.spelling) < 0;
    });
    std::string offsets, area;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SoundsWord& word = words[i];
        if (const std::string need = Refusal(word); !need.empty()) {
            error = "Sounds.dat: \"" + word.spelling + "\" needs " + need;
            return false;
        }
        // Relies on the sort by the same comparison, which puts equal spellings side by side.
        if (i > 0 && sounds::CompareLowerCase(words[i - 1].spelling, word.spelling) == 0) {
            error = "Sounds.dat: \"" + word.spelling + "\" is given twice";
            return false;
        }
        // Counted from the start of the area, not of the file, and taken before the word is
        // appended.
        PutUnsigned(offsets, static_cast<uint32_t>(area.size()), kOffsetBytes);
        area += static_cast<char>(word.spelling.size());
        area += word.spelling;
        area += static_cast<char>(word.sounds.size());
        for (const sounds::Sound& sound : word.sounds)
            area += static_cast<char>(static_cast<uint8_t>(sound.phone) | sound.stress << kStressShift);
        area += static_cast<char>(word.flags);
        area += static_cast<char>(word.level);
        PutUnsigned(area, word.rank, kRankBytes);
        PutUnsigned(area, static_cast<uint32_t>(word.list + 1), 2);
    }
    file.assign(kMagic, sizeof kMagic);
    PutUnsigned(file, kSoundsVersion, 2);
    PutUnsigned(file, 0, 2);
    PutUnsigned(file, static_cast<uint32_t>(words.size()), 4);
    PutUnsigned(file, static_cast<uint32_t>(area.size()), 4);
    file += offsets;
    file += area;
    return true;
}

bool WriteSoundsFile(std::vector<SoundsWord> words, const std::filesystem::path& dir, std::string& error) {
    std::string file;
    if (!EncodeSoundsFile(std::move(words), file, error)) return false;
    const std::filesystem::path path = dir / kSoundsFile;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Covers opening and writing as well, since a failed stream stays failed. The directory is not
    // created here, so a missing one ends in this error.
    if (!out.flush()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace rhymedata
