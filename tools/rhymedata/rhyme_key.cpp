/*
 * Cuts a pronunciation down to the part that rhymes, then folds together sounds that are heard
 * alike. RhymeKey splits the phones, finds where the rhyme starts and joins the rest without
 * stress marks. EarKey takes such an unstressed key and rewrites it in steps whose order matters,
 * since later ones match what earlier ones wrote.
 */
#include "rhyme_key.h"

#include <span>
#include <utility>

namespace rhymedata {

// Gives '1' for "AY1" and a space for "T". RhymeStart takes any phone with a mark to be a vowel.
char StressOf(std::string_view phone) {
    const char mark = phone.empty() ? ' ' : phone.back();
    return mark >= '0' && mark <= '2' ? mark : ' ';
}

std::string_view Unstressed(std::string_view phone) {
    return StressOf(phone) == ' ' ? phone : phone.substr(0, phone.size() - 1);
}

// The parts are views into phones, so that text must outlive them. Repeated spaces yield no empty
// parts.
std::vector<std::string_view> SplitPhones(std::string_view phones) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < phones.size()) {
        const auto space = phones.find(' ', pos);
        const auto end = space == std::string_view::npos ? phones.size() : space;
        if (end > pos) parts.push_back(phones.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

// Scans from the end for a stressed vowel. In "AE1 L F AH0 B EH2 T" it stops at EH2, index 5; with
// passFinalSecondary it passes that last vowel and goes on to AE1, index 0.
std::size_t RhymeStart(const std::vector<std::string_view>& parts, bool passFinalSecondary) {
    std::size_t lastVowel = parts.size();
    for (std::size_t i = parts.size(); i-- > 0;) {
        const char mark = StressOf(parts[i]);
        if (mark == ' ') continue;
        const bool last = lastVowel == parts.size();
        if (last) lastVowel = i;
        if (mark == '1' || (mark == '2' && !(last && passFinalSecondary))) return i;
    }
    // With no stress to stop at, the rhyme starts at the last vowel. With no vowel at all this is
    // parts.size(), and the joined key is empty.
    return lastVowel;
}

std::string JoinUnstressed(const std::vector<std::string_view>& parts, std::size_t start) {
    std::string joined;
    for (std::size_t i = start; i < parts.size(); ++i) {
        if (i > start) joined += ' ';
        joined += Unstressed(parts[i]);
    }
    return joined;
}

std::string RhymeKey(std::string_view phones, bool passFinalSecondary) {
    const std::vector<std::string_view> parts = SplitPhones(phones);
    return JoinUnstressed(parts, RhymeStart(parts, passFinalSecondary));
}

namespace {

bool IsLongVowel(std::string_view phone) {
    for (std::string_view v : {"AY", "OY", "AW", "EY", "IY", "OW", "UW"})
        if (phone == v) return true;
    return false;
}

bool OpensTheClothVowel(std::string_view phone) {
    for (std::string_view c : {"G", "NG", "F", "S", "TH", "SH"})
        if (phone == c) return true;
    return false;
}

bool IsVowel(std::string_view phone) {
    return !phone.empty() && std::string_view("AEIOU").find(phone[0]) != std::string_view::npos;
}

// The stressed vowel as heard before an R, when General American merges it
// with another there; "" when it does not.
std::string_view BeforeR(const std::vector<std::string_view>& parts) {
    if (parts.size() < 2 || parts[1] != "R") return {};
    const bool vowelAfter = parts.size() > 2 && IsVowel(parts[2]);
    using Pair = std::pair<std::string_view, std::string_view>;
    constexpr Pair kClosing[] = {{"IY", "IH"}, {"UW", "UH"}, {"EY", "EH"}, {"OW", "AO"}};
    constexpr Pair kOpening[] = {{"AE", "EH"}, {"AH", "ER"}};
    // The phone after the R decides which merges apply: "IY R" becomes "IH R", but "IY R OW"
    // stays, while "AE R IY" becomes "EH R IY".
    const std::span<const Pair> merges = vowelAfter ? std::span<const Pair>(kOpening) : std::span<const Pair>(kClosing);
    for (const auto& [written, heard] : merges)
        if (parts[0] == written) return heard;
    return {};
}

}  // namespace

// Bits are only added to merged, so the caller must initialise it; null is allowed when the merges
// are of no interest.
std::string EarKey(std::string_view key, unsigned* merged, bool primaryStress) {
    std::vector<std::string_view> parts = SplitPhones(key);
    unsigned made = 0;
    if (const std::string_view heard = BeforeR(parts); !heard.empty()) {
        parts[0] = heard;
        if (heard == "ER") parts.erase(parts.begin() + 1);  // "AH R" before a vowel is the ER of "hurry"
        made |= kBeforeR;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string_view& phone = parts[i];
        const bool last = i + 1 == parts.size();
        // Index 0 is the stressed vowel and keeps its IH, so "IH NG IH NG" becomes "IH NG AH NG".
        if (i > 0 && phone == "IH") phone = "AH", made |= kWeakVowel;
        // "AY ER" becomes "AY R", the same key as a word written with a plain R there.
        if (phone == "ER" && i > 0 && (parts[i - 1] == "AY" || parts[i - 1] == "AW")) phone = "R", made |= kGlideR;
        if (phone == "AO" && !last && OpensTheClothVowel(parts[i + 1])) phone = "AA", made |= kClothVowel;
    }
    // Runs after the loop so that an IH already turned into AH counts too: "AY IH L" becomes "AY
    // AH L" and then "AY L".
    if (primaryStress && parts.size() >= 3 && IsLongVowel(parts[0]) && parts[1] == "AH" && parts[2] == "L") {
        parts.erase(parts.begin() + 1);
        made |= kGlideSchwa;
    }
    // Counted only now, because the erasures above may have shortened parts. "EH N T S" becomes
    // "EH N S"; at least four phones are needed, so something always stands before the N.
    const std::size_t n = parts.size();
    if (n >= 4 && parts[n - 3] == "N" && parts[n - 2] == "T" && parts[n - 1] == "S") {
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(n - 2));
        made |= kIntrusiveT;
    }
    if (merged != nullptr) *merged |= made;
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += ' ';
        out += parts[i];
    }
    return out;
}

}  // namespace rhymedata
