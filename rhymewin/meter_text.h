// The text of the Meter window: the row of each line of a text as the
// scansion gives it, each ended by a line break, within the editor's
// limit. When the rows do not fit, the lines they quote are cut, the
// longest first, so that every line keeps its counts and marks; only a
// text of thousands of lines can want more than even those, and then the
// rows that fit are followed by one that says how many are left out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scansion.h"

std::string MeterText(const std::vector<sounds::ScannedLine>& lines, std::size_t limit);
