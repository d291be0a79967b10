#include <gtest/gtest.h>

#include "keys.h"
#include "text.h"

TEST(Text, DecodesUtf8AndShowsOtherHighBytesAsCodePage437) {
    struct Case {
        std::string bytes;
        char32_t ch;
        std::size_t len;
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

TEST(Text, EncodesOnlyCharactersAndMendsBytesThatAreNotUtf8) {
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
    EXPECT_EQ(ValidUtf8("a\xC3\xA9\x82\xF4\x90\x80\x80z"),
              "a\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(Text, StepsBackOverWholeCharacters) {
    const std::string s = "a\xC3\xA9\xE2\x82\xAC\x82z";
    EXPECT_EQ(PrevCharStart(s, 1), 0u);
    EXPECT_EQ(PrevCharStart(s, 3), 1u);
    EXPECT_EQ(PrevCharStart(s, 6), 3u);
    EXPECT_EQ(PrevCharStart(s, 7), 6u);  // lone high byte
    EXPECT_EQ(PrevCharStart(s, 8), 7u);
    const std::string stray = "\x80\x80";  // continuation bytes with no lead
    EXPECT_EQ(PrevCharStart(stray, 2), 1u);
}

TEST(Text, WidthsOfWideAndCombiningCharacters) {
    EXPECT_EQ(TextWidth("abc"), 3);
    EXPECT_EQ(TextWidth("\xE6\x97\xA5\xE6\x9C\xAC"), 4);  // two CJK ideographs
    EXPECT_EQ(TextWidth("e\xCC\x81"), 1);                 // e + combining acute
    EXPECT_EQ(CharWidth(U'\u2550'), 1);
}

TEST(Text, CodePage437GlyphsOfControlAndBoxBytes) {
    EXPECT_EQ(Cp437Glyph(15), U'\u263C');
    EXPECT_EQ(Cp437Glyph(0xCD), U'\u2550');
    EXPECT_EQ(Cp437Glyph(0xB0), U'\u2591');
    EXPECT_EQ(Cp437Glyph('A'), U'A');
}

TEST(Keys, PcKeyCodesForLettersAndAltKeys) {
    EXPECT_EQ(AltKeyOf('x'), kbAltX);
    EXPECT_EQ(AltKeyOf('F'), kbAltF);
    EXPECT_EQ(AltKeyOf('3'), kbAlt3);
    EXPECT_EQ(CtrlKeyOf('y'), kbCtrlY);
    EXPECT_EQ(CharOfAltKey(kbAltR), 'R');
    EXPECT_EQ(CharOfAltKey(kbF4), 0);
    EXPECT_EQ(ScanCodeOf('a'), 0x1E);
}
