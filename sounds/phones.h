// The sounds of words as the pronouncing dictionary writes them: the 39
// phones of its ARPAbet set, each vowel with its stress (0 unstressed,
// 1 primary, 2 secondary). A pronunciation is a short run of them:
// "D EY1 T" is date.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

// Vowels first, then consonants, each group in the dictionary's alphabetical
// order. The numbers are those Sounds.dat stores.
enum class Phone : uint8_t {
    AA,
    AE,
    AH,
    AO,
    AW,
    AY,
    EH,
    ER,
    EY,
    IH,
    IY,
    OW,
    OY,
    UH,
    UW,
    B,
    CH,
    D,
    DH,
    F,
    G,
    HH,
    JH,
    K,
    L,
    M,
    N,
    NG,
    P,
    R,
    S,
    SH,
    T,
    TH,
    V,
    W,
    Y,
    Z,
    ZH,
};
inline constexpr int kPhoneCount = 39;
inline constexpr int kVowelCount = 15;

inline constexpr uint8_t kUnstressed = 0;
inline constexpr uint8_t kPrimaryStress = 1;
inline constexpr uint8_t kSecondaryStress = 2;
inline constexpr uint8_t kNoStress = 3;  // a consonant's

struct Sound {
    Phone phone = Phone::AA;
    uint8_t stress = kNoStress;

    bool operator==(const Sound&) const = default;
};

using Sounds = std::vector<Sound>;
using SoundSpan = std::span<const Sound>;

constexpr bool IsVowel(Phone phone) { return static_cast<int>(phone) < kVowelCount; }
constexpr bool IsVowel(const Sound& sound) { return IsVowel(sound.phone); }

// "AA" ... "ZH".
std::string_view NameOf(Phone phone);

// Reads phones written as the dictionary writes them, separated by blanks:
// "K AE1 T". A vowel without a stress mark counts as unstressed. False for a
// name that is no phone, a mark on a consonant, or a mark other than 0 to 2.
[[nodiscard]] bool ParseSounds(std::string_view text, Sounds& sounds);

// "K AE1 T": each vowel with its stress mark.
std::string FormatSounds(SoundSpan sounds);

// How many vowels, so syllables, the sounds have.
std::size_t VowelCount(SoundSpan sounds);

// Where the sounds' rhyme starts, as verse hears it: the last vowel with the
// primary stress, else the last with the secondary, else the last vowel;
// sounds.size() when there is none.
std::size_t LastStressStart(SoundSpan sounds);

// The rhyme key the data compiler starts from: the phones from the last
// vowel with any stress (else the last vowel) on, without stress marks:
// "EY T" for "S IH0 K W EH1 S T R EY2 T". "" without a vowel.
std::string PlainRhymeKey(SoundSpan sounds);

// Sounds from phones written without stress marks ("EY T", a rhyme key),
// the first vowel given the primary stress and the others none; false when
// a name is no phone.
[[nodiscard]] bool SoundsOfKey(std::string_view key, Sounds& sounds);

}  // namespace sounds
