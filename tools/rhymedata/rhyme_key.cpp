/*
 * Cuts a pronunciation into phones, finds the one where its rhyme starts and joins the rest into a
 * key that can be compared as plain text. RhymeKey chains SplitPhones, RhymeStart and
 * JoinUnstressed; EarKey then works on a finished key. The split phones are views, so the text
 * passed in must outlive them.
 */
#include "rhyme_key.h"

namespace rhymedata {

char StressOf(std::string_view phone) {
    const char mark = phone.empty() ? ' ' : phone.back();
    return mark >= '0' && mark <= '2' ? mark : ' ';
}

std::string_view Unstressed(std::string_view phone) {
    return StressOf(phone) == ' ' ? phone : phone.substr(0, phone.size() - 1);
}

std::vector<std::string_view> SplitPhones(std::string_view phones) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < phones.size()) {
        const auto space = phones.find(' ', pos);
        const auto end = space == std::string_view::npos ? phones.size() : space;
        // Skips the empty pieces that leading or doubled spaces would make.
        if (end > pos) parts.push_back(phones.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

std::size_t RhymeStart(const std::vector<std::string_view>& parts, bool passFinalSecondary) {
    std::size_t lastVowel = parts.size();
    for (std::size_t i = parts.size(); i-- > 0;) {
        const char mark = StressOf(parts[i]);
        if (mark == ' ') continue;
        // True only for the first vowel met from the end. For "T AH0 M AA1 R OW2" with
        // passFinalSecondary, OW2 is passed over but remembered, and AA1 returns 3. Without an
        // earlier stressed vowel, the remembered position is the result.
        const bool last = lastVowel == parts.size();
        if (last) lastVowel = i;
        if (mark == '1' || (mark == '2' && !(last && passFinalSecondary))) return i;
    }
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

std::string EarKey(std::string_view key) {
    const std::vector<std::string_view> parts = SplitPhones(key);
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string_view phone = parts[i];
        // Marks are gone from the key, so position decides: the first phone keeps its IH, and "AE
        // B IH T" becomes "AE B AH T".
        if (i > 0 && phone == "IH") phone = "AH";
        if (phone == "ER" && i > 0 && (parts[i - 1] == "AY" || parts[i - 1] == "AW")) phone = "R";
        if (i > 0) out += ' ';
        out += phone;
    }
    return out;
}

}  // namespace rhymedata
