/*
 * Tells whether a pronunciation merely names the letters of a word. The constructor collects the
 * dictionary's readings of each single letter, stripped of stress; SpellsOut matches them against
 * the phones, letter by letter, and DropSpelledOut uses it to filter a word's readings.
 */
#include "letter_names.h"

#include <algorithm>

#include "rhyme_key.h"
#include "word_lists.h"

namespace rhymedata {
namespace {

std::vector<std::string> PhonesWithoutStress(std::string_view phones) {
    std::vector<std::string> plain;
    for (std::string_view phone : SplitPhones(phones)) plain.emplace_back(Unstressed(phone));
    return plain;
}

}  // namespace

LetterNames::LetterNames(const PronouncingDictionary& dictionary) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const auto* readings = dictionary.Find(std::string(1, letter));
        // A letter without a reading keeps an empty list, so no word containing it is ever found
        // spelled out.
        if (readings == nullptr) continue;
        for (const std::string& phones : *readings)
            names_[static_cast<std::size_t>(letter - 'a')].push_back(PhonesWithoutStress(phones));
    }
}

bool LetterNames::SpellsOut(std::string_view spelling, std::string_view phones) const {
    const std::string word = LowerCase(spelling);
    if (word.size() < 2 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    const std::vector<std::string> plain = PhonesWithoutStress(phones);
    // reached[i]: some reading of the letters so far ends before phone i.
    std::vector<bool> reached(plain.size() + 1, false);
    // Names differ in length and a letter may have several, so all possible end positions are
    // followed at once. For "us" as Y UW EH S, "u" leads from 0 to 2 and "s" from 2 to 4, the end.
    reached[0] = true;
    for (char letter : word) {
        std::vector<bool> next(plain.size() + 1, false);
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            if (!reached[at]) continue;
            for (const std::vector<std::string>& name : names_[static_cast<std::size_t>(letter - 'a')])
                if (!name.empty() && at + name.size() <= plain.size() &&
                    std::equal(name.begin(), name.end(), plain.begin() + static_cast<std::ptrdiff_t>(at)))
                    next[at + name.size()] = true;
        }
        reached = std::move(next);
    }
    // The names must use up all the phones, not just a first part of them.
    return reached[plain.size()];
}

std::size_t LetterNames::DropSpelledOut(std::string_view spelling, std::vector<std::string>& pronunciations) const {
    const auto spelled = [&](const std::string& phones) { return SpellsOut(spelling, phones); };
    // Also true for an empty list, which is left as it is.
    if (std::all_of(pronunciations.begin(), pronunciations.end(), spelled)) return 0;
    return std::erase_if(pronunciations, spelled);
}

}  // namespace rhymedata
