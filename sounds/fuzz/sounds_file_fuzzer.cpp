// Fuzzes the reader of Sounds.dat. The input's first byte chooses between
// raw bytes taken as the file and a file the writer makes of words the input
// spells out, then damaged by byte patches. Whatever the reader accepts must
// be consistent: each word found again by its spelling, and the pronouncer
// and the near-rhyme search working on every word without harm.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "near_lookup.h"
#include "near_rhyme.h"
#include "pronouncer.h"
#include "sounds_file.h"
#include "sounds_writer.h"

namespace {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
    std::string Rest() { return std::string(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

std::string Spelling(Input& in) {
    std::string word;
    const std::size_t length = 1 + in.Byte() % 8;
    for (std::size_t i = 0; i < length; ++i) word += static_cast<char>('a' + in.Byte() % 26);
    return word;
}

std::string Written(Input& in) {
    std::vector<rhymedata::SoundsWord> words;
    const std::size_t count = in.Byte() % 12;
    for (std::size_t i = 0; i < count; ++i) {
        rhymedata::SoundsWord word;
        word.spelling = Spelling(in);
        const std::size_t sounds = in.Byte() % 6;
        for (std::size_t s = 0; s < sounds; ++s) {
            const auto phone = static_cast<sounds::Phone>(in.Byte() % sounds::kPhoneCount);
            word.sounds.push_back(
                {phone, sounds::IsVowel(phone) ? static_cast<uint8_t>(in.Byte() % 3) : sounds::kNoStress});
        }
        word.flags = in.Byte() & 0x3F;
        word.level = 10 + in.Byte() % 50;
        word.rank = in.Byte();
        word.list = in.Byte() % 5 - 1;
        words.push_back(std::move(word));
    }
    std::string bytes, error;
    if (!rhymedata::EncodeSoundsFile(words, bytes, error)) return {};
    for (std::size_t patches = in.Byte() % 4; patches > 0 && !bytes.empty(); --patches) {
        const std::size_t at = (in.Byte() << 8 | in.Byte()) % bytes.size();
        bytes[at] = static_cast<char>(in.Byte());
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const bool raw = in.Byte() % 2 == 0;
    sounds::SoundsFile file;
    if (file.Parse(raw ? in.Rest() : Written(in)) != sounds::SoundsStatus::Ok) {
        if (file.size() != 0) std::abort();
        return 0;
    }
    sounds::Pronouncer pronouncer(file);
    const sounds::NearRhymeFinder finder(sounds::NearCandidatesOf(file));
    for (std::size_t i = 0; i < file.size(); ++i) {
        const sounds::SoundsEntry entry = file.At(i);
        const auto found = file.Find(entry.spelling);
        if (!found || found->spelling != entry.spelling || entry.spelling.empty()) std::abort();
        for (const std::string& word : {std::string(entry.spelling), std::string(entry.spelling) + "s",
                                        std::string(entry.spelling) + "ing", "x" + std::string(entry.spelling)}) {
            const auto said = pronouncer.Pronounce(word);
            if (said) (void)finder.Find(said->spelling, said->sounds, said->list, 10);
        }
    }
    return 0;
}
