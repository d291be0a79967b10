// Fuzzes the key decoder with what a terminal may send. The first bytes of
// the input choose where the rest is cut into pieces, how the pieces arrive
// and a few sequences of the terminal's own; the rest are the terminal's
// bytes. Whatever the bytes, with Alt as the eighth bit or without:
// - pieces that arrive together, or with pauses shorter than every delay,
//   decode to the same events as the whole;
// - no event carries text that is not UTF-8, nor a mouse position or
//   button the screen cannot have;
// - once every deadline has passed nothing is left waiting.
// Pieces that arrive with any pauses at all must keep the last two as well.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "input_decoder.h"
#include "text.h"

namespace {

constexpr uint64_t kEscDelayMs = 25;
constexpr uint64_t kPasteQuietMs = 150;
constexpr uint64_t kStart = 1000;

void Fail(const char* what) {
    std::fprintf(stderr, "input decoder: %s\n", what);
    std::abort();
}

bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = DecodeUtf8(text.substr(pos));
        if (c.status != Utf8Status::Char) return false;
        pos += c.len;
    }
    return true;
}

void Check(const InputEvent& e) {
    if (!IsUtf8(e.text)) Fail("text that is not UTF-8");
    if (e.type == InputType::Mouse) {
        if (e.x < 0 || e.y < 0) Fail("a mouse position off the screen");
        if (e.buttons & ~(mbLeftButton | mbRightButton | mbMiddleButton)) Fail("a mouse button that is none");
    }
    if (e.type == InputType::Resize) Fail("a resize out of the input");
}

bool Same(const InputEvent& a, const InputEvent& b) {
    return a.type == b.type && a.keyCode == b.keyCode && a.text == b.text && a.modifiers == b.modifiers &&
           a.action == b.action && a.x == b.x && a.y == b.y && a.buttons == b.buttons;
}

struct Piece {
    std::string_view bytes;
    uint64_t pauseBefore = 0;  // milliseconds since the piece before
};

// Feeds the pieces, asking for events after each as the program would,
// then lets every deadline pass.
std::vector<InputEvent> Run(const DecoderOptions& options, const std::vector<Piece>& pieces) {
    InputDecoder decoder(options);
    std::vector<InputEvent> events;
    InputEvent e;
    uint64_t now = kStart;
    auto drain = [&] {
        while (decoder.next(e, now)) {
            Check(e);
            events.push_back(e);
        }
    };
    for (const Piece& piece : pieces) {
        now += piece.pauseBefore;
        decoder.feed(piece.bytes, now);
        drain();
    }
    for (int round = 0; decoder.waiting(); ++round) {
        if (round > 8) Fail("bytes still wait after every deadline");
        now = std::max(now, decoder.deadline());
        drain();
    }
    return events;
}

void ExpectSame(const std::vector<InputEvent>& whole, const std::vector<InputEvent>& pieces) {
    if (whole.size() != pieces.size()) Fail("pieces give other events than the whole");
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (!Same(whole[i], pieces[i])) Fail("pieces give other events than the whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t cuts = data[0];       // where the pieces end
    const uint8_t pauses = data[1];     // the pauses of the freely timed run
    const uint8_t sequences = data[2];  // which of the terminal's sequences are known
    const std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);

    DecoderOptions options;
    options.escDelayMs = kEscDelayMs;
    options.pasteQuietMs = kPasteQuietMs;
    options.backspaceIsCtrlH = sequences & 0x80;
    // Sequences as terminfo entries name them, some the prefix of another
    // and some the same as a built-in one.
    const KeySequence known[] = {
        {"\x1B[25~", NamedKey::F1, kbShift}, {"\x1B[25;5~", NamedKey::F2, kbCtrlShift}, {"\x1BOX", NamedKey::F3, 0},
        {"\x1B[1;2Q", NamedKey::F12, 0},     {"\x1B\t", NamedKey::Tab, kbShift},        {"\x1B[[Z", NamedKey::F10, 0},
        {"\x1Bx", NamedKey::Del, 0},
    };
    for (std::size_t i = 0; i < std::size(known); ++i)
        if (sequences & (1u << i)) options.sequences.push_back(known[i]);

    // Piece lengths 1 to 8 from the bits of cuts, over and over.
    std::vector<std::string_view> cutUp;
    for (std::size_t at = 0, k = 0; at < bytes.size(); ++k) {
        const std::size_t length = 1 + ((cuts >> (k % 6)) & 7);
        cutUp.push_back(bytes.substr(at, length));
        at += length;
    }
    std::vector<Piece> together, quick, timed;
    for (std::size_t k = 0; k < cutUp.size(); ++k) {
        together.push_back({cutUp[k], 0});
        quick.push_back({cutUp[k], (pauses >> (k % 8)) & 1 ? kEscDelayMs - 1 : 0});
        // Pauses of every kind: none, shorter than Esc waits, longer than a
        // paste's quiet time.
        static constexpr uint64_t kPauses[4] = {0, 10, kEscDelayMs, kPasteQuietMs + 50};
        timed.push_back({cutUp[k], kPauses[(pauses >> (2 * (k % 4))) & 3]});
    }
    for (const bool metaBit : {false, true}) {
        options.metaBit = metaBit;
        const std::vector<InputEvent> whole = Run(options, {{bytes, 0}});
        ExpectSame(whole, Run(options, together));
        ExpectSame(whole, Run(options, quick));
        Run(options, timed);
    }
    return 0;
}
