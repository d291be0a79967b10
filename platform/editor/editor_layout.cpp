// How the editor's lines stand on screen: characters, their cells, columns,
// words, and drawing the visible lines.
#include <algorithm>

#include "editor.h"
#include "text_search.h"

namespace {

constexpr int kTabSize = 8;
// Shown for a combining mark that has no character to sit on.
constexpr char32_t kLoneMark = U'\u25CC';

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Decodes the character that starts at pos, which must lie below the buffer's size. Printable
// ASCII is answered at once. Anything else goes to DecodeChar, and a byte that is not valid UTF-8
// is shown as its code page 437 glyph instead.
DecodedChar TEditor::charAt(std::size_t pos) const {
    const unsigned char first = buffer_.byte(pos);
    if (first >= 0x20 && first < 0x7F) return {first, 1, false};
    char bytes[4];
    // The bytes are copied out because the gap may lie between them, and near the end of the text
    // fewer than four are left.
    const std::size_t n = std::min<std::size_t>(4, buffer_.size() - pos);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = buffer_.at(pos + i);
    DecodedChar d = DecodeChar(std::string_view(bytes, n), 0);
    if (!d.utf8) d.ch = Cp437Glyph(static_cast<unsigned char>(bytes[0]));
    return d;
}

// A character with the zero-width marks that follow it is one step.
std::size_t TEditor::nextChar(std::size_t pos) const {
    const std::size_t end = buffer_.size();
    if (pos >= end) return end;
    const char c = buffer_.at(pos);
    // CR LF is one step, so a cursor moved by steps does not come to rest between the two bytes.
    if (c == '\r' && pos + 1 < end && buffer_.at(pos + 1) == '\n') return pos + 2;
    if (IsLineBreak(c)) return pos + 1;
    pos += static_cast<unsigned char>(c) < 0x80 ? 1 : charAt(pos).len;
    // A mark is never a single byte below 0x80, so plain ASCII ends the loop without being
    // decoded. A byte that is not UTF-8 ends it too, as it is a character of its own.
    while (pos < end && buffer_.byte(pos) >= 0x80) {
        const DecodedChar mark = charAt(pos);
        if (!mark.utf8 || CharWidth(mark.ch) != 0) break;
        pos += mark.len;
    }
    return pos;
}

// The counterpart of nextChar(): goes back one encoded character, and while the one found is a
// zero-width mark, goes on to the character it sits on.
std::size_t TEditor::prevChar(std::size_t pos) const {
    if (pos == 0) return 0;
    const char c = buffer_.at(pos - 1);
    if (c == '\n' && pos >= 2 && buffer_.at(pos - 2) == '\r') return pos - 2;
    if (IsLineBreak(c)) return pos - 1;
    auto startBefore = [&](std::size_t p) {
        // Four bytes are the longest UTF-8 sequence, so no more are looked at. PrevCharStart
        // answers with an offset into the copy, hence the added from.
        const std::size_t from = p >= 4 ? p - 4 : 0;
        char bytes[4];
        for (std::size_t i = from; i < p; ++i) bytes[i - from] = buffer_.at(i);
        return from + PrevCharStart(std::string_view(bytes, p - from), p - from);
    };
    std::size_t p = startBefore(pos);
    // A mark directly after a line break has nothing to sit on and stays a step of its own, as it
    // does in nextChar().
    while (p > 0 && !IsLineBreak(buffer_.at(p - 1))) {
        const DecodedChar d = charAt(p);
        if (!d.utf8 || CharWidth(d.ch) != 0) break;
        p = startBefore(p);
    }
    return p;
}

// The width depends on where the character starts: a tab at column 5 takes 8 - 5 = 3 cells, at
// column 8 all 8. A zero-width mark standing alone still takes one, the cell drawLine() fills with
// kLoneMark.
int TEditor::cellsOf(std::size_t pos, int column) const {
    const unsigned char b = buffer_.byte(pos);
    if (b == '\t') return kTabSize - column % kTabSize;
    if (b < 0x80) return 1;
    return std::max(1, CharWidth(charAt(pos).ch));
}

// Walks from the start of the line, since tabs and wide characters leave no fixed relation between
// bytes and columns. In a line of a tab and "ab", the position of "b" is column 8 + 1 = 9.
int TEditor::columnOf(std::size_t pos) const {
    int column = 0;
    for (std::size_t p = lineStart(lines_.lineOf(pos)); p < pos; p = nextChar(p)) column += cellsOf(p, column);
    return column;
}

// The reverse of columnOf(). A column inside a tab or wide character gives the start of that
// character, and one past the text gives the line's end. In "a", tab, "b", column 5 gives the tab:
// 1 + 7 = 8 is more than 5.
std::size_t TEditor::posAtColumn(std::size_t line, int column) const {
    const std::size_t end = lineEnd(line);
    std::size_t p = lineStart(line);
    for (int at = 0; p < end;) {
        const int cells = cellsOf(p, at);
        if (at + cells > column) break;
        at += cells;
        p = nextChar(p);
    }
    return std::min(p, end);
}

std::size_t TEditor::posAtLineKeepingColumn(std::size_t line) const { return posAtColumn(line, wantedColumn_); }

// Crosses the non-word bytes first and then the word, so it stops at a word's start: from the end
// of "one two  " it goes back to 7, then to 4.
std::size_t TEditor::wordLeft(std::size_t pos) const {
    while (pos > 0 && !IsWordByte(buffer_.byte(pos - 1))) --pos;
    while (pos > 0 && IsWordByte(buffer_.byte(pos - 1))) --pos;
    return pos;
}

// Leaves the current word, then crosses what separates it from the next: in "one two", 0 goes to 3
// and then to 4.
std::size_t TEditor::wordRight(std::size_t pos) const {
    const std::size_t end = buffer_.size();
    while (pos < end && IsWordByte(buffer_.byte(pos))) ++pos;
    while (pos < end && !IsWordByte(buffer_.byte(pos))) ++pos;
    return pos;
}

// Grows from pos in both directions. With no word byte on either side, both ends stay at pos and
// the selection is empty.
void TEditor::selectWordAt(std::size_t pos) {
    std::size_t from = pos, to = pos;
    while (from > 0 && IsWordByte(buffer_.byte(from - 1))) --from;
    while (to < buffer_.size() && IsWordByte(buffer_.byte(to))) ++to;
    setSelect(from, to, false);
}

std::size_t TEditor::posAtMouse(TPoint local) const {
    const int last = static_cast<int>(lines_.count()) - 1;
    // A click above or below the text counts for the first or last line. The line index holds at
    // least one line even for an empty text, so last is not negative.
    const int line = std::clamp(delta.y + local.y, 0, last);
    return posAtColumn(static_cast<std::size_t>(line), std::max(0, delta.x + local.x));
}

// Writes each cell of the row once: the line's characters, then blanks.
void TEditor::drawLine(Canvas& canvas, int row, std::size_t line) {
    const Attr normal = color(ColorRole::ScrollerNormal);
    const Attr selected = color(ColorRole::ScrollerSelected);
    const std::size_t from = selStart(), to = selEnd();
    const std::size_t end = lineEnd(line);
    const int right = delta.x + size.x;
    int column = 0;
    std::size_t p = lineStart(line);
    // The walk starts at the line's start even when the view is scrolled sideways, because tab
    // widths depend on the true column.
    for (; p < end && column < right; p = nextChar(p)) {
        const int cells = cellsOf(p, column);
        const Attr attr = (p >= from && p < to) ? selected : normal;
        const int x = column - delta.x;
        // With delta.x = 5, a tab over columns 0 to 7 has x = -5 and blanks cells 0 to 2. A
        // character wholly left of the view has x + cells <= 0 and writes nothing.
        if (buffer_.at(p) == '\t' || x < 0) {
            // A tab, or a wide character cut by the view's left edge.
            for (int i = std::max(0, x); i < x + cells; ++i) canvas.put(i, row, U' ', attr);
        } else {
            const char32_t ch = charAt(p).ch;
            canvas.put(x, row, CharWidth(ch) == 0 ? kLoneMark : ch, attr);
        }
        column += cells;
    }
    // A line that ends left of the view would give a negative x here.
    int x = std::max(0, column - delta.x);
    // A selected line break shows as one selected cell after the line.
    if (p == end && end < buffer_.size() && end >= from && end < to && column >= delta.x && column < right)
        canvas.put(x++, row, U' ', selected);
    canvas.fill(x, row, size.x - x, 1, U' ', normal);
}

// The lines that only moved up or down since the last frame: all of them
// when the view scrolled, those after a line that an edit split or joined.
void TEditor::tellWhatMoved(Canvas& canvas) {
    // After a resize or a sideways scroll the old rows no longer match the new ones, so no move is
    // announced.
    if (size == drawnSize_ && delta.x == drawnDelta_.x) {
        if (delta.y != drawnDelta_.y) {
            canvas.moved(getExtent(), drawnDelta_.y - delta.y);
        } else if (shiftingEdits_ == 1) {
            // The first row below the edited line. One distance describes only a single shifting
            // edit, so after several nothing is announced.
            const int top = static_cast<int>(shiftedAfter_) + 1 - delta.y;
            if (top >= 0) canvas.moved(TRect(0, top, size.x, size.y), shiftedBy_);
        }
    }
    // Stored even when no move was announced, so that the next frame is compared with this one.
    drawnDelta_ = delta;
    drawnSize_ = size;
    shiftingEdits_ = 0;
}

void TEditor::draw(Canvas& canvas) {
    // Announcing a move does not replace drawing: every row is still written below.
    tellWhatMoved(canvas);
    const std::size_t count = lines_.count();
    for (int row = 0; row < size.y; ++row) {
        const std::size_t line = static_cast<std::size_t>(delta.y + row);
        if (line < count)
            drawLine(canvas, row, line);
        else
            canvas.fill(0, row, size.x, 1, U' ', color(ColorRole::ScrollerNormal));
    }
}
