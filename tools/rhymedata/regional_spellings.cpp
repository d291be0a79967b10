#include "regional_spellings.h"

#include <vector>

namespace rhymedata {
namespace {

struct SpellingDifference {
    std::string_view regional;
    std::string_view american;
};

// Where the same sounds are spelled differently, the regional spelling first.
constexpr SpellingDifference kDifferences[] = {
    {"our", "or"},        // colour, honourable, neighbourhood
    {"re", "er"},         // centre, theatres
    {"red", "ered"},      // centred
    {"tring", "tering"},  // centring
    {"is", "iz"},         // realise, organisation, criticising
    {"ys", "yz"},         // analyse, paralysed
    {"ogue", "og"},       // catalogue, dialogues
    {"ll", "l"},          // travelled, marvellous, counsellor
    {"l", "ll"},          // fulfil, enrol, skilful
    {"ence", "ense"},     // defence, licence, offences
    {"mme", "m"},         // programme
    {"que", "ck"},        // cheque, chequered
    {"yre", "ire"},       // tyre
    {"oul", "ol"},        // mould, smoulder
    {"ae", "e"},          // anaemia, haemorrhage
    {"oe", "e"},          // oestrogen, foetus
    {"eing", "ing"},      // ageing
    {"xe", "x"},          // axe
    {"sce", "ske"},       // sceptic
};

// Every spelling that one difference, at one place, makes of the word.
std::vector<std::string> OneDifferenceAway(const std::string& word) {
    std::vector<std::string> spellings;
    for (const SpellingDifference& d : kDifferences) {
        for (auto at = word.find(d.regional); at != std::string::npos; at = word.find(d.regional, at + 1)) {
            std::string american = word;
            american.replace(at, d.regional.size(), d.american);
            spellings.push_back(std::move(american));
        }
    }
    return spellings;
}

}  // namespace

std::string AmericanTwin(std::string_view spelling, const std::set<std::string, std::less<>>& american) {
    const std::string word = LowerCase(spelling);
    const std::vector<std::string> once = OneDifferenceAway(word);
    for (const std::string& twin : once)
        if (american.count(twin) > 0) return twin;
    for (const std::string& first : once)
        for (const std::string& twin : OneDifferenceAway(first))
            if (twin != word && american.count(twin) > 0) return twin;
    return {};
}

std::size_t FindAmericanTwins(Vocabulary& vocabulary, const PronouncingDictionary& dictionary) {
    std::set<std::string, std::less<>> american;
    for (const VocabularyWord& word : vocabulary) {
        std::string lower = LowerCase(word.spelling);
        if (!word.regional && dictionary.Find(lower) != nullptr) american.insert(std::move(lower));
    }
    std::size_t found = 0;
    for (VocabularyWord& word : vocabulary) {
        if (!word.regional) continue;
        word.twin = AmericanTwin(word.spelling, american);
        found += !word.twin.empty();
    }
    return found;
}

}  // namespace rhymedata
