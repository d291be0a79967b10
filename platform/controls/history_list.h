// The history lists of input lines, kept by number for the whole run:
// dialogs that use the same number share one list. Most recent first,
// each text once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Puts text at the front of list id (moving it there when it is already
// in the list); empty texts are not kept, and the oldest entries go when
// the list is full.
void HistoryAdd(uint16_t id, std::string_view text);

// The entries of list id, most recent first.
const std::vector<std::string>& HistoryEntries(uint16_t id);

constexpr std::size_t kHistoryLimit = 40;
