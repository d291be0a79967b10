#include "casual_forms.h"

#include <algorithm>

#include "rhyme_key.h"

namespace rhymedata {
namespace {

bool IsStop(std::string_view phone) {
    return phone == "P" || phone == "B" || phone == "T" || phone == "D" || phone == "K" || phone == "G";
}

bool IsSchwa(std::string_view phone) { return phone == "AH0" || phone == "IH0"; }

// How many phones fall out where full has a D before an N at i, with or
// without a schwa between them ("didn't" D IH1 D AH0 N T said D IH1 N T);
// 0 where it has none.
std::size_t DBeforeN(const std::vector<std::string_view>& full, std::size_t i) {
    if (full[i] != "D") return 0;
    if (i + 1 < full.size() && full[i + 1] == "N") return 1;
    if (i + 2 < full.size() && IsSchwa(full[i + 1]) && full[i + 2] == "N") return 2;
    return 0;
}

// The index just past the last vowel: where the final consonants begin.
std::size_t FinalConsonantsStart(const std::vector<std::string_view>& phones) {
    std::size_t start = phones.size();
    while (start > 0 && StressOf(phones[start - 1]) == ' ') --start;
    return start;
}

}  // namespace

bool IsCasualFormOf(std::string_view casual, std::string_view full) {
    const std::vector<std::string_view> c = SplitPhones(casual);
    const std::vector<std::string_view> f = SplitPhones(full);
    const std::size_t cStart = FinalConsonantsStart(c);
    const std::size_t fStart = FinalConsonantsStart(f);
    if (cStart == 0 || fStart == 0) return false;
    // Walk full from its rhyme on (only that decides a list), matching
    // casual's phones in order; what is not matched fell out.
    std::size_t next = RhymeStart(c);
    bool fellOut = false;
    const auto casualHas = [&](std::string_view phone) { return next < c.size() && c[next] == phone; };
    for (std::size_t i = RhymeStart(f); i < f.size(); ++i) {
        if (casualHas(f[i])) {
            ++next;
        } else if (f[i] == "NG" && i + 1 == f.size() && IsSchwa(f[i - 1]) && casualHas("N")) {
            ++next, fellOut = true;
        } else if (const std::size_t dropped = DBeforeN(f, i); dropped > 0 && casualHas("N")) {
            i += dropped - 1;
            fellOut = true;
        } else if (StressOf(f[i]) != ' ') {
            return false;  // no other vowel falls out
        } else if (i >= fStart) {
            // What follows a fallen stop at the end may fall with it.
            fellOut = fellOut || IsStop(f[i]) || f[i] == "TH";
        } else if (f[i] == "T" && f[i - 1] == "N" && StressOf(f[i + 1]) != ' ') {
            fellOut = true;
        } else {
            return false;
        }
    }
    return next == c.size() && fellOut;
}

std::vector<std::string> TakeCasualForms(std::vector<std::string>& pronunciations) {
    std::vector<std::string> full, casual;
    for (const std::string& phones : pronunciations) {
        const bool isCasual = std::any_of(pronunciations.begin(), pronunciations.end(),
                                          [&](const std::string& other) { return IsCasualFormOf(phones, other); });
        (isCasual ? casual : full).push_back(phones);
    }
    pronunciations = std::move(full);
    return casual;
}

}  // namespace rhymedata
