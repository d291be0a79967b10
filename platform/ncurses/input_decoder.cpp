/*
 * Turns the raw bytes of a terminal into key, mouse and paste events. Bytes fed in collect in a
 * buffer, and asking for the next event decodes from its front until an event is queued or more
 * bytes are needed. Decoders return how many bytes they used, and 0 when a sequence may still be
 * unfinished. Once the deadline has passed they are forced to decide with what is there, so the
 * caller has to ask again at that time. A paste start switches decoding to plain collecting until
 * the end marker or a quiet spell.
 */
#include "input_decoder.h"

#include <algorithm>

#include "text.h"

namespace {

constexpr char kEsc = 0x1B;
constexpr std::string_view kPasteEnd = "\x1b[201~";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The keys of "CSI n ~" (xterm, tmux, the Linux console, rxvt), by n.
bool TildeKey(int n, NamedKey& key) {
    switch (n) {
        case 1:
        case 7: key = NamedKey::Home; return true;
        case 2: key = NamedKey::Ins; return true;
        case 3: key = NamedKey::Del; return true;
        case 4:
        case 8: key = NamedKey::End; return true;
        case 5: key = NamedKey::PgUp; return true;
        case 6: key = NamedKey::PgDn; return true;
        // The numbers skip 16 and 22, so the amount taken off grows: 15 - 11 = 4 is F5, 17 - 12 =
        // 5 is F6 and 23 - 13 = 10 is F11.
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: key = FunctionKey(n - 11); return true;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: key = FunctionKey(n - 12); return true;
        case 23:
        case 24: key = FunctionKey(n - 13); return true;
        default: return false;
    }
}

// Cursor keys and F1..F4 by the final byte of "CSI 1;m X" and "SS3 X".
bool LetterKey(char final, NamedKey& key) {
    switch (final) {
        case 'A': key = NamedKey::Up; return true;
        case 'B': key = NamedKey::Down; return true;
        case 'C': key = NamedKey::Right; return true;
        case 'D': key = NamedKey::Left; return true;
        case 'H': key = NamedKey::Home; return true;
        case 'F': key = NamedKey::End; return true;
        case 'P':
        case 'Q':
        case 'R':
        case 'S': key = FunctionKey(final - 'P'); return true;
        default: return false;
    }
}

// rxvt's modified cursor keys: "CSI a" is Shift-Up, "SS3 a" Ctrl-Up.
bool RxvtArrow(char final, NamedKey& key) {
    switch (final) {
        case 'a': key = NamedKey::Up; return true;
        case 'b': key = NamedKey::Down; return true;
        case 'c': key = NamedKey::Right; return true;
        case 'd': key = NamedKey::Left; return true;
        default: return false;
    }
}

// CR LF and a lone CR each become one LF: "a\r\nb\rc" gives "a\nb\nc".
std::string NormaliseLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

InputDecoder::InputDecoder(DecoderOptions options) : options_(std::move(options)) {}

void InputDecoder::feed(std::string_view bytes, uint64_t nowMs) {
    if (bytes.empty()) return;
    // Bytes whose time has run out are decided before new ones join them. With a delay of 25, an
    // Esc at 0 and a "[" at 100 are two keys, not the start of a sequence. This must come before
    // lastByteMs_ changes, because the deadline is reckoned from it.
    while (waiting() && nowMs >= deadline() && decodeNext(nowMs)) {}
    buffer_.append(bytes);
    lastByteMs_ = nowMs;
}

uint64_t InputDecoder::deadline() const {
    // Every feed that brings bytes starts the time anew, so the delay measures silence and not the
    // age of a sequence.
    return lastByteMs_ + (inPaste_ ? options_.pasteQuietMs : options_.escDelayMs);
}

bool InputDecoder::next(InputEvent& event, uint64_t nowMs) {
    for (;;) {
        if (!ready_.empty()) {
            event = std::move(ready_.front());
            ready_.pop_front();
            return true;
        }
        if (!waiting()) {
            buffer_.clear();
            start_ = 0;
            return false;
        }
        // No progress means that only more bytes or the deadline can help.
        if (!decodeNext(nowMs)) return false;
    }
}

bool InputDecoder::decodeNext(uint64_t nowMs) {
    const bool force = nowMs >= deadline();
    const std::size_t readyBefore = ready_.size();
    const bool pasteBefore = inPaste_;
    const std::size_t used = inPaste_ ? decodePaste(force) : decodeOne(std::string_view(buffer_).substr(start_), force);
    start_ += used;
    // The front is cut off only when more than half of the buffer is used up, so each cut moves
    // fewer bytes than it drops.
    if (start_ > 4096 && start_ * 2 > buffer_.size()) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    // Used bytes alone do not show progress: a paste ended by the deadline may use none and still
    // queue its event.
    return used > 0 || ready_.size() != readyBefore || inPaste_ != pasteBefore;
}

void InputDecoder::emit(InputEvent e) { ready_.push_back(std::move(e)); }

void InputDecoder::emitKey(NamedKey key, uint16_t modifiers) { emit(NamedKeyEvent(key, modifiers)); }

// The first byte is read unchecked, so in must not be empty.
std::size_t InputDecoder::decodeOne(std::string_view in, bool force) {
    return in[0] == kEsc ? decodeEscape(in, force, 0) : decodeText(in, force, 0);
}

std::size_t InputDecoder::decodeText(std::string_view in, bool force, uint16_t mods) {
    const auto lead = static_cast<unsigned char>(in[0]);
    if (lead < 0x80) {
        if (lead == 0x08 && options_.backspaceIsCtrlH)
            emitKey(NamedKey::Back, mods);
        else
            emit(CharKeyEvent(lead, mods));
        return 1;
    }
    const Utf8Char c = DecodeUtf8(in);
    // The rest of a split character may come with the next read; after the deadline its lead byte
    // is handled alone below.
    if (c.status == Utf8Status::Incomplete && !force) return 0;
    if (c.status == Utf8Status::Char) {
        emit(CharKeyEvent(c.ch, mods));
        return c.len;
    }
    // With metaBit the eighth bit stands for Alt, so 0xE1 becomes Alt with 0x61, "a". Valid UTF-8
    // has been tried first.
    if (options_.metaBit)
        emit(CharKeyEvent(lead & 0x7F, mods | kbAltShift));
    else
        emit(CharKeyEvent(U'\uFFFD', mods));  // as a paste has it
    return 1;
}

std::size_t InputDecoder::decodeEscape(std::string_view in, bool force, uint16_t mods) {
    if (in.size() == 1) {
        // A lone Esc may be the key or the start of a sequence, and only time can tell.
        if (!force) return 0;
        emitKey(NamedKey::Esc, mods);
        return 1;
    }
    const char c = in[1];
    if (c == '[') return decodeCsi(in, force, mods);
    if (c == 'O') return decodeSs3(in, force, mods);
    if (c == kEsc) {
        // Esc before a sequence is Alt with that key (rxvt, some others);
        // otherwise the first Esc is a key of its own.
        if (in.size() == 2 && !force) return 0;
        if (in.size() > 2 && (in[2] == '[' || in[2] == 'O')) {
            // The inner call sees the input without the first Esc: for ESC ESC [ A it uses 3 bytes
            // and this returns 4, as Alt-Up. A 0 is passed on unchanged, or the first Esc would be
            // used up too early.
            const std::size_t used = decodeEscape(in.substr(1), force, mods | kbAltShift);
            return used == 0 ? 0 : used + 1;
        }
        emitKey(NamedKey::Esc, mods);
        return 1;
    }
    // The terminal's own sequences go before the reading as Alt with a character. kMaybe is a mark
    // and no length, so after the deadline it counts as no match.
    const std::size_t seq = matchSequence(in, mods);
    if (seq == kMaybe && !force) return 0;
    if (seq != kMaybe && seq > 0) return seq;
    const std::size_t used = decodeText(in.substr(1), force, mods | kbAltShift);
    return used == 0 ? 0 : used + 1;
}

std::size_t InputDecoder::decodeCsi(std::string_view in, bool force, uint16_t mods) {
    // ESC [ [ A .. ESC [ [ E: F1..F5 on the Linux console.
    if (in.size() >= 3 && in[2] == '[') {
        if (in.size() == 3) {
            if (!force) return 0;
            // Only Esc and the first "[" are used; the second "[" is then decoded as typed text.
            emit(CharKeyEvent('[', mods | kbAltShift));
            return 2;
        }
        if (in[3] >= 'A' && in[3] <= 'E') {
            emitKey(FunctionKey(in[3] - 'A'), mods);
            return 4;
        }
        const std::size_t seq = matchSequence(in, mods);
        return (seq != kMaybe && seq > 0) ? seq : 4;
    }

    // ESC [ <marker> params <intermediates> final
    std::size_t pos = 2;
    char marker = 0;
    if (pos < in.size() && (in[pos] == '<' || in[pos] == '=' || in[pos] == '>' || in[pos] == '?')) marker = in[pos++];
    std::vector<int> params;
    // -1 marks a parameter left out: ";5" gives -1 and 5, and param() then puts the fallback in
    // place of the first.
    int current = -1;
    bool inSubParameter = false, intermediate = false, hasParams = false;
    char final = 0;
    for (; pos < in.size(); ++pos) {
        const char ch = in[pos];
        if (IsDigit(ch)) {
            hasParams = true;
            // The cap is applied at each digit, so the largest step is 16777216 * 10 + 9, which
            // fits an int.
            if (!inSubParameter) current = std::min((current < 0 ? 0 : current) * 10 + (ch - '0'), 1 << 24);
        } else if (ch == ';') {
            hasParams = true;
            params.push_back(current);
            current = -1;
            inSubParameter = false;
        } else if (ch == ':') {
            inSubParameter = true;  // only the first of colon-separated values counts
        } else if (ch == '$' && marker == 0) {
            // Stopping here lets "CSI 5$" end as a key; with a marker the "$" counts as an
            // intermediate.
            final = ch;  // rxvt's Shift keys end in '$', elsewhere an intermediate
            break;
        } else if (ch >= 0x20 && ch <= 0x2F) {
            intermediate = true;
        } else if (ch >= 0x40 && ch <= 0x7E) {
            final = ch;
            break;
        } else {
            // A byte that cannot stand in a sequence: Esc [ was Alt-[ after
            // all, or what came so far is dropped.
            if (pos > 2) return pos;
            // The odd byte is not used in either case and is decoded next, so ESC [ 1 ESC [ A
            // drops three bytes and still gives Up.
            emit(CharKeyEvent('[', mods | kbAltShift));
            return 2;
        }
    }
    if (final == 0) {
        if (!force) return 0;
        emit(CharKeyEvent('[', mods | kbAltShift));
        return 2;
    }
    const std::size_t len = pos + 1;
    if (len > 64) return len;  // no key is that long
    // The last parameter has no ";" after it to store it. "1;5" becomes 1 and 5, while a bare "CSI
    // A" leaves the list empty.
    if (hasParams) params.push_back(current);
    auto param = [&](std::size_t i, int fallback) {
        return i < params.size() && params[i] >= 0 ? params[i] : fallback;
    };
    // xterm sends 1 plus the modifier bits as the second parameter, so a missing one falls back to
    // 1, no modifier.
    const uint16_t keyMods = mods | ModifiersFromXterm(param(1, 1));

    if (marker == '<' && (final == 'M' || final == 'm') && !intermediate) {
        mouse(param(0, 0), param(1, 1), param(2, 1), final == 'm', true);
        return len;
    }
    if (marker != 0 || intermediate) return len;  // replies to queries, nothing typed

    NamedKey key;
    switch (final) {
        case 'M':
            if (!hasParams) {
                // X10 mouse: three bytes, each value + 32.
                if (in.size() < len + 3) {
                    // The three bytes lie beyond the final byte and may come later. After the
                    // deadline the incomplete report is dropped, so that its bytes are not taken
                    // for typing.
                    if (!force) return 0;
                    return std::min(in.size(), len + 3);
                }
                // A byte of 33 means column 1. The casts keep bytes above 127 from turning
                // negative.
                mouse(static_cast<unsigned char>(in[len]) - 32, static_cast<unsigned char>(in[len + 1]) - 32,
                      static_cast<unsigned char>(in[len + 2]) - 32, false, false);
                return len + 3;
            }
            // Only the button code carries the added 32 here; the coordinates come as they are.
            mouse(param(0, 32) - 32, param(1, 1), param(2, 1), false, false);  // rxvt 1015
            return len;
        case '~': {
            const int n = param(0, 0);
            if (n == 200) {
                // From the next step on decodeNext sends everything to decodePaste, so pasted
                // escape sequences are not taken for keys.
                inPaste_ = true;
                paste_.clear();
                return len;
            }
            // "CSI 27;5;97~" is character 97, "a", with modifier parameter 5, Ctrl.
            if (n == 27 && params.size() >= 3) {  // xterm modifyOtherKeys
                const auto code = static_cast<char32_t>(param(2, 0));
                if (IsUnicodeScalar(code)) emit(CharKeyEvent(code, keyMods));
                return len;
            }
            if (TildeKey(n, key)) {
                emitKey(key, keyMods);
                return len;
            }
            break;
        }
        case '^':
        case '$':
        case '@':  // rxvt: Ctrl, Shift, Ctrl+Shift
            if (TildeKey(param(0, 0), key)) {
                // The modifier lies in the final byte, not in a parameter: "CSI 5^" is Ctrl-PgUp.
                const uint16_t m = final == '^' ? kbCtrlShift : final == '$' ? kbShift : kbCtrlShift | kbShift;
                emitKey(key, mods | m);
                return len;
            }
            break;
        case 'Z': emitKey(NamedKey::Tab, keyMods | kbShift); return len;
        case 'u': {  // "CSI code ; modifiers u"
            const auto code = static_cast<char32_t>(param(0, 0));
            // Codes outside this range give no event, but their bytes are still used.
            if (code > 0 && code < 0xE000 && IsUnicodeScalar(code)) emit(CharKeyEvent(code, keyMods));
            return len;
        }
        case 'I':
        case 'O':  // focus reports
        case 'E':  // the keypad's middle key
            return len;
        default:
            if (LetterKey(final, key)) {
                emitKey(key, keyMods);
                return len;
            }
            if (RxvtArrow(final, key)) {
                emitKey(key, mods | kbShift);
                return len;
            }
            break;
    }
    // What the fixed tables do not know is looked up among the configured sequences. Failing that
    // it is dropped whole, so that its tail does not show up as text.
    const std::size_t seq = matchSequence(in, mods);
    return (seq != kMaybe && seq > 0) ? seq : len;
}

std::size_t InputDecoder::decodeSs3(std::string_view in, bool force, uint16_t mods) {
    // ESC O <modifier digits> final; the digits are an old xterm form.
    std::size_t pos = 2;
    int modParam = 0;
    while (pos < in.size() && (IsDigit(in[pos]) || in[pos] == ';')) {
        // A ";" starts the number again, so only the last one counts: "1;5" gives 5. The cap keeps
        // a long run of digits from overflowing.
        modParam = in[pos] == ';' ? 0 : std::min(modParam * 10 + (in[pos] - '0'), 255);
        ++pos;
    }
    if (pos >= in.size()) {
        if (!force) return 0;
        emit(CharKeyEvent('O', mods | kbAltShift));
        return 2;
    }
    const char final = in[pos];
    const std::size_t len = pos + 1;
    const uint16_t keyMods = mods | ModifiersFromXterm(modParam);
    NamedKey key;
    if (LetterKey(final, key)) {
        emitKey(key, keyMods);
        return len;
    }
    if (RxvtArrow(final, key)) {
        emitKey(key, keyMods | kbCtrlShift);
        return len;
    }
    if (final == 'M') {
        emitKey(NamedKey::Enter, keyMods);
        return len;
    }
    // The keypad in application mode.
    static constexpr std::string_view kKeypad = "*+,-./0123456789";
    // The 16 letters from "j" to "y" match the 16 characters in order: "m" is 3 places on and
    // gives "-", "p" is 6 on and gives "0".
    if (final >= 'j' && final <= 'y') {
        emit(CharKeyEvent(static_cast<char32_t>(kKeypad[static_cast<std::size_t>(final - 'j')]), keyMods));
        return len;
    }
    if (final == 'X') {
        emit(CharKeyEvent('=', keyMods));
        return len;
    }
    const std::size_t seq = matchSequence(in, mods);
    return (seq != kMaybe && seq > 0) ? seq : len;
}

std::size_t InputDecoder::matchSequence(std::string_view in, uint16_t mods) {
    const KeySequence* best = nullptr;
    bool maybe = false;
    for (const KeySequence& s : options_.sequences) {
        // An empty sequence would match any input and use no bytes.
        if (s.bytes.empty()) continue;
        if (in.starts_with(s.bytes)) {
            // The longest match wins whatever the order of the list, so a sequence that begins
            // another cannot hide it once both have arrived.
            if (!best || s.bytes.size() > best->bytes.size()) best = &s;
        } else if (std::string_view(s.bytes).starts_with(in)) {
            maybe = true;
        }
    }
    // A full match is taken at once, even if a longer sequence could still follow.
    if (best) {
        emitKey(best->key, best->modifiers | mods);
        return best->bytes.size();
    }
    return maybe ? kMaybe : 0;
}

std::size_t InputDecoder::decodePaste(bool force) {
    const std::size_t end = buffer_.find(kPasteEnd, start_);
    std::size_t take;
    if (end != std::string::npos) {
        take = end - start_;
    } else if (force) {
        take = buffer_.size() - start_;
    } else {
        // Keep back a tail that may be the start of the end marker.
        take = buffer_.size() - start_;
        // At most 5 bytes are held back, one less than the marker, and the longest fit is tried
        // first. If the buffer ends in ESC [ 2, those three bytes wait; taken as text, they would
        // keep the marker from being found when its rest arrives.
        for (std::size_t keep = std::min(kPasteEnd.size() - 1, take); keep > 0; --keep) {
            if (kPasteEnd.starts_with(std::string_view(buffer_).substr(buffer_.size() - keep))) {
                take -= keep;
                break;
            }
        }
    }
    paste_.append(buffer_, start_, take);
    if (end == std::string::npos && !force) return take;

    InputEvent e;
    e.type = InputType::Paste;
    // Cleaning waits for the whole text, because a CR LF pair or a UTF-8 character may be split
    // between two reads.
    e.text = ValidUtf8(NormaliseLineEnds(paste_));
    paste_.clear();
    inPaste_ = false;
    emit(std::move(e));
    // The end marker counts as used but is not part of the text.
    return take + (end != std::string::npos ? kPasteEnd.size() : 0);
}

void InputDecoder::mouse(int code, int x, int y, bool release, bool sgr) {
    if (code < 0 || (code & 128)) return;  // buttons 8 and up
    InputEvent e;
    e.type = InputType::Mouse;
    // Reports count from 1 and events from 0; a reported 0 stays at 0.
    e.x = std::max(0, x - 1);
    e.y = std::max(0, y - 1);
    if (code & 4) e.modifiers |= kbShift;
    if (code & 8) e.modifiers |= kbAltShift;
    if (code & 16) e.modifiers |= kbCtrlShift;
    const int low = code & 3;
    static constexpr uint8_t kButton[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    const uint8_t button = kButton[low];

    if (code & 64) {
        // 64 is wheel up and 65 wheel down. These leave buttons_ alone, so a button held while
        // scrolling is still reported.
        if ((code & 32) || low > 1 || release) return;  // horizontal wheel, or no wheel at all
        e.action = low == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
    } else if (code & 32) {
        e.action = MouseAction::Move;
        // Code 35, 32 + 3, is motion with no button held, which also clears a button whose release
        // was never seen.
        if (low == 3)
            buttons_ = 0;
        else
            buttons_ |= button;
    } else if (sgr ? release : low == 3) {
        e.action = MouseAction::Up;
        // Older reports do not tell which button went up.
        buttons_ = sgr ? static_cast<uint8_t>(buttons_ & ~button) : 0;
    } else {
        e.action = MouseAction::Down;
        buttons_ |= button;
    }
    e.buttons = buttons_;
    emit(std::move(e));
}
