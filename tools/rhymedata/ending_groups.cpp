#include "ending_groups.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "word_lists.h"

namespace rhymedata {
namespace {

std::string_view Ending(const std::string& word, std::size_t length) {
    return std::string_view(word).substr(word.size() - length);
}

// A trie of the words read backwards, down to kLongestEnding characters: the
// node at depth d stands for one spelled ending of d characters. Choosing
// which endings to define is solved exactly on it: a word is cheapest under
// the longest defined ending it has, so each node only needs to know the
// length of the nearest ending defined above it.
class EndingTrie {
public:
    explicit EndingTrie(const std::vector<std::string>& words) : words_(words) {
        nodes_.emplace_back();
        for (std::size_t w = 0; w < words.size(); ++w) {
            const std::size_t depth = std::min(words[w].size(), kLongestEnding);
            std::size_t node = 0;
            for (std::size_t d = 1; d <= depth; ++d) node = Child(node, words[w], d);
            nodes_[node].wordsHere.push_back(w);
        }
    }

    // For every word, the length of the ending it takes (0: none).
    std::vector<std::size_t> ChooseEndings() {
        std::array<std::size_t, kLongestEnding + 1> pathCodes{};
        Solve(0, pathCodes);
        std::vector<std::size_t> endingOf(words_.size(), 0);
        Assign(0, 0, endingOf);
        return endingOf;
    }

private:
    struct Node {
        std::size_t depth = 0;
        std::size_t codes = 0;  // codes of the ending itself
        std::vector<std::pair<char, std::size_t>> children;
        std::vector<std::size_t> wordsHere;  // words whose walk ends here
        // cost[a]: codes of this subtree's definitions and words when the
        // nearest ending defined above has length a (0: none); define[a]:
        // whether defining this node's ending gives that cost.
        std::array<std::size_t, kLongestEnding + 1> cost{};
        std::array<bool, kLongestEnding + 1> define{};
    };

    std::size_t Child(std::size_t parent, const std::string& word, std::size_t depth) {
        const char c = word[word.size() - depth];
        for (const auto& [letter, child] : nodes_[parent].children)
            if (letter == c) return child;
        Node node;
        node.depth = depth;
        node.codes = TextCodes(Ending(word, depth));
        nodes_.push_back(std::move(node));
        nodes_[parent].children.emplace_back(c, nodes_.size() - 1);
        return nodes_.size() - 1;
    }

    void Solve(std::size_t n, std::array<std::size_t, kLongestEnding + 1>& pathCodes) {
        const std::size_t depth = nodes_[n].depth;
        pathCodes[depth] = nodes_[n].codes;
        for (const auto& [letter, child] : nodes_[n].children) Solve(child, pathCodes);

        Node& node = nodes_[n];
        std::size_t wordCodes = 0;
        for (std::size_t w : node.wordsHere) wordCodes += TextCodes(words_[w]) + 1;
        const std::size_t here = node.wordsHere.size();

        std::size_t defineCost = std::numeric_limits<std::size_t>::max();
        if (depth >= 1) {
            // Definition: a start mark, the ending, an end mark.
            defineCost = node.codes + 2 + wordCodes - here * node.codes;
            for (const auto& [letter, child] : node.children) defineCost += nodes_[child].cost[depth];
        }
        for (std::size_t above = 0; above < std::max<std::size_t>(depth, 1); ++above) {
            std::size_t keep = wordCodes - here * pathCodes[above];
            for (const auto& [letter, child] : node.children) keep += nodes_[child].cost[above];
            node.define[above] = defineCost < keep;
            node.cost[above] = std::min(defineCost, keep);
        }
    }

    void Assign(std::size_t n, std::size_t above, std::vector<std::size_t>& endingOf) const {
        const Node& node = nodes_[n];
        const std::size_t ending = node.depth >= 1 && node.define[above] ? node.depth : above;
        for (std::size_t w : node.wordsHere) endingOf[w] = ending;
        for (const auto& [letter, child] : node.children) Assign(child, ending, endingOf);
    }

    const std::vector<std::string>& words_;
    std::vector<Node> nodes_;
};

bool BackwardsAlphabetical(const std::string& a, const std::string& b) {
    std::string ra = LowerCase(a), rb = LowerCase(b);
    std::reverse(ra.begin(), ra.end());
    std::reverse(rb.begin(), rb.end());
    return ra != rb ? ra < rb : a < b;
}

}  // namespace

std::size_t TextCodes(std::string_view text) {
    std::size_t codes = text.size();
    for (char c : text)
        if (c >= 'A' && c <= 'Z') ++codes;  // a capital mark before the letter
    return codes;
}

bool Alphabetical(const std::string& a, const std::string& b) {
    const std::string la = LowerCase(a), lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
}

RhymeList GroupByEnding(const std::vector<std::string>& words) {
    EndingTrie trie(words);
    const std::vector<std::size_t> endingOf = trie.ChooseEndings();

    std::map<std::string, std::vector<std::string>> groups;
    std::vector<std::string> loose;
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (endingOf[w] == 0)
            loose.push_back(words[w]);
        else
            groups[std::string(Ending(words[w], endingOf[w]))].push_back(words[w]);
    }
    std::vector<std::string> endings;
    for (const auto& [ending, members] : groups) endings.push_back(ending);
    std::sort(endings.begin(), endings.end(), BackwardsAlphabetical);

    RhymeList list;
    for (const std::string& ending : endings) {
        std::vector<std::string>& members = groups[ending];
        std::sort(members.begin(), members.end(), Alphabetical);
        list.push_back({ListEntry::Kind::Ending, ending});
        for (const std::string& word : members)
            list.push_back({ListEntry::Kind::WordWithEnding, word.substr(0, word.size() - ending.size())});
    }
    std::sort(loose.begin(), loose.end(), Alphabetical);
    for (const std::string& word : loose) list.push_back({ListEntry::Kind::Word, word});
    return list;
}

std::size_t CodeCount(const RhymeList& list) {
    std::size_t codes = 0;
    for (const ListEntry& entry : list)
        codes += TextCodes(entry.text) + (entry.kind == ListEntry::Kind::Ending ? 2 : 1);
    return codes;
}

}  // namespace rhymedata
