/*
 * Draws two rows about a file list: the path being listed, cut at its left end when too long, and
 * the focused entry's details. draw asks the list afresh each time and keeps no copy, so the list
 * must outlive the pane. FormatFileTime and Tail turn times and long paths into text that fits.
 */
#include "file_info_pane.h"

#include <cstdio>
#include <ctime>

#include "file_system.h"
#include "text.h"

TFileInfoPane::TFileInfoPane(const TRect& bounds, const TFileList& list) : TView(bounds), list_(list) {}

std::string FormatFileTime(int64_t seconds) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // A time that cannot be converted gives an empty string, and the pane then shows no date.
    if (!localtime_r(&t, &tm)) return {};
    char out[32];
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 124 print as Mar and 2024. The padded
    // day keeps the columns aligned.
    std::snprintf(out, sizeof out, "%s %2d, %04d  %02d:%02d", kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min);
    return out;
}

namespace {

// The end of text that fits in width cells, marked with "…" when cut.
std::string Tail(const std::string& text, int width) {
    if (TextWidth(text) <= width) return text;
    std::size_t start = 0;
    // One cell is kept for the "…". Stepping by whole characters avoids cutting a UTF-8 sequence:
    // "/home/poet" in 6 cells becomes "…/poet".
    while (start < text.size() && TextWidth(std::string_view(text).substr(start)) > width - 1)
        start += DecodeChar(text, start).len;
    return "…" + text.substr(start);
}

}  // namespace

// Row 0: the directory and wildcard. Row 1: the entry's name, then its
// size (or "Directory") and time at the right.
void TFileInfoPane::draw(Canvas& canvas) {
    const Attr attr = color(ColorRole::InfoPane);
    canvas.fill(getExtent(), U' ', attr);
    // Leaves a margin of one cell on both sides.
    const int width = size.x - 2;
    canvas.text(1, 0, Tail(host::JoinPath(list_.directory(), list_.wildcard()), width), attr, width);
    const FileEntry* e = list_.focusedEntry();
    if (!e || size.y < 2) return;
    // The parent entry is made up by the list without a size or time, so both are left blank.
    const std::string when = e->isParent() ? std::string() : FormatFileTime(e->modified);
    char amount[24];
    if (e->isDirectory)
        std::snprintf(amount, sizeof amount, "%10s", e->isParent() ? "" : "Directory");
    else
        std::snprintf(amount, sizeof amount, "%10llu", static_cast<unsigned long long>(e->size));
    const std::string right = std::string(amount) + "  " + when;
    const int rightWidth = TextWidth(right);
    // The name gets what the right part leaves, less one cell of space. In a pane 58 wide, width
    // is 56 and a file's right part normally 31 cells, so the name has 24; the lower bound of 0
    // covers narrow panes.
    canvas.text(1, 1, e->isDirectory ? e->name + "/" : e->name, attr, std::max(0, width - rightWidth - 1));
    canvas.text(1 + width - rightWidth, 1, right, attr);
}
