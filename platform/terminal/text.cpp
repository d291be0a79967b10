/*
 * Turns bytes into characters and back, and tells how many cells they take. DecodeUtf8 is the one
 * place that judges a sequence; the functions for whole texts call it again and again and move on
 * by the length it returns, which is at least 1, so they come to an end. DecodeChar puts a code
 * page 437 glyph where DecodeUtf8 finds no character, and stepping back and measuring build on
 * DecodeChar. Widths and categories come from utf8proc, with exceptions made in CharWidth. Nothing
 * here keeps state between calls.
 */
#include "text.h"

#include <utf8proc.h>

#include <array>

namespace {

constexpr std::array<char32_t, 32> kCp437Low = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

// Indexed by byte - 0x80, so the order is the mapping: 0x82 is entry 2, U+00E9.
constexpr std::array<char32_t, 128> kCp437High = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7', U'\u00EA', U'\u00EB',
    U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5', U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4',
    U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9', U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5',
    U'\u20A7', U'\u0192', U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB', U'\u2591', U'\u2592',
    U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556', U'\u2555', U'\u2563', U'\u2551', U'\u2557',
    U'\u255D', U'\u255C', U'\u255B', U'\u2510', U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C',
    U'\u255E', U'\u255F', U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B', U'\u256A', U'\u2518',
    U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580', U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0',
    U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4', U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6',
    U'\u03B5', U'\u2229', U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// What utf8proc knows of a character (a code point that is one).
const utf8proc_property_t& PropertyOf(char32_t ch) { return *utf8proc_get_property(static_cast<utf8proc_int32_t>(ch)); }

// Unassigned code points and control characters show nothing.
bool HasGlyph(const utf8proc_property_t& property) {
    return property.category != UTF8PROC_CATEGORY_CN && property.category != UTF8PROC_CATEGORY_CC;
}

}  // namespace

char32_t Cp437Glyph(unsigned char byte) {
    if (byte < 0x20) return kCp437Low[byte];
    if (byte == 0x7F) return U'\u2302';
    if (byte >= 0x80) return kCp437High[byte - 0x80];
    return byte;
}

Utf8Char DecodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {Utf8Status::Char, lead, 1};
    constexpr Utf8Char kInvalid{Utf8Status::Invalid, U'\uFFFD', 1};
    // The second byte's range rules out overlong forms, surrogates and
    // code points above U+10FFFF.
    std::size_t len = 0;
    char32_t ch = 0;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only spell code points below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        ch = lead & 0x0F;
        // Without these limits E0 9F BF would give 0x7FF, which fits in two bytes, and ED A0 80
        // the surrogate 0xD800. Likewise below, F0 8F would stay under 0x10000 and F4 90 would
        // pass 0x10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        ch = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kInvalid;
    }
    for (std::size_t i = 1; i < len; ++i) {
        // Reached only when the bytes before have passed, so ED alone is Incomplete but ED A0 is
        // Invalid at once: no further byte could mend it.
        if (i == bytes.size()) return {Utf8Status::Incomplete, U'\uFFFD', 1};
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < low || b > high) return kInvalid;
        // For E2 82 AC, ch goes from 2 to 0x82 to 0x20AC.
        ch = (ch << 6) | (b & 0x3F);
        // The narrowed range holds for the second byte alone.
        low = 0x80;
        high = 0xBF;
    }
    return {Utf8Status::Char, ch, len};
}

std::u32string DecodeUtf8Text(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = DecodeUtf8(text.substr(pos));
        out += c.status == Utf8Status::Char ? c.ch : U'\uFFFD';
        pos += c.len;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t ch) {
    // Replaced before the length is chosen, so the last branch sees at most 0x10FFFF and four
    // bytes suffice.
    if (!IsUnicodeScalar(ch)) ch = U'\uFFFD';
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (ch < 0x80) {
        byte(ch);
    } else if (ch < 0x800) {
        // For U+00E9, 0xC0 | 3 is C3 and 0x80 | 0x29 is A9.
        byte(0xC0 | (ch >> 6));
        byte(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        byte(0xE0 | (ch >> 12));
        byte(0x80 | ((ch >> 6) & 0x3F));
        byte(0x80 | (ch & 0x3F));
    } else {
        byte(0xF0 | (ch >> 18));
        byte(0x80 | ((ch >> 12) & 0x3F));
        byte(0x80 | ((ch >> 6) & 0x3F));
        byte(0x80 | (ch & 0x3F));
    }
}

std::string EncodeUtf8(char32_t ch) {
    std::string out;
    AppendUtf8(out, ch);
    return out;
}

DecodedChar DecodeChar(std::string_view text, std::size_t pos) {
    const Utf8Char c = DecodeUtf8(text.substr(pos));
    // The status decides and not the character, since a real U+FFFD in the text, EF BF BD, must
    // stay itself with length 3.
    if (c.status == Utf8Status::Char) return {c.ch, c.len, c.len > 1};
    return {Cp437Glyph(static_cast<unsigned char>(text[pos])), 1, false};
}

std::size_t PrevCharStart(std::string_view text, std::size_t pos) {
    // Step back over at most three continuation bytes and accept the lead
    // byte only if it really starts a sequence reaching pos.
    const std::size_t limit = pos >= 4 ? pos - 4 : 0;
    // The test against limit comes before the step down, so start cannot pass below 0; a pos of 0
    // would already wrap here.
    for (std::size_t start = pos - 1;; --start) {
        if (!IsContinuation(static_cast<unsigned char>(text[start]))) {
            const DecodedChar d = DecodeChar(text, start);
            if (start + d.len == pos) return start;
            break;
        }
        if (start == limit) break;
    }
    // No sequence was found to end exactly at pos, so the single byte before it counts as a
    // character.
    return pos - 1;
}

bool IsPrintable(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return true;
    // The scalar test must come first: it keeps values that PropertyOf would cast to a negative
    // number away from the lookup.
    return IsUnicodeScalar(ch) && HasGlyph(PropertyOf(ch));
}

int CharWidth(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return 1;
    if (!IsUnicodeScalar(ch)) return 1;
    const utf8proc_property_t& property = PropertyOf(ch);
    if (!HasGlyph(property)) return 1;
    // utf8proc counts a spacing mark (an Indic vowel sign) with its letter;
    // terminals give it a cell of its own, and so it shows.
    if (property.category == UTF8PROC_CATEGORY_MC) return 1;
    return property.charwidth;
}

int TextWidth(std::string_view text) {
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar d = DecodeChar(text, pos);
        // A control character counts one cell, so a tab is not expanded.
        width += CharWidth(d.ch);
        pos += d.len;
    }
    return width;
}

bool IsUnicodeScalar(char32_t ch) { return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF); }

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = DecodeUtf8(text.substr(pos));
        // Good sequences are copied as they are. A bad byte grows to three, so out may outgrow
        // what was reserved: C0 AF makes six bytes of two.
        if (c.status == Utf8Status::Char)
            out.append(text.substr(pos, c.len));
        else
            out += "\xEF\xBF\xBD";
        pos += c.len;
    }
    return out;
}
