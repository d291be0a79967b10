/*
 * Learns from words of known rhyme what each suffix adds to a stem's key, then applies that to
 * spellings without one. The constructor stores the known keys, pairs each form with its stem and
 * counts the additions by suffix and by the stem key's last phone. Guess cuts a word the same way,
 * through the same Stems, and appends the addition that clearly prevails.
 */
#include "inflection_analogy.h"

#include "word_lists.h"

namespace rhymedata {
namespace {

// Guess settles on the first suffix that yields a known stem, so the longer endings stand before
// the "s" and "d" they contain.
constexpr const char* kSuffixes[] = {"ness", "ing", "ers", "est", "es", "ed", "er", "ly", "s", "d"};
constexpr std::size_t kFewestPairs = 3;
constexpr double kSmallestShare = 0.9;

bool IsConsonant(char c) {
    return c >= 'a' && c <= 'z' && std::string_view("aeiouy").find(c) == std::string_view::npos;
}

// The stems a form may come from when it ends with suffix: "bumming" from
// "bum", "deranging" from "derange", "tidies" from "tidy".
std::vector<std::string> Stems(std::string_view word, std::string_view suffix) {
    std::vector<std::string> stems;
    // At least two letters must remain before the suffix, so base.back() below has a letter to
    // read.
    if (word.size() < suffix.size() + 2 || word.substr(word.size() - suffix.size()) != suffix) return stems;
    const std::string base(word.substr(0, word.size() - suffix.size()));
    stems.push_back(base);
    // For "s" this would only repeat what "es" tries: "deranges" less "es", plus "e", is
    // "derange".
    if (suffix != "s") stems.push_back(base + "e");
    const char last = base.back();
    if (base.size() >= 3 && last == base[base.size() - 2] && IsConsonant(last))
        stems.push_back(base.substr(0, base.size() - 1));
    if (last == 'i' && suffix != "ing") stems.push_back(base.substr(0, base.size() - 1) + "y");
    return stems;
}

std::string LastPhone(std::string_view key) {
    const auto space = key.rfind(' ');
    return std::string(space == std::string_view::npos ? key : key.substr(space + 1));
}

}  // namespace

InflectionAnalogy::InflectionAnalogy(const std::vector<std::pair<std::string, std::string>>& known) {
    for (const auto& [spelling, key] : known) keys_.emplace(LowerCase(spelling), key);
    // A second pass, because a stem may come after its form in the list.
    for (const auto& [spelling, key] : known) {
        const std::string form = LowerCase(spelling);
        for (const char* suffix : kSuffixes) {
            for (const std::string& stem : Stems(form, suffix)) {
                const auto it = keys_.find(stem);
                if (it == keys_.end()) continue;
                const std::string& stemKey = it->second;
                Additions& additions = patterns_[{suffix, LastPhone(stemKey)}];
                // A form whose rhyme does not begin with the stem's moved the
                // stress; it counts against every addition.
                const bool keeps = key.size() > stemKey.size() && key.compare(0, stemKey.size(), stemKey) == 0 &&
                                   key[stemKey.size()] == ' ';
                ++additions[keeps ? key.substr(stemKey.size() + 1) : std::string()];
                // Ends the search for this suffix only. "arranges" is counted under "es" and again
                // under "s", both times with the stem "arrange".
                break;
            }
        }
    }
}

std::string InflectionAnalogy::Guess(std::string_view spelling) const {
    const std::string form = LowerCase(spelling);
    for (const char* suffix : kSuffixes) {
        for (const std::string& stem : Stems(form, suffix)) {
            const auto it = keys_.find(stem);
            if (it == keys_.end()) continue;
            const auto pattern = patterns_.find({suffix, LastPhone(it->second)});
            // The first known stem decides: without a pattern for it, no other stem or suffix is
            // tried.
            if (pattern == patterns_.end()) return {};
            std::size_t total = 0, best = 0;
            std::string addition;
            for (const auto& [added, count] : pattern->second) {
                total += count;
                if (count > best) best = count, addition = added;
            }
            // With fewer than ten pairs all must agree, since 8 of 9 is below 0.9; 9 of 10 is
            // enough. An empty addition means that forms which do not extend the stem's key lead
            // the count.
            if (addition.empty() || total < kFewestPairs ||
                static_cast<double>(best) < kSmallestShare * static_cast<double>(total))
                return {};
            return it->second + " " + addition;
        }
    }
    return {};
}

}  // namespace rhymedata
