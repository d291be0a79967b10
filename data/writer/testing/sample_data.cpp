#include "sample_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "entry_codes.h"

namespace rhymedata {

namespace {

// splitmix64: small, fast, and the same sequence on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The remainder lies in 0 to n - 1; n must not be zero.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    uint64_t state_;
};

const char* const kOnsets[] = {"b", "c", "d", "f", "g",  "h",  "j",  "k",  "l",  "m",  "n",  "p",  "r",  "s",  "t",
                               "v", "w", "y", "z", "st", "tr", "pl", "gr", "ch", "sh", "th", "br", "cr", "qu", ""};
// No vowel is empty, so a syllable has at least one letter and a rime is not empty even where
// onset and coda are.
const char* const kVowels[] = {"a", "e", "i", "o", "u", "ai", "ea", "oo", "ou", "ie"};
const char* const kCodas[] = {"", "n", "r", "t", "s", "l", "st", "nd", "ck", "ng", "te", "ke", "ght"};

struct Word {
    std::string text;
    std::string rime;  // the final syllable's vowel and coda: its rhyme
};

// The rhyme runs from the stressed vowel to the end: the last syllable's
// vowel, or for some longer words the one before it.
Word MakeWord(Random& random, const std::string& prefix, int syllables) {
    Word word{prefix, {}};
    const bool stressBeforeLast = syllables > 1 && random.Below(2) == 0;
    for (int s = 0; s < syllables; ++s) {
        const std::string onset = random.Pick(kOnsets);
        const std::string rime = std::string(random.Pick(kVowels)) + random.Pick(kCodas);
        if (s == syllables - 1 && stressBeforeLast) {
            // word.rime still holds the syllable before, so appending gives the longer rhyme: ban
            // and ter make "anter" with the stress on ban, and "er" otherwise. Both are endings of
            // the text, which Assemble relies on when it cuts them off.
            word.rime += onset + rime;
        } else {
            word.rime = rime;
        }
        word.text += onset + rime;
    }
    return word;
}

// The writer refuses list words of 20 characters, and an empty reason means that a lookup can find
// the word.
bool Usable(const std::string& word) { return word.size() <= 19 && UnfindableReason(word).empty(); }

// Candidate words in the order they are taken: plain words of one to four
// syllables, and families that share a beginning of seven letters or more.
std::vector<Word> Candidates(Random& random, std::size_t count) {
    std::vector<Word> words;
    std::set<std::string> seen;
    auto add = [&](Word word) {
        if (Usable(word.text) && seen.insert(word.text).second) words.push_back(std::move(word));
    };
    // Duplicates and unusable words do not count, and a family may carry the total past count.
    while (words.size() < count) {
        if (random.Below(40) == 0) {
            std::string prefix;
            while (prefix.size() < 7) prefix += std::string(random.Pick(kOnsets)) + random.Pick(kVowels);
            // Tries 3 to 27 members, or up to 92 for one family in eight. At 12 codes or more a
            // word, 92 members overflow a block of 819 codes, which is what makes PlanIndex reject
            // some.
            const std::size_t members = 3 + random.Below(random.Below(8) == 0 ? 90 : 25);
            for (std::size_t m = 0; m < members; ++m)
                add(MakeWord(random, prefix, 1 + static_cast<int>(random.Below(2))));
        } else {
            // Three draws in ten give one syllable outright and the rest spread evenly over one to
            // four, so 47.5% have one syllable and 17.5% each have two, three and four.
            const int syllables = 1 + static_cast<int>(random.Below(10) < 3 ? 0 : random.Below(4));
            add(MakeWord(random, "", syllables));
        }
    }
    return words;
}

std::string Capitalised(std::string word) {
    // ASCII capitals lie 32 below the small letters; the word must not be empty and must begin
    // with a small letter.
    word[0] = static_cast<char>(word[0] - 32);
    return word;
}

RhymeData Assemble(const std::vector<Word>& words, std::size_t count, Random& random) {
    // The map is ordered, so lists are numbered by the alphabetical order of their rimes.
    std::map<std::string, std::vector<std::string>> byRime;
    for (std::size_t i = 0; i < count; ++i) byRime[words[i].rime].push_back(words[i].text);
    RhymeData data;
    for (auto& [rime, members] : byRime) {
        std::sort(members.begin(), members.end());
        const auto list = static_cast<uint16_t>(data.lists.size());
        // An ending holds at most 10 characters, so a longer rime gives its last 10:
        // "aightstought" becomes "ghtstought". The letters cut off stay in each word's stem.
        const std::string ending = rime.substr(rime.size() - std::min<std::size_t>(rime.size(), 10));
        RhymeList entries{{ListEntry::Kind::Ending, ending}};
        for (const std::string& member : members) {
            data.index.push_back({member, list});
            const std::string stem = member.substr(0, member.size() - ending.size());
            switch (random.Below(12)) {
                case 0: entries.push_back({ListEntry::Kind::Word, member}); break;
                case 1:
                    // A word that is nothing but the ending has an empty stem with no letter to
                    // capitalise, so it is delivered in small letters.
                    entries.push_back({ListEntry::Kind::WordWithEnding, stem.empty() ? stem : Capitalised(stem)});
                    break;
                default: entries.push_back({ListEntry::Kind::WordWithEnding, stem});
            }
            // The limit of 8 keeps the phrase short enough: 5 + 1 + 8 makes at most 14 characters.
            // The phrase goes into the list only, not the index.
            if (member.size() <= 8 && random.Below(25) == 0) {
                const char* joins[] = {" ", "-", "'"};
                entries.push_back({ListEntry::Kind::Word, members.front().substr(0, 5) + random.Pick(joins) + member});
            }
        }
        data.lists.push_back(std::move(entries));
    }
    return data;
}

}  // namespace

RhymeData GenerateSampleData(const SampleOptions& options) {
    Random random(options.seed);
    // A word costs its letters plus 4 codes, so words of two letters or more cost at least 6 and
    // this many normally suffice: 20000 codes ask for 3349 candidates.
    const std::vector<Word> words = Candidates(random, options.indexCodes / 6 + 16);
    // Index entries to drop: rejected ones (the tail of a family too long
    // for one section's scans) are left out of the data altogether.
    std::vector<Word> kept;
    {
        std::vector<IndexEntry> all;
        for (const Word& word : words) all.push_back({word.text, 0});
        std::set<std::string> rejected;
        for (const RejectedEntry& entry : PlanIndex(all).rejected) rejected.insert(entry.word);
        for (const Word& word : words)
            if (!rejected.count(word.text)) kept.push_back(word);
    }
    // The most words whose index fits within the codes asked for.
    std::size_t low = 0, high = kept.size();
    while (low < high) {
        // Rounding up lets the search end: with low 3 and high 4, rounding down would try 3 again
        // and again.
        const std::size_t mid = (low + high + 1) / 2;
        std::vector<IndexEntry> index;
        for (std::size_t i = 0; i < mid; ++i) index.push_back({kept[i].text, 0});
        const IndexPlan plan = PlanIndex(index);
        if (plan.fits && plan.codesUsed <= options.indexCodes) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    // Words at the end of the alphabet, of 11 codes each, take up what the
    // search above left of the codes asked for, so the last section in use
    // is nearly full.
    std::vector<IndexEntry> index;
    for (std::size_t i = 0; i < low; ++i) index.push_back({kept[i].text, 0});
    const std::size_t used = PlanIndex(index).codesUsed;
    std::vector<std::string> topUp;
    // The min keeps the unsigned subtraction from wrapping round. With 20000 codes asked for and
    // 19950 used, 50 / 11 gives 4 words.
    for (std::size_t n = 0; n < (options.indexCodes - std::min(used, options.indexCodes)) / 11; ++n) {
        std::string word = "zoy";
        // Writes n in base 26, lowest digit first: 0 gives zoyaaaa, 1 zoybaaa and 26 zoyabaa. As
        // the words differ within their first seven letters, they form no run that must share a
        // scan.
        for (std::size_t v = n, i = 0; i < 4; ++i, v /= 26) word += static_cast<char>('a' + v % 26);
        topUp.push_back(word);
        index.push_back({word, 0});
    }
    // The filler words are the last entries of index, so both vectors must shrink together; the
    // words found by the search are never removed here.
    for (IndexPlan plan = PlanIndex(index); !topUp.empty() && !(plan.fits && plan.codesUsed <= options.indexCodes);
         plan = PlanIndex(index)) {
        topUp.pop_back();
        index.pop_back();
    }
    // A sequence of its own keeps the list choices independent of how many draws the candidates
    // took.
    Random listRandom(options.seed ^ 0x5eedULL);
    RhymeData data = Assemble(kept, low, listRandom);
    if (!topUp.empty()) {
        const auto list = static_cast<uint16_t>(data.lists.size());
        data.lists.emplace_back();
        for (const std::string& word : topUp) {
            data.lists.back().push_back({ListEntry::Kind::Word, word});
            data.index.push_back({word, list});
        }
    }
    return data;
}

}  // namespace rhymedata
