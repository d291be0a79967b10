// What `rhyme --scan` does: reads a whole text and writes the meter of each
// of its lines, one row a line, as the Meter window of the program shows
// it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace sounds {
class SoundsFile;
}

// Reads the whole of in into text; the error (errno) that stopped the
// reading, 0 when none did.
[[nodiscard]] int ReadWholeText(std::FILE* in, std::string& text);

// Writes the row of each line of text to out, each ended by a line break;
// a blank line gets an empty one.
void WriteMeterRows(const sounds::SoundsFile& file, std::string_view text, std::FILE* out);
