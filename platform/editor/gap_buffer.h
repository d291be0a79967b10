// The bytes of one editor's text, with a gap at the place of the last
// edit, so that typing and deleting there move no other byte; moving the
// gap costs as much as the distance it moves. The capacity grows and
// shrinks in steps of 4096 bytes, drawn from the edit-buffer area.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class GapBuffer {
public:
    static constexpr std::size_t kStep = 4096;

    GapBuffer() = default;
    ~GapBuffer();
    GapBuffer(const GapBuffer&) = delete;
    GapBuffer& operator=(const GapBuffer&) = delete;

    // Takes the first step of memory; false when the area or the heap
    // refuses it.
    [[nodiscard]] bool init();
    bool made() const { return data_ != nullptr; }

    std::size_t size() const { return capacity_ - (gapEnd_ - gapStart_); }
    std::size_t capacity() const { return capacity_; }
    char at(std::size_t pos) const {
        assert(pos < size());
        return data_[pos < gapStart_ ? pos : pos + (gapEnd_ - gapStart_)];
    }
    unsigned char byte(std::size_t pos) const { return static_cast<unsigned char>(at(pos)); }

    // Replaces count bytes at pos with text. False, with the text as it
    // was, when the buffer would have to grow and cannot.
    [[nodiscard]] bool replace(std::size_t pos, std::size_t count, std::string_view text);

    std::string substr(std::size_t pos, std::size_t count) const;
    // The text as two runs of bytes, before and after the gap.
    std::string_view front() const { return {data_.get(), gapStart_}; }
    std::string_view back() const { return {data_.get() + gapEnd_, capacity_ - gapEnd_}; }

private:
    static std::size_t roundUp(std::size_t n) { return (n + kStep - 1) / kStep * kStep; }
    [[nodiscard]] bool reallocate(std::size_t capacity, std::size_t gapAt);
    void moveGap(std::size_t pos);
    // The gap lies within the buffer: the text is data_[0, gapStart_) and
    // data_[gapEnd_, capacity_).
    bool gapInside() const { return gapStart_ <= gapEnd_ && gapEnd_ <= capacity_; }

    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};
