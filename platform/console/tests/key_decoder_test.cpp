/*
 * Checks DecodeKey against the byte sequences of single key presses. The first byte is passed in,
 * and the decoder draws the others from a ByteSource as it needs them. Each case also checks what
 * is left unread: a byte too many would swallow the next key, a byte too few would turn up as a
 * key of its own.
 */
#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "console.h"

namespace console {
namespace {

// Bytes already typed ahead; when they run out, the wait times out.
class TypedAhead final : public ByteSource {
public:
    explicit TypedAhead(std::string bytes) : bytes_(std::move(bytes)) {}
    // Ignores the timeout and reports running out at once, so a lone Esc is decided without a real
    // wait.
    std::optional<unsigned char> Next(int) override {
        if (at_ >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::string Left() const { return bytes_.substr(at_); }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

TEST(KeyDecoderTest, KeyPresses) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t key;
        std::string left;
    };
    // Malformed UTF-8 ends at the byte that proves it wrong, and that byte is used up. After 0xED
    // only 0x80 to 0x9F may follow, so 0xA0 settles the surrogate case and 0x80 is left. 0xC0 can
    // never start a character, so 0xAF is left.
    const Case cases[] = {
        {"letter", "a", U'a', ""},
        {"enter", "\r", kEnter, ""},
        {"line feed as enter", "\n", kEnter, ""},
        {"delete as backspace", "\x7f", kBackspace, ""},
        {"ctrl-h", "\x08", kBackspace, ""},
        {"ctrl-s stays a key", "\x13", kCtrlS, ""},
        {"lone esc", "\x1b", kEscape, ""},
        {"double esc", "\x1b\x1b", kEscape, ""},
        {"cursor up", "\x1b[A", kNoCharacter, ""},
        {"page down", "\x1b[6~", kNoCharacter, ""},
        {"modified key", "\x1b[1;5C", kNoCharacter, ""},
        {"application cursor key", "\x1bOA", kNoCharacter, ""},
        {"F1", "\x1bOP", kNoCharacter, ""},
        {"linux console F1", "\x1b[[A", kNoCharacter, ""},
        {"alt-x", "\x1bx", kNoCharacter, ""},
        {"alt-up", "\x1b\x1b[A", kNoCharacter, ""},
        {"sequence then a typed key", "\x1b[Bq", kNoCharacter, "q"},
        {"two-byte utf-8", "\xC3\xA9", U'\u00E9', ""},
        {"three-byte utf-8", "\xE2\x82\xAC", U'\u20AC', ""},
        {"four-byte utf-8", "\xF0\x9F\x98\x80", U'\U0001F600', ""},
        {"broken utf-8", "\xC3q", kNoCharacter, ""},
        {"surrogate, known by its second byte", "\xED\xA0\x80", kNoCharacter, "\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kNoCharacter, "\x80\x80"},
        {"overlong form", "\xC0\xAF", kNoCharacter, "\xAF"},
        {"utf-8 cut short", "\xE2\x82", kNoCharacter, ""},
        {"stray continuation byte", "\x80", kNoCharacter, ""},
    };
    for (const Case& c : cases) {
        // A case needs at least one byte, since substr(1) throws on an empty string.
        TypedAhead rest(c.bytes.substr(1));
        EXPECT_EQ(DecodeKey(static_cast<unsigned char>(c.bytes[0]), rest), c.key) << c.name;
        EXPECT_EQ(rest.Left(), c.left) << c.name;
    }
}

}  // namespace
}  // namespace console
