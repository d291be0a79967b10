/*
 * Keeps a script of input and two grids of cells. The input methods put entries into one queue,
 * and readEvent takes them from the front, moving the clock, running a step or handing over an
 * event. Output first changes the pending grid, and a flush copies it to the shown grid, which the
 * read-back of text and colours uses. The cursor has no second copy, so a new position can be read
 * back even before the flush. Nothing here waits: time passes only as entries are taken.
 */
#include "memory_terminal.h"

#include "text.h"

MemoryTerminal::MemoryTerminal(TerminalSize size) : size_(size) {
    pending_.assign(static_cast<std::size_t>(size.width * size.height), Cell{});
    shown_ = pending_;
}

MemoryTerminal& MemoryTerminal::key(KeyCode code, uint16_t modifiers) {
    InputEvent e;
    e.type = InputType::Key;
    e.keyCode = code;
    e.modifiers = modifiers;
    // The low byte of the key code is the character. Only 0x20 to 0x7E become text: 0x1E61 gives
    // "a", while a low byte of 0 leaves the text empty.
    const auto ch = static_cast<unsigned char>(code & 0xFF);
    if (ch >= 0x20 && ch < 0x7F) e.text = std::string(1, static_cast<char>(ch));
    enqueueEvent(std::move(e));
    return *this;
}

MemoryTerminal& MemoryTerminal::type(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const DecodedChar d = DecodeChar(utf8, pos);
        InputEvent e;
        e.type = InputType::Key;
        e.text = std::string(utf8.substr(pos, d.len));
        // A character of several bytes keeps kbNoKey and is known by its text alone.
        if (d.len == 1) {
            const char c = utf8[pos];
            // Each of the two bytes is an Enter of its own, so "\r\n" presses Enter twice.
            if (c == '\n' || c == '\r') {
                e.keyCode = kbEnter;
                e.text.clear();
            } else if (c == '\t') {
                e.keyCode = kbTab;
                e.text.clear();
            } else
                e.keyCode = static_cast<KeyCode>((ScanCodeOf(c) << 8) | static_cast<unsigned char>(c));
        }
        enqueueEvent(std::move(e));
        pos += d.len;
    }
    return *this;
}

MemoryTerminal& MemoryTerminal::paste(std::string_view utf8) {
    InputEvent e;
    e.type = InputType::Paste;
    e.text = std::string(utf8);
    enqueueEvent(std::move(e));
    return *this;
}

MemoryTerminal& MemoryTerminal::mouse(MouseAction action, int x, int y, uint8_t buttons, uint16_t modifiers) {
    InputEvent e;
    e.type = InputType::Mouse;
    e.action = action;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    e.modifiers = modifiers;
    enqueueEvent(std::move(e));
    return *this;
}

MemoryTerminal& MemoryTerminal::click(int x, int y) {
    mouse(MouseAction::Down, x, y, mbLeftButton);
    // The buttons are those still held after the action, so the release carries 0.
    return mouse(MouseAction::Up, x, y, 0);
}

MemoryTerminal& MemoryTerminal::doubleClick(int x, int y) {
    click(x, y);
    // Each event read adds 1 ms as well, so the second press comes 52 ms after the first: 1 for
    // the release, 50 here, 1 for the press itself.
    advance(50);
    return click(x, y);
}

// The new size travels in x and y. size() changes only when readEvent reaches the entry, so events
// queued earlier are still handled at the old size.
MemoryTerminal& MemoryTerminal::resize(TerminalSize size) {
    Queued q;
    q.event.type = InputType::Resize;
    q.event.x = size.width;
    q.event.y = size.height;
    enqueue(std::move(q));
    return *this;
}

MemoryTerminal& MemoryTerminal::advance(uint64_t ms) {
    Queued q;
    q.isClockStep = true;
    q.advanceBy = ms;
    enqueue(std::move(q));
    return *this;
}

MemoryTerminal& MemoryTerminal::then(std::function<void()> step) {
    Queued q;
    q.step = std::move(step);
    enqueue(std::move(q));
    return *this;
}

void MemoryTerminal::enqueueEvent(InputEvent e) {
    Queued q;
    q.event = std::move(e);
    enqueue(std::move(q));
}

void MemoryTerminal::enqueue(Queued q) {
    // insertAt_ grows with each entry, which keeps a step's input in the order it was queued: with
    // X waiting, a step that queues A and B leaves A, B, X.
    if (inStep_)
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(insertAt_++), std::move(q));
    else
        queue_.push_back(std::move(q));
}

void MemoryTerminal::writeCells(int x, int y, std::span<const Cell> cells) {
    // A row outside the grid is dropped uncounted, but in a valid row the whole run counts, even
    // cells clipped at the sides: 3 cells at x = -1 fill columns 0 and 1 and add 3.
    if (y < 0 || y >= size_.height) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cx = x + static_cast<int>(i);
        if (cx < 0 || cx >= size_.width) continue;
        pending_[static_cast<std::size_t>(y * size_.width + cx)] = cells[i];
    }
    cellsWritten_ += cells.size();
}

// As a terminal scrolls: what moves out of the rectangle is gone, the rows
// that come in are blank.
void MemoryTerminal::scroll(const TerminalRect& rect, int lines) {
    scrolls_.emplace_back(rect, lines);
    const auto cell = [&](int x, int y) -> Cell& { return pending_[static_cast<std::size_t>(y * size_.width + x)]; };
    // Rows are read from this copy, since source and target rows overlap. With lines = 2, row top
    // + 2 takes the old row top, and rows top and top + 1 become blank. The rectangle is not
    // clipped, so it must lie inside the grid.
    const std::vector<Cell> before = pending_;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const int from = y - lines;
        for (int x = rect.left; x < rect.right; ++x)
            cell(x, y) = (from >= rect.top && from < rect.bottom)
                             ? before[static_cast<std::size_t>(from * size_.width + x)]
                             : Cell{};
    }
}

void MemoryTerminal::setCursor(int x, int y, bool visible, bool) {
    cursorX_ = x;
    cursorY_ = y;
    cursorVisible_ = visible;
}

void MemoryTerminal::flush() { shown_ = pending_; }

bool MemoryTerminal::needsFullRedraw() {
    // Asking clears the flag, so each cause (the start, a resize, a resume) leads to one full
    // frame and not to one on every present.
    const bool full = fullRedraw_;
    fullRedraw_ = false;
    return full;
}

bool MemoryTerminal::readEvent(InputEvent& event, int) {
    // The timeout is ignored: an empty queue returns false at once. Clock steps are used up inside
    // the loop and never reach the caller.
    while (!ended_ && !queue_.empty()) {
        Queued q = std::move(queue_.front());
        // The entry leaves the queue before its step runs, so position 0 is then the place right
        // after it.
        queue_.pop_front();
        if (q.step) {
            inStep_ = true;
            insertAt_ = 0;
            q.step();
            inStep_ = false;
            // The step may have queued input for the program to read now.
            return false;
        }
        if (q.isClockStep) {
            clock_ += q.advanceBy;
            continue;
        }
        // Every event costs a millisecond, so no two events are read at the same time.
        clock_ += 1;
        if (q.event.type == InputType::Resize) {
            // Both grids must match size_ before anyone indexes them again. Their old content is
            // dropped, and the flag makes the next frame come whole.
            size_ = {q.event.x, q.event.y};
            pending_.assign(static_cast<std::size_t>(size_.width * size_.height), Cell{});
            shown_ = pending_;
            fullRedraw_ = true;
        }
        event = std::move(q.event);
        return true;
    }
    return false;
}

void MemoryTerminal::end() {
    // Counts as a suspension too, so suspensions() goes up by one. Entries still queued stay there
    // unread.
    suspend();
    ended_ = true;
}

void MemoryTerminal::suspend() {
    suspended_ = true;
    ++suspensions_;
}

void MemoryTerminal::resume() {
    suspended_ = false;
    // The grids keep their cells; it is this flag that has the next frame sent whole.
    fullRedraw_ = true;
}

char32_t MemoryTerminal::charAt(int x, int y) const { return shown_[static_cast<std::size_t>(y * size_.width + x)].ch; }

Attr MemoryTerminal::attrAt(int x, int y) const { return shown_[static_cast<std::size_t>(y * size_.width + x)].attr; }

std::string MemoryTerminal::text(int x, int y, int width) const {
    std::string out;
    // Cells past the right edge are left out, and a wide character's tail adds nothing, so the
    // result can hold fewer characters than width. x and y must lie in the grid.
    for (int i = x; i < x + width && i < size_.width; ++i) {
        const char32_t ch = charAt(i, y);
        if (ch != Cell::kWideTail) AppendUtf8(out, ch);
    }
    return out;
}

std::string MemoryTerminal::rowText(int y) const { return text(0, y, size_.width); }

std::string MemoryTerminal::dump() const {
    std::string out;
    for (int y = 0; y < size_.height; ++y) out += rowText(y) + "\n";
    return out;
}
