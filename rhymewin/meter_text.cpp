#include "meter_text.h"

#include <algorithm>

namespace {

constexpr char kLineBreak = '\n';

// The row without the line it quotes: a blank row quotes nothing.
std::size_t HeadSize(const std::string& row, const sounds::ScannedLine& line) {
    return row.empty() ? 0 : row.size() - line.text.size();
}

// The first bytes of text, at most most of them, not ending inside a
// UTF-8 sequence.
std::string_view CutAtCharacter(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text;
    std::size_t end = most;
    for (std::size_t back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back)
        --end;
    return text.substr(0, end);
}

// The longest quote each row may keep so that the quotes take at most
// budget bytes: the short lines stay whole, the long ones are cut alike.
std::size_t LongestQuote(const std::vector<std::size_t>& quoteSizes, std::size_t budget) {
    std::size_t low = 0, high = *std::max_element(quoteSizes.begin(), quoteSizes.end());
    while (low < high) {
        const std::size_t mid = low + (high - low + 1) / 2;
        std::size_t total = 0;
        for (std::size_t size : quoteSizes) total += std::min(size, mid);
        if (total <= budget)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

std::string LeftOut(std::size_t lines) {
    return "(" + std::to_string(lines) + " more lines do not fit in the window; rhyme --scan shows them all)" +
           kLineBreak;
}

}  // namespace

std::string MeterText(const std::vector<sounds::ScannedLine>& lines, std::size_t limit) {
    const std::size_t width = sounds::Scansion::StressWidth(lines);
    std::vector<std::string> rows;
    std::vector<std::size_t> quoteSizes;
    std::size_t whole = 0, heads = 0;
    for (const sounds::ScannedLine& line : lines) {
        rows.push_back(sounds::Scansion::Row(line, width));
        const std::size_t head = HeadSize(rows.back(), line);
        quoteSizes.push_back(rows.back().size() - head);
        whole += rows.back().size() + 1;
        heads += head + 1;
    }
    std::string text;
    if (whole <= limit) {
        for (const std::string& row : rows) text += row + kLineBreak;
        return text;
    }
    if (heads <= limit) {
        const std::size_t longest = LongestQuote(quoteSizes, limit - heads);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::size_t head = rows[i].size() - quoteSizes[i];
            text.append(rows[i], 0, head);
            text += CutAtCharacter(lines[i].text, longest);
            text += kLineBreak;
        }
        return text;
    }
    // Not even the counts and marks of every line fit beside each other:
    // they go without the blanks at their ends, and when even so not all
    // fit, the first ones go with a word on the rest.
    std::vector<std::string> bare;
    std::size_t bareSize = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string head = rows[i].substr(0, rows[i].size() - quoteSizes[i]);
        head.erase(head.find_last_not_of(' ') + 1);
        bareSize += head.size() + 1;
        bare.push_back(std::move(head));
    }
    const std::size_t notice = LeftOut(lines.size()).size();
    const std::size_t room = bareSize <= limit ? limit : limit - std::min(limit, notice);
    for (std::size_t i = 0; i < bare.size(); ++i) {
        if (text.size() + bare[i].size() + 1 > room) return text + LeftOut(bare.size() - i);
        text += bare[i] + kLineBreak;
    }
    return text;
}
