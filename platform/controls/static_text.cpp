/*
 * Draws a text wrapped to the width of its view. WrapText splits it at line breaks and WrapLine
 * cuts each piece, with FitBytes giving the number of bytes that fill the width. The wrapping is
 * done anew on each draw, and lines below the view are left out.
 */
#include "static_text.h"

#include "text.h"

TStaticText::TStaticText(const TRect& bounds, std::string aText) : TView(bounds), text(std::move(aText)) {}

void TStaticText::draw(Canvas& canvas) {
    const Attr attr = color(ColorRole::StaticText);
    canvas.fill(getExtent(), U' ', attr);
    const std::vector<std::string> lines = WrapText(text, size.x);
    for (std::size_t y = 0; y < lines.size() && static_cast<int>(y) < size.y; ++y)
        canvas.text(0, static_cast<int>(y), lines[y], attr, size.x);
}

namespace {

// The byte length of the longest start of s that fits in width cells,
// at least one character so that wrapping always moves on.
std::size_t FitBytes(std::string_view s, int width) {
    std::size_t pos = 0;
    int used = 0;
    while (pos < s.size()) {
        const DecodedChar d = DecodeChar(s, pos);
        const int w = CharWidth(d.ch);
        if (used + w > width && pos > 0) break;
        used += w;
        pos += d.len;
    }
    return pos;
}

void WrapLine(std::string_view line, int width, std::vector<std::string>& out) {
    for (;;) {
        if (TextWidth(line) <= width) {
            out.emplace_back(line);
            return;
        }
        const std::size_t fit = FitBytes(line, width);
        // Break at the last blank that leaves something on this line.
        std::size_t cut = line.rfind(' ', fit);
        // The search for a blank starts at fit itself, so one right after a full line counts. A
        // break before the first text would leave an empty line, so the cut falls at fit instead:
        // "  indented line" in 8 cells gives "  indent" and "ed line".
        const std::size_t firstText = line.find_first_not_of(' ');
        if (cut == std::string_view::npos || cut == 0 || firstText == std::string_view::npos || cut <= firstText)
            cut = fit;
        std::string_view head = line.substr(0, cut);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        out.emplace_back(head);
        line.remove_prefix(cut);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        // Blanks alone after the cut make no further line.
        if (line.empty()) return;
    }
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
    std::vector<std::string> lines;
    if (width <= 0) return lines;
    for (;;) {
        const std::size_t nl = text.find('\n');
        WrapLine(text.substr(0, nl), width, lines);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}
