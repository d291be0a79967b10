#include "casual_forms.h"

#include <algorithm>

#include "rhyme_key.h"

namespace rhymedata {
namespace {

bool IsStop(std::string_view phone) {
    return phone == "P" || phone == "B" || phone == "T" || phone == "D" || phone == "K" || phone == "G";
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
    bool finalStopFellOut = false, flapFellOut = false;
    for (std::size_t i = RhymeStart(f); i < f.size(); ++i) {
        if (next < c.size() && c[next] == f[i]) {
            ++next;
        } else if (StressOf(f[i]) != ' ') {
            return false;  // a vowel never falls out
        } else if (i >= fStart) {
            finalStopFellOut = finalStopFellOut || IsStop(f[i]);
        } else if (f[i] == "T" && f[i - 1] == "N" && StressOf(f[i + 1]) != ' ') {
            flapFellOut = true;
        } else {
            return false;
        }
    }
    return next == c.size() && (finalStopFellOut || flapFellOut);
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
