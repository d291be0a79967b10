// Sounds.dat, read whole into memory (its layout: sounds_format.h). It is
// read once, on first use, and only read: nothing writes it but the data
// compiler. A file that is missing, cannot be read, or whose layout is not
// the one described is refused with a status and a message; it never
// breaks the rest of the rhyme data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phones.h"

namespace sounds {

enum class SoundsStatus {
    Ok,
    Missing,        // no Sounds.dat in the data folder
    Unreadable,     // it could not be opened or read
    UnknownLayout,  // not a file of this layout or version
    Damaged,        // of this layout, but cut short or inconsistent
};

// One word of the file.
struct SoundsEntry {
    std::string_view spelling;
    SoundSpan sounds;
    uint8_t flags = 0;  // soundsformat::kSoundFlag...
    int level = 0;
    uint32_t rank = 0;
    int list = -1;  // its rhyme list, -1 when it rhymes with no other word

    bool Has(uint8_t flag) const { return (flags & flag) != 0; }
};

class SoundsFile {
public:
    // Reads dataDir + "Sounds.dat" (matched without regard to case when no
    // file has that exact name); dataDir is empty or ends in a separator.
    [[nodiscard]] SoundsStatus Load(const std::string& dataDir);
    // Takes the file's bytes as they are.
    [[nodiscard]] SoundsStatus Parse(std::string bytes);

    // What is wrong with the file the last Load or Parse refused.
    const std::string& Problem() const { return problem_; }

    std::size_t size() const { return entries_.size(); }
    SoundsEntry At(std::size_t i) const;
    // The word spelled so, in any case.
    std::optional<SoundsEntry> Find(std::string_view spelling) const;

private:
    struct Entry {
        uint32_t spelling;  // offset in bytes_
        uint8_t spellingLength;
        uint32_t sounds;  // offset in sounds_
        uint8_t soundCount;
        uint8_t flags;
        uint8_t level;
        uint32_t rank;
        int32_t list;
    };
    SoundsStatus Refuse(SoundsStatus status, std::string problem);

    std::string bytes_;
    std::vector<Entry> entries_;
    Sounds sounds_;
    std::string problem_;
};

}  // namespace sounds
