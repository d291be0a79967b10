/*
 * Loads the pronunciation file into memory and looks words up in it. Load finds and reads the
 * file, then Parse checks it from front to back: the header, the length, then the words in turn. A
 * failure goes through Refuse, which leaves the object empty but for a message. Parse keeps
 * offsets into bytes_ and sounds_, At turns them into views, and Find searches by halves, relying
 * on the order Parse has enforced.
 */
#include "sounds_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "letter_case.h"
#include "sounds_format.h"

namespace sounds {
namespace {

namespace fs = std::filesystem;
using namespace soundsformat;

// The lowest byte comes first: 34 12 is 0x1234. The caller must have made sure that width bytes
// stand there.
uint32_t ReadUnsigned(const std::string& bytes, std::size_t at, int width) {
    uint32_t value = 0;
    for (int i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// dir + name, or a file in dir named so without regard to case.
fs::path FindFile(const std::string& dataDir, std::string_view name) {
    const fs::path dir = dataDir.empty() ? fs::path(".") : fs::path(dataDir);
    const fs::path exact = dir / name;
    std::error_code error;
    if (fs::exists(exact, error)) return exact;
    // The error_code forms report failure without throwing; a folder that cannot be listed ends as
    // a file not found.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string found = it->path().filename().string();
        if (CompareLowerCase(found, name) == 0) return it->path();
    }
    return {};
}

}  // namespace

SoundsStatus SoundsFile::Refuse(SoundsStatus status, std::string problem) {
    bytes_.clear();
    entries_.clear();
    sounds_.clear();
    problem_ = std::move(problem);
    return status;
}

SoundsStatus SoundsFile::Load(const std::string& dataDir) {
    const fs::path path = FindFile(dataDir, kSoundsFile);
    if (path.empty()) return Refuse(SoundsStatus::Missing, std::string(kSoundsFile) + " is missing");
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // The last read falls short of a full chunk and fails, yet delivers bytes, which gcount tells:
    // 70000 bytes come as 65536 and 4464. A file that could not be opened does not reach eof and
    // is refused below.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (!in.eof() || in.bad()) return Refuse(SoundsStatus::Unreadable, path.string() + " cannot be read");
    const SoundsStatus status = Parse(std::move(bytes));
    if (status != SoundsStatus::Ok) problem_ = path.string() + ": " + problem_;
    return status;
}

SoundsStatus SoundsFile::Parse(std::string bytes) {
    bytes_ = std::move(bytes);
    entries_.clear();
    sounds_.clear();
    problem_.clear();
    if (bytes_.size() < static_cast<std::size_t>(kHeaderBytes) || std::memcmp(bytes_.data(), kMagic, 4) != 0)
        return Refuse(SoundsStatus::UnknownLayout, "not a pronunciation file of this program");
    const uint32_t version = ReadUnsigned(bytes_, 4, 2);
    if (version != kSoundsVersion || ReadUnsigned(bytes_, 6, 2) != 0)
        return Refuse(SoundsStatus::UnknownLayout, "a pronunciation file of version " + std::to_string(version) +
                                                       ", which this program cannot read (it reads version " +
                                                       std::to_string(kSoundsVersion) + ")");
    const uint64_t count = ReadUnsigned(bytes_, 8, 4);
    const uint64_t area = ReadUnsigned(bytes_, 12, 4);
    const uint64_t areaStart = kHeaderBytes + count * kOffsetBytes;
    // Holds the count to what the file's length bears out before memory is reserved for it and the
    // offsets are read.
    if (areaStart + area != bytes_.size()) return Refuse(SoundsStatus::Damaged, "its length is not the one it gives");

    entries_.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t offset = ReadUnsigned(bytes_, static_cast<std::size_t>(kHeaderBytes + i * kOffsetBytes), 4);
        std::size_t at = static_cast<std::size_t>(areaStart + offset);
        // at is captured by reference, so a call measures from where reading stands. The word area
        // runs to the end of the bytes, which makes their size its limit.
        const auto remaining = [&](std::size_t need) { return offset < area && at + need <= bytes_.size(); };
        if (!remaining(1)) return Refuse(SoundsStatus::Damaged, "word " + std::to_string(i) + " lies outside it");
        Entry e{};
        e.spellingLength = static_cast<uint8_t>(bytes_[at++]);
        // The 1 is for the sound count, the byte read straight after the spelling.
        if (e.spellingLength == 0 || e.spellingLength > kMaxSpelling || !remaining(e.spellingLength + 1u))
            return Refuse(SoundsStatus::Damaged, "word " + std::to_string(i) + " has no proper spelling");
        e.spelling = static_cast<uint32_t>(at);
        at += e.spellingLength;
        e.soundCount = static_cast<uint8_t>(bytes_[at++]);
        if (e.soundCount > kMaxSounds || !remaining(e.soundCount + static_cast<std::size_t>(kTrailerBytes)))
            return Refuse(SoundsStatus::Damaged, "word " + std::to_string(i) + " is cut short");
        // An index and not a pointer, since sounds_ may move as it grows.
        e.sounds = static_cast<uint32_t>(sounds_.size());
        for (int s = 0; s < e.soundCount; ++s) {
            const auto byte = static_cast<uint8_t>(bytes_[at++]);
            const int phone = byte & kPhoneMask;
            const auto stress = static_cast<uint8_t>(byte >> kStressShift);
            // A vowel must carry a stress and a consonant kNoStress; the range test keeps a phone
            // within the name table NameOf indexes.
            if (phone >= kPhoneCount || IsVowel(static_cast<Phone>(phone)) != (stress != kNoStress))
                return Refuse(SoundsStatus::Damaged, "word " + std::to_string(i) + " has a sound of no phone");
            sounds_.push_back({static_cast<Phone>(phone), stress});
        }
        e.flags = static_cast<uint8_t>(bytes_[at++]);
        e.level = static_cast<uint8_t>(bytes_[at++]);
        e.rank = ReadUnsigned(bytes_, at, kRankBytes);
        at += kRankBytes;
        // Stored one higher than used: 0 becomes -1, no list, and 5 becomes 4.
        e.list = static_cast<int32_t>(ReadUnsigned(bytes_, at, 2)) - 1;
        if ((e.flags & ~kKnownSoundFlags) != 0)
            return Refuse(SoundsStatus::Damaged, "word " + std::to_string(i) + " has flags of no meaning");
        const std::string_view spelling(bytes_.data() + e.spelling, e.spellingLength);
        // Equal spellings are refused too, so "April" and "april" cannot both stand. Find depends
        // on this order, and on there being one match at most.
        if (!entries_.empty() && CompareLowerCase(At(entries_.size() - 1).spelling, spelling) >= 0)
            return Refuse(SoundsStatus::Damaged, "its words are not in order");
        entries_.push_back(e);
    }
    return SoundsStatus::Ok;
}

// The views hold until the next Load or Parse replaces the bytes and sounds.
SoundsEntry SoundsFile::At(std::size_t i) const {
    const Entry& e = entries_[i];
    return {std::string_view(bytes_.data() + e.spelling, e.spellingLength),
            SoundSpan(sounds_.data() + e.sounds, e.soundCount),
            e.flags,
            e.level,
            e.rank,
            e.list};
}

std::optional<SoundsEntry> SoundsFile::Find(std::string_view spelling) const {
    std::size_t low = 0, high = entries_.size();
    // Words before low sort before spelling, those from high on after it. Case is ignored, so
    // "april" finds "April".
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        const int order = CompareLowerCase(At(mid).spelling, spelling);
        if (order == 0) return At(mid);
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return std::nullopt;
}

}  // namespace sounds
