/*
 * Checks which characters the console gets for raw terminal bytes, by running them through
 * InputDecoder and then ConsoleKeys. Each table row names its input and the exact keys expected,
 * with kNoCharacter standing for input that is a key press or a broken byte but no usable
 * character.
 */
#include "console_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "console.h"

namespace console {
namespace {

// The keys the console reads of bytes typed ahead, once every wait for the
// rest of a sequence is over.
std::u32string KeysOf(const std::string& bytes) {
    InputDecoder decoder(ConsoleDecoderOptions());
    decoder.feed(bytes, 1000);
    std::u32string keys;
    InputEvent event;
    // All bytes are fed at time 1000 and drained there first; the second pass at 5000 releases
    // what the decoder held back, such as a lone ESC that could have begun a sequence.
    for (uint64_t now : {1000u, 5000u})
        while (decoder.next(event, now)) keys += ConsoleKeys(event);
    return keys;
}

TEST(ConsoleKeysTest, KeyPresses) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string keys;
    };
    const char32_t none = kNoCharacter;
    // A key's escape sequence gives one kNoCharacter whatever its length, but invalid UTF-8 gives
    // one for each bad byte: ED A0 80 gives three, and C3 before "q" gives one and leaves the "q"
    // intact. Paste markers and mouse reports give nothing.
    const Case cases[] = {
        {"letter", "a", U"a"},
        {"enter", "\r", {kEnter}},
        {"line feed as enter", "\n", {kEnter}},
        {"delete as backspace", "\x7f", {kBackspace}},
        {"ctrl-h", "\x08", {kBackspace}},
        {"ctrl-s stays a key", "\x13", {kCtrlS}},
        {"lone esc", "\x1b", {kEscape}},
        {"double esc", "\x1b\x1b", {kEscape, kEscape}},
        {"cursor up", "\x1b[A", {none}},
        {"page down", "\x1b[6~", {none}},
        {"modified key", "\x1b[1;5C", {none}},
        {"application cursor key", "\x1bOA", {none}},
        {"F1", "\x1bOP", {none}},
        {"linux console F1", "\x1b[[A", {none}},
        {"alt-x", "\x1bx", {none}},
        {"alt-up", "\x1b\x1b[A", {none}},
        {"sequence then a typed key", "\x1b[Bq", {none, U'q'}},
        {"two-byte utf-8", "\xC3\xA9", U"\u00E9"},
        {"three-byte utf-8", "\xE2\x82\xAC", U"\u20AC"},
        {"four-byte utf-8", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"broken utf-8", "\xC3q", {none, U'q'}},
        {"surrogate", "\xED\xA0\x80", {none, none, none}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {none, none, none, none}},
        {"overlong form", "\xC0\xAF", {none, none}},
        {"utf-8 cut short", "\xE2\x82", {none, none}},
        {"stray continuation byte", "\x80", {none}},
        {"a paste", "\x1b[200~ab\r\x1b[201~", {U'a', U'b', kEnter}},
        {"a mouse report", "\x1b[<0;3;4M", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeysOf(c.bytes), c.keys) << c.name;
}

}  // namespace
}  // namespace console
