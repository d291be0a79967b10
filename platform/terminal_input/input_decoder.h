// Turns the bytes a terminal sends into input events: characters (UTF-8),
// control keys, the escape sequences of xterm-compatible terminals, tmux,
// rxvt and the Linux console, and any further sequences the terminal's
// terminfo entry names; xterm mouse reports (SGR 1006, and the older
// X10 and 1015 forms); bracketed paste. It does no I/O and reads no clock:
// the caller feeds bytes with the time they came and asks for events, so
// tests drive it with byte strings alone.
//
// A byte that starts no UTF-8 sequence is U+FFFD, as it is in a paste, and
// never a command; only a terminal said to send Alt as the eighth bit
// (metaBit) makes it Alt with the key of its lower seven bits.
//
// A lone Esc is ambiguous: it may be the Esc key or the start of a
// sequence (Alt+x arrives as Esc x). Bytes that could still grow into a
// sequence wait up to escDelayMs after the last byte; then they are taken
// as they stand (Esc alone is kbEsc, Esc x is Alt+x).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input_event.h"
#include "key_events.h"

struct KeySequence {
    std::string bytes;
    NamedKey key;
    uint16_t modifiers = 0;
};

struct DecoderOptions {
    uint64_t escDelayMs = 25;
    // A bracketed paste arrives in one burst; when its end marker has not
    // come after this quiet time, the paste ends with what came so far and
    // the bytes after the pause are keys again, so that a lost end marker
    // does not turn later typing into text.
    uint64_t pasteQuietMs = 150;
    // The terminal's Backspace sends ^H (so ^H is Backspace, not Ctrl-H).
    bool backspaceIsCtrlH = false;
    // The terminal may send Alt as the eighth bit of a key's byte (8-bit
    // Meta), as terminals do outside UTF-8 locales, so that 0xF8 is Alt-x.
    // Never so in a UTF-8 locale, where such bytes are no key at all.
    bool metaBit = false;
    // The terminal's own sequences, tried where the built-in ones know none.
    std::vector<KeySequence> sequences;
};

struct ControlSequence;

class InputDecoder {
public:
    explicit InputDecoder(DecoderOptions options = {});

    // Bytes that came at nowMs. What waited past its deadline before them
    // is decided first, as it would have been had next() been asked then.
    void feed(std::string_view bytes, uint64_t nowMs);

    // The next event, if one is complete or waiting bytes have timed out.
    bool next(InputEvent& event, uint64_t nowMs);

    // True while bytes wait for more; next() decides on them at deadline().
    bool waiting() const { return start_ < buffer_.size() || inPaste_; }
    uint64_t deadline() const;

    const DecoderOptions& options() const { return options_; }

private:
    // Decodes the item at the start of the waiting bytes (or the paste);
    // false when it must wait for more bytes.
    bool decodeNext(uint64_t nowMs);
    // Bytes taken by the item at the start of in, 0 when it may be
    // incomplete (only while !force). Appends what it decodes to ready_.
    std::size_t decodeOne(std::string_view in, bool force);
    std::size_t decodeEscape(std::string_view in, bool force, uint16_t extraModifiers);
    std::size_t decodeCsi(std::string_view in, bool force, uint16_t extraModifiers);
    std::optional<std::size_t> decodeCsiKey(std::string_view in, const ControlSequence& csi, bool force,
                                            uint16_t extraModifiers);
    std::size_t decodeOldMouse(std::string_view in, const ControlSequence& csi, bool force);
    std::optional<std::size_t> decodeTilde(const ControlSequence& csi, uint16_t extraModifiers);
    std::size_t decodeSs3(std::string_view in, bool force, uint16_t extraModifiers);
    std::size_t decodeText(std::string_view in, bool force, uint16_t extraModifiers);
    // A terminfo sequence at the start of in: its length, 0 if none, or
    // kMaybe if in is a proper prefix of one.
    std::size_t matchSequence(std::string_view in, uint16_t extraModifiers);
    std::size_t decodePaste(bool force);
    void mouse(int code, int x, int y, bool release, bool sgr);
    void emit(InputEvent e);
    void emitKey(NamedKey key, uint16_t modifiers);

    static constexpr std::size_t kMaybe = static_cast<std::size_t>(-1);

    DecoderOptions options_;
    std::string buffer_;
    std::size_t start_ = 0;  // bytes before start_ are decoded
    uint64_t lastByteMs_ = 0;
    std::deque<InputEvent> ready_;
    bool inPaste_ = false;
    std::string paste_;
    uint8_t buttons_ = 0;  // mouse buttons held, as the reports tell
};
