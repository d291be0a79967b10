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
    if (cStart == 0 || cStart != fStart || !std::equal(c.begin(), c.begin() + cStart, f.begin())) return false;
    // Walk full's final consonants, matching casual's in order; what is not
    // matched fell out.
    std::size_t next = cStart;
    bool stopFellOut = false;
    for (std::size_t i = fStart; i < f.size(); ++i) {
        if (next < c.size() && c[next] == f[i])
            ++next;
        else
            stopFellOut = stopFellOut || IsStop(f[i]);
    }
    return next == c.size() && c.size() < f.size() && stopFellOut;
}

std::size_t DropCasualForms(std::vector<std::string>& pronunciations) {
    const std::vector<std::string> all = pronunciations;
    return std::erase_if(pronunciations, [&](const std::string& phones) {
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& other) { return IsCasualFormOf(phones, other); });
    });
}

}  // namespace rhymedata
