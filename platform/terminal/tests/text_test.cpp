/*
 * Tests the text helpers and the PC key codes, mostly with tables of input and expected results
 * run through one loop. The same kinds of broken bytes are met at several levels: DecodeUtf8 gives
 * them a status, DecodeChar shows a code page 437 glyph, and DecodeUtf8Text and ValidUtf8 put
 * U+FFFD in their place. The tables sit at the edges where the length of a sequence changes or a
 * range ends, while one test walks through all of Unicode.
 */
#include <gtest/gtest.h>

#include "keys.h"
#include "text.h"

TEST(Text, DecodesUtf8AndShowsOtherHighBytesAsCodePage437) {
    struct Case {
        std::string bytes;
        char32_t ch;
        std::size_t len;
        // False for ASCII too, since it marks multi-byte sequences only.
        bool utf8;
    };
    const Case cases[] = {
        {"a", U'a', 1, false},
        {"\xC3\xA9", U'\u00E9', 2, true},      // é
        {"\xE2\x82\xAC", U'\u20AC', 3, true},  // €
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"\x82", U'\u00E9', 1, false},          // é in code page 437
        {"\xC3", U'\u251C', 1, false},          // truncated sequence: its lead byte's glyph
        {"\xC0\x80", U'\u2514', 1, false},      // overlong form is not UTF-8
        {"\xED\xA0\x80", U'\u03C6', 1, false},  // a surrogate is not UTF-8
        {"\xE9x", U'\u0398', 1, false},         // lead byte without continuation
    };
    for (const auto& c : cases) {
        const DecodedChar d = DecodeChar(c.bytes, 0);
        EXPECT_EQ(d.ch, c.ch) << c.bytes;
        EXPECT_EQ(d.len, c.len) << c.bytes;
        EXPECT_EQ(d.utf8, c.utf8) << c.bytes;
    }
}

// The one decoder of every UTF-8 reader: the display, the key decoders of
// both consoles and the paste filter all stand on it.
TEST(Utf8, DecodesWellFormedSequencesOnly) {
    constexpr Utf8Status C = Utf8Status::Char, I = Utf8Status::Invalid, More = Utf8Status::Incomplete;
    struct Case {
        const char* name;
        // A NUL has to be built with a count, since converting a literal would stop at it and
        // leave the empty input that DecodeUtf8 does not take.
        std::string bytes;
        Utf8Status status;
        char32_t ch;
        std::size_t len;
    };
    const Case cases[] = {
        {"ASCII", "a", C, U'a', 1},
        {"NUL", std::string(1, '\0'), C, 0, 1},
        {"smallest of two bytes", "\xC2\x80", C, 0x80, 2},
        {"largest of two bytes", "\xDF\xBF", C, 0x7FF, 2},
        {"smallest of three bytes", "\xE0\xA0\x80", C, 0x800, 3},
        {"before the surrogates", "\xED\x9F\xBF", C, 0xD7FF, 3},
        {"after the surrogates", "\xEE\x80\x80", C, 0xE000, 3},
        {"largest of three bytes", "\xEF\xBF\xBF", C, 0xFFFF, 3},
        {"smallest of four bytes", "\xF0\x90\x80\x80", C, 0x10000, 4},
        {"largest character", "\xF4\x8F\xBF\xBF", C, 0x10FFFF, 4},
        {"only the first character", "\xC3\xA9\xC3\xA9", C, U'\u00E9', 2},
        {"overlong two bytes", "\xC0\x80", I, U'\uFFFD', 1},
        {"overlong two bytes, highest", "\xC1\xBF", I, U'\uFFFD', 1},
        {"overlong three bytes", "\xE0\x9F\xBF", I, U'\uFFFD', 1},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", I, U'\uFFFD', 1},
        {"first surrogate", "\xED\xA0\x80", I, U'\uFFFD', 1},
        {"last surrogate", "\xED\xBF\xBF", I, U'\uFFFD', 1},
        {"above U+10FFFF", "\xF4\x90\x80\x80", I, U'\uFFFD', 1},
        {"lead byte of nothing", "\xF5\x80\x80\x80", I, U'\uFFFD', 1},
        {"five-byte form", "\xF8\x88\x80\x80\x80", I, U'\uFFFD', 1},
        {"0xFF", "\xFF", I, U'\uFFFD', 1},
        {"stray continuation byte", "\x80", I, U'\uFFFD', 1},
        {"lead byte, then a letter", "\xC3q", I, U'\uFFFD', 1},
        {"broken after two bytes", "\xE2\x82q", I, U'\uFFFD', 1},
        {"broken after three bytes", "\xF0\x9F\x98\xC3", I, U'\uFFFD', 1},
        {"lead byte alone", "\xC3", More, U'\uFFFD', 1},
        {"two of three bytes", "\xE2\x82", More, U'\uFFFD', 1},
        {"three of four bytes", "\xF0\x9F\x98", More, U'\uFFFD', 1},
        {"the start of a surrogate", "\xED", More, U'\uFFFD', 1},
        {"a surrogate is known by its second byte", "\xED\xA0", I, U'\uFFFD', 1},
        {"an overlong form is known by its second byte", "\xE0\x80", I, U'\uFFFD', 1},
    };
    // A status other than Char must come with U+FFFD and length 1, so that a reader stepping over
    // it meets the next byte afresh: after C3 71 the q survives.
    for (const Case& c : cases) {
        const Utf8Char got = DecodeUtf8(c.bytes);
        EXPECT_EQ(got.status, c.status) << c.name;
        EXPECT_EQ(got.ch, c.ch) << c.name;
        EXPECT_EQ(got.len, c.len) << c.name;
    }
}

TEST(Utf8, EveryCharacterRoundTripsAndEveryShorterPrefixAwaitsMore) {
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        if (!IsUnicodeScalar(ch)) continue;
        const std::string bytes = EncodeUtf8(ch);
        const Utf8Char got = DecodeUtf8(bytes);
        // Fatal at the first failure, as the loop covers 1,112,064 characters.
        ASSERT_TRUE(got.status == Utf8Status::Char && got.ch == ch && got.len == bytes.size())
            << std::hex << static_cast<uint32_t>(ch);
        // For U+20AC, which is E2 82 AC, the prefixes are E2 and E2 82; n starts at 1 because the
        // decoder needs a byte to look at.
        for (std::size_t n = 1; n < bytes.size(); ++n)
            ASSERT_EQ(DecodeUtf8(std::string_view(bytes).substr(0, n)).status, Utf8Status::Incomplete)
                << std::hex << static_cast<uint32_t>(ch) << " in " << n << " bytes";
    }
}

TEST(Utf8, EncodesOnlyCharacters) {
    struct Case {
        char32_t ch;
        std::string utf8;
    };
    const Case cases[] = {
        {U'a', "a"},
        {U'\u00E9', "\xC3\xA9"},
        {U'\uFFFD', "\xEF\xBF\xBD"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeUtf8(c.ch), c.utf8) << std::hex << static_cast<uint32_t>(c.ch);
    std::string out = "x";
    // Appending must keep what the string already holds.
    AppendUtf8(out, U'\u20AC');
    EXPECT_EQ(out, "x\xE2\x82\xAC");
}

// Text that is not all UTF-8 keeps its characters; every byte that starts
// none becomes U+FFFD, a truncated sequence at the end too.
TEST(Utf8, MendsTextThatIsNotUtf8) {
    struct Case {
        std::string text;
        std::u32string chars;
        std::string valid;
    };
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"", U"", ""},
        {"a\xC3\xA9\xE2\x82\xAC", U"a\u00E9\u20AC", "a\xC3\xA9\xE2\x82\xAC"},
        {"\xC3", U"\uFFFD", r},
        {"\xC0\xAF", U"\uFFFD\uFFFD", r + r},
        {"a\xC3\xA9\x82\xF4\x90\x80\x80z", U"a\u00E9\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz",
         "a\xC3\xA9" + r + r + r + r + r + "z"},
        {"\xE2\x82q", U"\uFFFD\uFFFDq", r + r + "q"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", r + r + r},
    };
    // Both functions must replace the same bytes. In the mixed case 82 is a stray continuation
    // byte and F4 90 would lie above U+10FFFF, so F4 and the three bytes after it fail one by one:
    // five replacements, then z. In E2 82 q the q is kept, as a failure consumes a single byte.
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8Text(c.text), c.chars) << c.text;
        EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.text;
    }
}

TEST(Text, StepsBackOverWholeCharacters) {
    const std::string s = "a\xC3\xA9\xE2\x82\xAC\x82z";
    EXPECT_EQ(PrevCharStart(s, 1), 0u);
    EXPECT_EQ(PrevCharStart(s, 3), 1u);
    EXPECT_EQ(PrevCharStart(s, 6), 3u);
    // Bytes 6 back to 4 are continuation bytes and the E2 at 3 is reached, but its sequence ends
    // at 6 and not at 7, so byte 6 counts as a character of its own.
    EXPECT_EQ(PrevCharStart(s, 7), 6u);  // lone high byte
    EXPECT_EQ(PrevCharStart(s, 8), 7u);
    const std::string stray = "\x80\x80";  // continuation bytes with no lead
    EXPECT_EQ(PrevCharStart(stray, 2), 1u);
}

TEST(Text, WidthsOfWideAndCombiningCharacters) {
    EXPECT_EQ(TextWidth("abc"), 3);
    EXPECT_EQ(TextWidth("\xE6\x97\xA5\xE6\x9C\xAC"), 4);  // two CJK ideographs
    EXPECT_EQ(TextWidth("e\xCC\x81"), 1);                 // e + combining acute
    // A box-drawing character takes one cell.
    EXPECT_EQ(CharWidth(U'\u2550'), 1);
}

TEST(Text, CodePage437GlyphsOfControlAndBoxBytes) {
    EXPECT_EQ(Cp437Glyph(15), U'\u263C');
    // Entry 0xCD - 0x80 = 77 of the table for high bytes.
    EXPECT_EQ(Cp437Glyph(0xCD), U'\u2550');
    EXPECT_EQ(Cp437Glyph(0xB0), U'\u2591');
    EXPECT_EQ(Cp437Glyph('A'), U'A');
}

TEST(Keys, PcKeyCodesForLettersAndAltKeys) {
    EXPECT_EQ(AltKeyOf('x'), kbAltX);
    EXPECT_EQ(AltKeyOf('F'), kbAltF);
    EXPECT_EQ(AltKeyOf('3'), kbAlt3);
    EXPECT_EQ(CtrlKeyOf('y'), kbCtrlY);
    // The way back gives the capital letter, and 0 for a key that is no Alt key with a character.
    EXPECT_EQ(CharOfAltKey(kbAltR), 'R');
    EXPECT_EQ(CharOfAltKey(kbF4), 0);
    EXPECT_EQ(ScanCodeOf('a'), 0x1E);
}
