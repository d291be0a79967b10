/*
 * Edits, scrolls and draws one line of text held as bytes, where positions are byte offsets that
 * step over whole characters. handleEvent passes keys to handleKey and mouse presses to
 * trackMouse; these change the text through insert and deleteRange and move the cursor through
 * moveTo. Such changes end in adjustFirst, which picks the first byte shown so that the cursor
 * stays in view. draw and posAt both measure from that byte with the same character widths, so a
 * click lands on the character drawn there.
 */
#include "input_line.h"

#include <algorithm>
#include <cstring>

#include "text.h"

// The cap of 255 comes from getData, which stores the length in a single byte.
TInputLine::TInputLine(const TRect& bounds, std::size_t aMaxLen)
    : TView(bounds), maxLen(std::min<std::size_t>(aMaxLen, 255)) {
    options |= ofSelectable | ofFirstClick;
    showCursor();
}

std::size_t TInputLine::next(std::size_t pos) const {
    return pos < data.size() ? pos + DecodeChar(data, pos).len : pos;
}

std::size_t TInputLine::prev(std::size_t pos) const { return pos > 0 ? PrevCharStart(data, pos) : 0; }

// Skips blanks to the left first, then the word before them. In "ab cd" the end, 5, leads to 3,
// the start of "cd", and from there to 0.
std::size_t TInputLine::wordLeft(std::size_t pos) const {
    while (pos > 0 && data[prev(pos)] == ' ') pos = prev(pos);
    while (pos > 0 && data[prev(pos)] != ' ') pos = prev(pos);
    return pos;
}

// The mirror of wordLeft, except that it stops at the start of the next word: in "ab cd" it goes
// from 0 to 3.
std::size_t TInputLine::wordRight(std::size_t pos) const {
    while (pos < data.size() && data[pos] != ' ') pos = next(pos);
    while (pos < data.size() && data[pos] == ' ') pos = next(pos);
    return pos;
}

namespace {

// A single byte not decoded as UTF-8 is shown as its code page 437 glyph. Measuring and drawing
// both go through here, so that widths and cells agree.
char32_t Shown(std::string_view s, std::size_t pos, const DecodedChar& d) {
    return (!d.utf8 && d.len == 1) ? Cp437Glyph(static_cast<unsigned char>(s[pos])) : d.ch;
}

int Columns(std::string_view s) {
    int used = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        const DecodedChar d = DecodeChar(s, pos);
        used += CharWidth(Shown(s, pos, d));
        pos += d.len;
    }
    return used;
}

}  // namespace

// With 10 text columns the room is 9. Fifteen narrow characters with the cursor at the end scroll
// firstPos forward to 6; when three are then deleted from the end, the last loop brings it back to
// 3, so the field stays filled. The clamp comes first because a deletion may have left firstPos
// beyond the end of the text.
void TInputLine::adjustFirst() {
    firstPos = std::min(firstPos, data.size());
    if (curPos < firstPos) firstPos = curPos;
    const int room = std::max(1, textColumns() - 1);  // the cursor takes a cell too
    while (firstPos < curPos && Columns(std::string_view(data).substr(firstPos, curPos - firstPos)) > room)
        firstPos = next(firstPos);
    while (firstPos > 0 && Columns(std::string_view(data).substr(prev(firstPos))) <= room) firstPos = prev(firstPos);
}

void TInputLine::draw(Canvas& canvas) {
    const Attr normal = color(ColorRole::InputNormal);
    const Attr selected = color(ColorRole::InputSelected);
    const Attr arrows = color(ColorRole::InputArrows);
    const bool showSelection = (state & sfFocused) && hasSelection();
    canvas.fill(getExtent(), U' ', normal);
    int x = 1;
    std::size_t pos = firstPos;
    int cursorX = 1;
    while (pos < data.size()) {
        const DecodedChar d = DecodeChar(data, pos);
        const char32_t ch = Shown(data, pos, d);
        const int w = CharWidth(ch);
        // The last column is kept for the right arrow, as column 0 is for the left one; a wide
        // character that would reach into it is left out whole.
        if (x + w > size.x - 1) break;
        const bool inSelection = showSelection && pos >= selStart && pos < selEnd;
        canvas.put(x, 0, ch, inSelection ? selected : normal);
        x += w;
        pos += d.len;
        if (pos <= curPos) cursorX = x;
    }
    if (curPos <= firstPos) cursorX = 1;
    if (firstPos > 0) canvas.put(0, 0, U'◄', arrows);
    if (pos < data.size()) canvas.put(size.x - 1, 0, U'►', arrows);
    setCursor(cursorX, 0);
}

void TInputLine::setState(uint16_t flags, bool enable) {
    TView::setState(flags, enable);
    if ((flags & sfSelected) && enable) selectAll();
}

// The record must have room for maxLen + 1 bytes, all of which are written: "abc" with maxLen 5
// gives 3, a, b, c, 0, 0.
void TInputLine::getData(void* record) {
    auto* bytes = static_cast<unsigned char*>(record);
    const std::size_t n = std::min(data.size(), maxLen);
    bytes[0] = static_cast<unsigned char>(n);
    std::memcpy(bytes + 1, data.data(), n);
    std::memset(bytes + 1 + n, 0, maxLen - n);
}

void TInputLine::setData(const void* record) {
    const auto* bytes = static_cast<const unsigned char*>(record);
    // The length byte is held to maxLen, so a larger value does not read past the end of the
    // record.
    setText(std::string_view(reinterpret_cast<const char*>(bytes + 1), std::min<std::size_t>(bytes[0], maxLen)));
}

void TInputLine::setText(std::string_view text) {
    data.assign(text.substr(0, maxLen));
    firstPos = 0;
    selectAll();
}

void TInputLine::selectAll() {
    selStart = 0;
    selEnd = data.size();
    curPos = data.size();
    adjustFirst();
}

// The anchor is the end of the selection away from the cursor. With 2 to 5 selected and the cursor
// at 5, extending to 1 keeps 2 as the anchor and selects 1 to 2.
void TInputLine::moveTo(std::size_t pos, bool extend) {
    if (extend) {
        std::size_t anchor = curPos;
        if (hasSelection()) anchor = curPos == selStart ? selEnd : selStart;
        selStart = std::min(anchor, pos);
        selEnd = std::max(anchor, pos);
    } else {
        selStart = selEnd = pos;
    }
    curPos = pos;
    adjustFirst();
}

// Both offsets must be character starts within data, with from not after to. Cursor and selection
// collapse to from.
void TInputLine::deleteRange(std::size_t from, std::size_t to) {
    data.erase(from, to - from);
    curPos = selStart = selEnd = from;
    adjustFirst();
}

void TInputLine::deleteSelection() {
    if (hasSelection()) deleteRange(selStart, selEnd);
}

void TInputLine::insert(std::string_view text) {
    deleteSelection();
    std::size_t replaced = 0;
    if (overwrite) {
        // Overwrite as many characters as are typed.
        std::size_t end = curPos;
        for (std::size_t pos = 0; pos < text.size() && end < data.size(); pos += DecodeChar(text, pos).len)
            end = next(end);
        replaced = end - curPos;
    }
    // Unsigned, so it relies on data being no longer than maxLen, as setText and insert keep it.
    // Overwriting two bytes of a full five-byte field leaves room for 2; inserting there leaves 0.
    const std::size_t room = maxLen - (data.size() - replaced);
    std::size_t fit = 0;
    while (fit < text.size()) {
        const std::size_t len = DecodeChar(text, fit).len;
        // Stops before a character that fits only in part, so none is cut in the middle.
        if (fit + len > room) break;
        fit += len;
    }
    if (fit == 0) return;
    if (overwrite) {
        // Only the characters actually replaced by the part that fits.
        std::size_t end = curPos;
        for (std::size_t pos = 0; pos < fit && end < data.size(); pos += DecodeChar(text, pos).len) end = next(end);
        data.erase(curPos, end - curPos);
    }
    data.insert(curPos, text.substr(0, fit));
    curPos += fit;
    selStart = selEnd = curPos;
    adjustFirst();
}

// A CR LF pair gives one blank, because the CR is skipped: "a\r\nb\n" becomes "a b". Bytes from
// 0x80 up pass unchanged, which keeps UTF-8 sequences whole.
std::string PasteAsLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\r' || c == '\n' || c == '\t')
            line += ' ';
        else if (c >= 0x20 && c != 0x7F)
            line += static_cast<char>(c);
    }
    return line;
}

bool TInputLine::handleKey(const TEvent& event) {
    const KeyEventData& key = event.keyDown;
    if (key.isPaste()) {
        insert(PasteAsLine(key.text));
        return true;
    }
    const bool shift = (key.modifiers & kbShift) != 0;
    switch (key.keyCode) {
        case kbLeft: moveTo(prev(curPos), shift); return true;
        case kbRight: moveTo(next(curPos), shift); return true;
        case kbCtrlLeft: moveTo(wordLeft(curPos), shift); return true;
        case kbCtrlRight: moveTo(wordRight(curPos), shift); return true;
        case kbHome: moveTo(0, shift); return true;
        case kbEnd: moveTo(data.size(), shift); return true;
        case kbBack:
            if (hasSelection())
                deleteSelection();
            else if (curPos > 0)
                deleteRange(prev(curPos), curPos);
            return true;
        case kbDel:
            if (hasSelection())
                deleteSelection();
            else if (curPos < data.size())
                deleteRange(curPos, next(curPos));
            return true;
        case kbIns:
            overwrite = !overwrite;
            if (overwrite)
                blockCursor();
            else
                normalCursor();
            return true;
        case kbCtrlY:
            data.clear();
            firstPos = 0;
            // The text is already gone; the empty range only resets the cursor and selection and
            // runs adjustFirst.
            deleteRange(0, 0);
            return true;
        default: break;
    }
    // Comes after the switch so that Ctrl with an arrow still works, while other Ctrl and Alt keys
    // stay unhandled and can serve as hot keys elsewhere.
    if (key.modifiers & (kbCtrlShift | kbAltShift)) return false;
    if (!key.text.empty() && static_cast<unsigned char>(key.text[0]) >= 0x20 && key.text[0] != 0x7F) {
        insert(key.text);
        return true;
    }
    return false;
}

std::size_t TInputLine::posAt(int x) const {
    int used = 1;
    std::size_t pos = firstPos;
    while (pos < data.size()) {
        const DecodedChar d = DecodeChar(data, pos);
        const int w = CharWidth(Shown(data, pos, d));
        if (x < used + w) break;
        used += w;
        pos += d.len;
    }
    return pos;
}

// A click places the cursor, a drag selects (scrolling where it leaves the
// field), a double click selects everything, and holding the button on an
// end arrow scrolls.
void TInputLine::trackMouse(TEvent& event) {
    if (event.mouse.doubleClick) {
        selectAll();
        return;
    }
    const bool extend = (event.mouse.modifiers & kbShift) != 0;
    moveTo(posAt(makeLocal(event.mouse.where).x), extend);
    do {
        const int x = makeLocal(event.mouse.where).x;
        // In a do loop, continue goes on to the condition, so the press, already dealt with above,
        // just waits for the next mouse event.
        if (event.what == evMouseDown) continue;
        if (x < 1)
            moveTo(firstPos > 0 ? prev(firstPos) : 0, true);
        else if (x >= size.x - 1)
            moveTo(next(posAt(size.x - 2)), true);
        else
            moveTo(posAt(x), true);
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        trackMouse(event);
        clearEvent(event);
    } else if (event.what == evKeyDown && (state & sfFocused)) {
        if (handleKey(event)) clearEvent(event);
    }
}
