#include "history_list.h"

#include <algorithm>
#include <map>

namespace {

std::map<uint16_t, std::vector<std::string>>& Lists() {
    static std::map<uint16_t, std::vector<std::string>> lists;
    return lists;
}

}  // namespace

void HistoryAdd(uint16_t id, std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return;
    // A copy first: text may be one of the entries that are moved below.
    std::string entry(text);
    std::vector<std::string>& list = Lists()[id];
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), std::move(entry));
    if (list.size() > kHistoryLimit) list.resize(kHistoryLimit);
}

const std::vector<std::string>& HistoryEntries(uint16_t id) { return Lists()[id]; }
