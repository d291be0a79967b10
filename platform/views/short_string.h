// A string as dialog data records carry it: one length byte, then room for
// N bytes. Records that hold them are packed, so a record's layout is the
// plain sequence of its fields.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
struct ShortString {
    static_assert(N > 0 && N <= 255);
    uint8_t length = 0;
    char text[N] = {};

    ShortString() = default;
    ShortString(std::string_view s) { assign(s); }  // NOLINT: records are filled from strings

    // Keeps the first N bytes of s.
    void assign(std::string_view s) {
        length = static_cast<uint8_t>(std::min(s.size(), N));
        std::memcpy(text, s.data(), length);
    }
    std::string str() const { return std::string(text, std::min<std::size_t>(length, N)); }
};

static_assert(sizeof(ShortString<80>) == 81);
