/*
 * Keeps text in one block with a movable gap, and counts the block's capacity against the shared
 * edit-buffer area. An edit in replace grows the block if needed, moves the gap to the edit,
 * widens it over the removed bytes and fills it from the front. Each path that changes the
 * capacity claims or returns the difference, so the area's count matches what the buffers hold.
 */
#include "gap_buffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

#include "edit_buffer_area.h"

GapBuffer::~GapBuffer() {
    if (data_) ReturnEditBufferBytes(capacity_);
}

bool GapBuffer::init() { return made() || reallocate(kStep, 0); }

// Moves the text into a buffer of the new capacity with the gap at gapAt.
bool GapBuffer::reallocate(std::size_t capacity, std::size_t gapAt) {
    // The claim comes first, so a refusal leaves the old block, the gap and the count unchanged;
    // if the heap then refuses, the claim is given back.
    if (capacity > capacity_ && !ClaimEditBufferBytes(capacity - capacity_)) return false;
    std::unique_ptr<char[]> data(new (std::nothrow) char[capacity]);
    if (!data) {
        if (capacity > capacity_) ReturnEditBufferBytes(capacity - capacity_);
        return false;
    }
    const std::size_t length = size();
    if (data_) {
        moveGap(gapAt);
        std::memcpy(data.get(), data_.get(), gapStart_);
        std::memcpy(data.get() + capacity - (capacity_ - gapEnd_), data_.get() + gapEnd_, capacity_ - gapEnd_);
    }
    if (capacity < capacity_) ReturnEditBufferBytes(capacity_ - capacity);
    data_ = std::move(data);
    capacity_ = capacity;
    gapStart_ = std::min(gapAt, length);
    gapEnd_ = capacity - (length - gapStart_);
    assert(gapInside());
    return true;
}

void GapBuffer::moveGap(std::size_t pos) {
    assert(pos <= size());
    if (pos < gapStart_) {
        const std::size_t n = gapStart_ - pos;
        // Source and target overlap when the distance is longer than the gap, hence memmove.
        std::memmove(data_.get() + gapEnd_ - n, data_.get() + pos, n);
        gapStart_ -= n;
        gapEnd_ -= n;
    } else if (pos > gapStart_) {
        const std::size_t n = pos - gapStart_;
        std::memmove(data_.get() + gapStart_, data_.get() + gapEnd_, n);
        gapStart_ += n;
        gapEnd_ += n;
    }
}

// text must not view this buffer's own bytes, as growing or moving the gap would free or shift
// them before they are copied.
bool GapBuffer::replace(std::size_t pos, std::size_t count, std::string_view text) {
    assert(pos <= size() && count <= size() - pos);
    if (!made() && !init()) return false;
    const std::size_t newSize = size() - count + text.size();
    if (newSize > capacity_ && !reallocate(roundUp(newSize), pos)) return false;
    moveGap(pos);
    // Removed bytes are not erased; they become part of the gap.
    gapEnd_ += count;
    if (!text.empty()) std::memcpy(data_.get() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();
    // Give memory back only when two steps are free, so that typing and
    // deleting across a step boundary do not move the text every time.
    const std::size_t wanted = std::max(kStep, roundUp(newSize) + kStep);
    // Without the smaller block the text simply stays in the larger one.
    if (capacity_ >= wanted + kStep) (void)reallocate(wanted, gapStart_);
    assert(gapInside() && size() == newSize);
    return true;
}

// With "abcdef" and a gap of 3 at position 2, substr(1, 3) takes "b" before the gap and "cd" from
// index 5.
std::string GapBuffer::substr(std::size_t pos, std::size_t count) const {
    assert(pos <= size() && count <= size() - pos);
    std::string out;
    out.reserve(count);
    const std::size_t end = pos + count;
    if (pos < gapStart_) out.append(data_.get() + pos, std::min(end, gapStart_) - pos);
    if (end > gapStart_) {
        const std::size_t from = std::max(pos, gapStart_);
        out.append(data_.get() + from + (gapEnd_ - gapStart_), end - from);
    }
    return out;
}
