// The history lists of the program's dialogs, which the framework keeps for
// the whole run. Find and Replace share the list of texts searched for.
#pragma once

#include <cstdint>

inline constexpr uint16_t kChangeDirHistory = 0;
inline constexpr uint16_t kFindHistory = 10;
inline constexpr uint16_t kNewTextHistory = 11;
inline constexpr uint16_t kOpenHistory = 100;
inline constexpr uint16_t kSaveAsHistory = 101;
inline constexpr uint16_t kDeleteHistory = 102;
