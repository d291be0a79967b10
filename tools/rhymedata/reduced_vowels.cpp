#include "reduced_vowels.h"

#include "rhyme_key.h"

namespace rhymedata {
namespace {

// Every vowel of the phone set begins with a vowel letter, marked or not.
bool IsVowel(std::string_view phone) {
    return !phone.empty() && std::string_view("AEIOU").find(phone[0]) != std::string_view::npos;
}

// The phones after parts[at], without stress marks and with IH as AH, when
// a vowel is among them; "" otherwise.
std::string EndingAfter(const std::vector<std::string_view>& parts, std::size_t at) {
    std::string ending;
    bool vowel = false;
    for (std::size_t i = at + 1; i < parts.size(); ++i) {
        std::string_view phone = Unstressed(parts[i]);
        vowel = vowel || IsVowel(parts[i]);
        if (phone == "IH") phone = "AH";
        if (!ending.empty()) ending += ' ';
        ending += phone;
    }
    return vowel ? ending : std::string();
}

}  // namespace

ReducedVowels::ReducedVowels(const PronouncingDictionary& dictionary) {
    for (const auto& [word, pronunciations] : dictionary.pronunciations) {
        for (const std::string& phones : pronunciations) {
            const auto parts = SplitPhones(phones);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (StressOf(parts[i]) != '0') continue;
                const std::string_view vowel = Unstressed(parts[i]);
                if (vowel != "AH" && vowel != "IH" && vowel != "IY") continue;
                const std::string ending = EndingAfter(parts, i);
                if (ending.empty()) continue;
                Counts& counts = endings_[ending];
                (vowel == "IY" ? counts.iy : counts.schwa)++;
            }
        }
    }
}

std::string ReducedVowels::Reduce(std::string_view key, bool& reduced) const {
    // Every vowel of a rhyme key after its first is unstressed.
    const std::vector<std::string_view> parts = SplitPhones(key);
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string_view phone = parts[i];
        if (i > 0 && phone == "IY") {
            const auto it = endings_.find(EndingAfter(parts, i));
            if (it != endings_.end() && it->second.schwa > it->second.iy) phone = "AH", reduced = true;
        }
        if (i > 0) out += ' ';
        out += phone;
    }
    return out;
}

}  // namespace rhymedata
