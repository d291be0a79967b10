// The rhyme of a pronunciation: its phones from the last vowel with primary
// or secondary stress to the end, stress marks dropped. Two pronunciations
// rhyme when their keys are equal: "D EY1 T" (date) and
// "S IH0 K W EH1 S T R EY2 T" (sequestrate) both give "EY T".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rhymedata {

// The phones of a pronunciation, split at its spaces.
std::vector<std::string_view> SplitPhones(std::string_view phones);

// In the phone set only vowels carry a stress mark: '0', '1' or '2'. A
// consonant gives ' '.
char StressOf(std::string_view phone);

// The phone without its stress mark: "EY1" gives "EY".
std::string_view Unstressed(std::string_view phone);

// Where in the phones of a pronunciation its rhyme starts, as RhymeKey
// takes it; parts.size() when it has no vowel.
std::size_t RhymeStart(const std::vector<std::string_view>& parts, bool passFinalSecondary = false);

// The phones from parts[start] on, joined by spaces, without stress marks.
std::string JoinUnstressed(const std::vector<std::string_view>& parts, std::size_t start);

// A pronunciation without a stressed vowel (unstressed function words) rhymes
// from its last vowel; one without any vowel has no rhyme and gives "".
// With passFinalSecondary, a secondary stress on the last vowel is passed
// over when a stressed vowel comes before it: "T AH0 M AA1 R OW2"
// (tomorrow) gives "AA R OW", as "B AA1 R OW0" (borrow) does.
std::string RhymeKey(std::string_view phones, bool passFinalSecondary = false);

// The merges of the ear: quirks of the dictionary that split true rhymes.
enum EarMerge : unsigned {
    // The same weak vowel is written AH in some words and IH in others
    // ("rabbit", "habit"): the unstressed vowels after the key's first are AH.
    kWeakVowel = 1u << 0,
    // The same glide is written "AY ER" or "AY R" ("fire", "attire"), "AW ER"
    // or "AW R" ("hour", "our"): "AY R", "AW R".
    kGlideR = 1u << 1,
    // General American says the "cloth" words with the vowel of "lot": "dog"
    // has AO, "frog" AA; "long", "song", "off", "boss", "cloth", "wash" are
    // split the same way. AO before G, NG, F, S, TH or SH is AA.
    kClothVowel = 1u << 2,
    // A schwa that only glides from a long vowel or diphthong with the
    // primary stress into an L: "violence" V AY1 AH0 L AH0 N S is said as
    // "silence" S AY1 L AH0 N S, "royal" as "soil", "dial" as "mile". The
    // dictionary gives both forms of many such words ("trial", "towel").
    // Before an N it is a syllable of its own ("lion" is not "line"), and
    // after a secondary stress too ("spiritual" is not "school").
    kGlideSchwa = 1u << 3,
    // An N T S is said N S: "cents" as "sense", "prints" as "prince".
    kIntrusiveT = 1u << 4,
    // Before R, General American does not tell apart what the dictionary
    // writes apart: "here" IY R and "dear" IH R, "poor" UW R and "sure" UH R,
    // "menswear" EY R and "wear" EH R, "four" OW R and "for" AO R before a
    // consonant or at the end; "carry" AE R and "very" EH R, "curry" AH R
    // and "hurry" ER before a vowel. The stressed vowel is heard as the
    // second of each pair.
    kBeforeR = 1u << 5,
};

// The key as the ear hears it, with every merge above made; the merges that
// changed the key are added to merged when it is given. primaryStress: the
// key's first vowel has the primary stress.
std::string EarKey(std::string_view key, unsigned* merged = nullptr, bool primaryStress = true);

}  // namespace rhymedata
