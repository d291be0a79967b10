// File name patterns as users of such programs type them: "*" for any run
// of characters, "?" for one, letters matched without regard to case, so
// "*.Rhy" finds "POEM.RHY" and "poem.rhy". As on DOS, a pattern ending in
// ".*" also finds names without an extension ("*.*" finds every name).
#pragma once

#include <string_view>

bool HasWildcard(std::string_view text);
bool WildcardMatch(std::string_view pattern, std::string_view name);
