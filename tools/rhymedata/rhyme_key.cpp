#include "rhyme_key.h"

#include <vector>

namespace rhymedata {

std::string RhymeKey(std::string_view phones) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < phones.size()) {
        const auto space = phones.find(' ', pos);
        const auto end = space == std::string_view::npos ? phones.size() : space;
        if (end > pos) parts.push_back(phones.substr(pos, end - pos));
        pos = end + 1;
    }
    // In the phone set only vowels carry a stress digit.
    std::size_t start = parts.size();
    std::size_t lastVowel = parts.size();
    for (std::size_t i = parts.size(); i-- > 0;) {
        const char mark = parts[i].back();
        if (mark < '0' || mark > '2') continue;
        if (lastVowel == parts.size()) lastVowel = i;
        if (mark != '0') {
            start = i;
            break;
        }
    }
    if (start == parts.size()) start = lastVowel;
    if (start == parts.size()) return {};

    std::string key;
    for (std::size_t i = start; i < parts.size(); ++i) {
        std::string_view phone = parts[i];
        if (phone.back() >= '0' && phone.back() <= '9') phone.remove_suffix(1);
        if (!key.empty()) key += ' ';
        key += phone;
    }
    return key;
}

}  // namespace rhymedata
