/*
 * Reads a text in blocks of 65536 bytes and scans it as a whole, since the width of the stress
 * column comes from all the lines and must be known before the first row.
 */
#include "meter_rows.h"

#include <cerrno>

#include "pronouncer.h"
#include "scansion.h"

int ReadWholeText(std::FILE* in, std::string& text) {
    text.clear();
    char block[1 << 16];
    errno = 0;
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
    if (!std::ferror(in)) return 0;
    // A failed read that left errno at 0 must still give an error, as the caller takes 0 for
    // success.
    return errno ? errno : EIO;
}

void WriteMeterRows(const sounds::SoundsFile& file, std::string_view text, std::FILE* out) {
    sounds::Pronouncer pronouncer(file);
    sounds::Scansion scansion(pronouncer);
    const std::vector<sounds::ScannedLine> lines = scansion.Scan(text);
    const std::size_t width = sounds::Scansion::StressWidth(lines);
    for (const sounds::ScannedLine& line : lines) {
        std::string row = sounds::Scansion::Row(line, width);
        row += '\n';
        // The line may hold any byte, a NUL too.
        std::fwrite(row.data(), 1, row.size(), out);
    }
}
