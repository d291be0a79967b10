// The layout of Sounds.dat, the pronunciation file beside the five rhyme
// data files, shared by the reader and the writer. It holds every word of
// the rhyme data's lexicon with the sounds the data compiler settled for it,
// so that the programs can find near rhymes and count syllables and
// stresses. The program reads it whole, once, on first use.
//
// All integers are little-endian.
//
//   Header, 16 bytes:
//      0  4  "ZSND"
//      4  2  format version, kSoundsVersion
//      6  2  0
//      8  4  N, the number of words
//     12  4  W, the bytes of the word area
//   N offsets, 4 bytes each: where word i's record starts in the word area.
//     The words are sorted by their spelling in lower case (bytewise), so
//     that a word is found by binary search without reading the area first.
//   The word area, W bytes: N records, each
//      1      L, the spelling's length, 1 to kMaxSpelling
//      L      the spelling, as the word lists write it ("April", "don't")
//      1      P, the number of sounds, 0 to kMaxSounds
//      P      the sounds, one byte each: the phone's number (phones.h) in
//             the low 6 bits, its stress (0, 1, 2; 3 for a consonant) in the
//             high 2
//      1      flags (kSoundFlag...)
//      1      the word's SCOWL level (10 to 60)
//      3      its commonness rank: 0 for the most common word
//      2      its rhyme list's number + 1 in RhymTab.dat; 0 when it rhymes
//             with no other word
//
// Every record ends inside the word area and the words stand in sorted
// order, without repeats: the reader checks both and refuses the file
// otherwise.
#pragma once

#include <cstdint>

namespace soundsformat {

inline constexpr const char* kSoundsFile = "Sounds.dat";
inline constexpr char kMagic[4] = {'Z', 'S', 'N', 'D'};
inline constexpr uint16_t kSoundsVersion = 1;
inline constexpr int kHeaderBytes = 16;
inline constexpr int kOffsetBytes = 4;
inline constexpr int kMaxSpelling = 19;
inline constexpr int kMaxSounds = 63;
inline constexpr int kRankBytes = 3;
inline constexpr uint32_t kMaxRank = (1u << 24) - 1;
inline constexpr int kTrailerBytes = 1 + 1 + kRankBytes + 2;  // flags, level, rank, list

// A name ("Kate"), from the lists of names.
inline constexpr uint8_t kSoundFlagName = 1u << 0;
// It stands in its rhyme list only weakly (a light last syllable kept, a
// casual reading, a near rhyme): it follows the list's plain words.
inline constexpr uint8_t kSoundFlagWeak = 1u << 1;
// Only its rhyme is known: the sounds are those from its last stressed vowel
// on, guessed from words ending the same way.
inline constexpr uint8_t kSoundFlagRhymeOnly = 1u << 2;
// A regional spelling ("colour") of a word listed beside it.
inline constexpr uint8_t kSoundFlagRegional = 1u << 3;
// Rare: a name of level 50 and beyond, a word of level 55 or 60, or a
// regional spelling; it is offered as no near rhyme.
inline constexpr uint8_t kSoundFlagRare = 1u << 4;
// The rules give it no rhyme: it is said only in a weak form ("and" as
// AH0 N D), kept for the meter of a line; it is offered as no near rhyme.
inline constexpr uint8_t kSoundFlagNoRhyme = 1u << 5;
inline constexpr uint8_t kKnownSoundFlags = 0x3F;

inline constexpr uint8_t kStressShift = 6;
inline constexpr uint8_t kPhoneMask = 0x3F;

}  // namespace soundsformat
