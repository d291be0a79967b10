#include "input_decoder.h"

#include <algorithm>
#include <optional>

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
    while (waiting() && nowMs >= deadline() && decodeNext(nowMs)) {}
    buffer_.append(bytes);
    lastByteMs_ = nowMs;
}

uint64_t InputDecoder::deadline() const {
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
        if (!decodeNext(nowMs)) return false;
    }
}

bool InputDecoder::decodeNext(uint64_t nowMs) {
    const bool force = nowMs >= deadline();
    const std::size_t readyBefore = ready_.size();
    const bool pasteBefore = inPaste_;
    const std::size_t used = inPaste_ ? decodePaste(force) : decodeOne(std::string_view(buffer_).substr(start_), force);
    start_ += used;
    if (start_ > 4096 && start_ * 2 > buffer_.size()) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    return used > 0 || ready_.size() != readyBefore || inPaste_ != pasteBefore;
}

void InputDecoder::emit(InputEvent e) { ready_.push_back(std::move(e)); }

void InputDecoder::emitKey(NamedKey key, uint16_t modifiers) { emit(NamedKeyEvent(key, modifiers)); }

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
    if (c.status == Utf8Status::Incomplete && !force) return 0;
    if (c.status == Utf8Status::Char) {
        emit(CharKeyEvent(c.ch, mods));
        return c.len;
    }
    if (options_.metaBit)
        emit(CharKeyEvent(lead & 0x7F, mods | kbAltShift));
    else
        emit(CharKeyEvent(U'\uFFFD', mods));  // as a paste has it
    return 1;
}

std::size_t InputDecoder::decodeEscape(std::string_view in, bool force, uint16_t mods) {
    if (in.size() == 1) {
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
            const std::size_t used = decodeEscape(in.substr(1), force, mods | kbAltShift);
            return used == 0 ? 0 : used + 1;
        }
        emitKey(NamedKey::Esc, mods);
        return 1;
    }
    const std::size_t seq = matchSequence(in, mods);
    if (seq == kMaybe && !force) return 0;
    if (seq != kMaybe && seq > 0) return seq;
    const std::size_t used = decodeText(in.substr(1), force, mods | kbAltShift);
    return used == 0 ? 0 : used + 1;
}

// A control sequence after "ESC [": what it says, and what the decoder takes
// of the bytes for it.
struct ControlSequence {
    enum class End : uint8_t {
        Final,   // a final byte ends it
        Short,   // the bytes ran out before one
        Broken,  // at a byte that cannot stand in a sequence
    };
    End end = End::Short;
    std::size_t length = 0;  // through the final byte; for Broken, up to the byte
    char marker = 0;         // '<', '=', '>' or '?' before the parameters; '[' the Linux console's form
    char final = 0;
    bool intermediate = false;
    bool hasParams = false;
    std::vector<int> params;  // -1 for one left out

    int param(std::size_t i, int fallback) const { return i < params.size() && params[i] >= 0 ? params[i] : fallback; }
};

namespace {

// ESC [ <marker> params <intermediates> final. Of colon-separated values
// only the first counts. rxvt's Shift keys end in '$', elsewhere an
// intermediate byte. The Linux console's F1..F5, ESC [ [ A .. ESC [ [ E,
// carry one byte after a second '['.
ControlSequence ReadControlSequence(std::string_view in) {
    ControlSequence csi;
    std::size_t pos = 2;
    if (pos < in.size() && in[pos] == '[') {
        csi.marker = '[';
        if (in.size() < 4) return csi;
        csi.end = ControlSequence::End::Final;
        csi.final = in[3];
        csi.length = 4;
        return csi;
    }
    if (pos < in.size() && (in[pos] == '<' || in[pos] == '=' || in[pos] == '>' || in[pos] == '?'))
        csi.marker = in[pos++];
    int current = -1;
    bool inSubParameter = false;
    for (; pos < in.size(); ++pos) {
        const char ch = in[pos];
        if (IsDigit(ch)) {
            csi.hasParams = true;
            if (!inSubParameter) current = std::min((current < 0 ? 0 : current) * 10 + (ch - '0'), 1 << 24);
        } else if (ch == ';') {
            csi.hasParams = true;
            csi.params.push_back(current);
            current = -1;
            inSubParameter = false;
        } else if (ch == ':') {
            inSubParameter = true;
        } else if ((ch == '$' && csi.marker == 0) || (ch >= 0x40 && ch <= 0x7E)) {
            csi.end = ControlSequence::End::Final;
            csi.final = ch;
            csi.length = pos + 1;
            if (csi.hasParams) csi.params.push_back(current);
            return csi;
        } else if (ch >= 0x20 && ch <= 0x2F) {
            csi.intermediate = true;
        } else {
            csi.end = ControlSequence::End::Broken;
            csi.length = pos;
            return csi;
        }
    }
    return csi;
}

}  // namespace

std::size_t InputDecoder::decodeCsi(std::string_view in, bool force, uint16_t mods) {
    const ControlSequence csi = ReadControlSequence(in);
    if (csi.end == ControlSequence::End::Short && !force) return 0;
    if (csi.end != ControlSequence::End::Final) {
        // No sequence after all: what came of one is dropped, or Esc [ was
        // Alt-[.
        if (csi.end == ControlSequence::End::Broken && csi.length > 2) return csi.length;
        emit(CharKeyEvent('[', mods | kbAltShift));
        return 2;
    }
    if (csi.length > 64) return csi.length;  // no key is that long
    if (const std::optional<std::size_t> used = decodeCsiKey(in, csi, force, mods)) return *used;
    const std::size_t seq = matchSequence(in, mods);
    return (seq != kMaybe && seq > 0) ? seq : csi.length;
}

// The sequences the decoder knows itself: their length (0 while a mouse
// report may still be coming), nothing for one it does not know.
std::optional<std::size_t> InputDecoder::decodeCsiKey(std::string_view in, const ControlSequence& csi, bool force,
                                                      uint16_t mods) {
    const std::size_t len = csi.length;
    if (csi.marker == '[') {
        if (csi.final < 'A' || csi.final > 'E') return std::nullopt;
        emitKey(FunctionKey(csi.final - 'A'), mods);
        return len;
    }
    if (csi.marker == '<' && (csi.final == 'M' || csi.final == 'm') && !csi.intermediate) {
        mouse(csi.param(0, 0), csi.param(1, 1), csi.param(2, 1), csi.final == 'm', true);
        return len;
    }
    if (csi.marker != 0 || csi.intermediate) return len;  // replies to queries, nothing typed

    const uint16_t keyMods = mods | ModifiersFromXterm(csi.param(1, 1));
    NamedKey key;
    switch (csi.final) {
        case 'M': return decodeOldMouse(in, csi, force);
        case '~': return decodeTilde(csi, mods);
        case '^':
        case '$':
        case '@':  // rxvt: Ctrl, Shift, Ctrl+Shift
            if (!TildeKey(csi.param(0, 0), key)) return std::nullopt;
            emitKey(key, mods | (csi.final == '^' ? kbCtrlShift : csi.final == '$' ? kbShift : kbCtrlShift | kbShift));
            return len;
        case 'Z': emitKey(NamedKey::Tab, keyMods | kbShift); return len;
        case 'u': {  // "CSI code ; modifiers u"
            const auto code = static_cast<char32_t>(csi.param(0, 0));
            if (code > 0 && code < 0xE000 && IsUnicodeScalar(code)) emit(CharKeyEvent(code, keyMods));
            return len;
        }
        case 'I':
        case 'O':  // focus reports
        case 'E':  // the keypad's middle key
            return len;
        default:
            if (LetterKey(csi.final, key)) {
                emitKey(key, keyMods);
            } else if (RxvtArrow(csi.final, key)) {
                emitKey(key, mods | kbShift);
            } else {
                return std::nullopt;
            }
            return len;
    }
}

// "CSI M" and three bytes, each value + 32 (X10); "CSI code ; x ; y M"
// (rxvt's 1015).
std::size_t InputDecoder::decodeOldMouse(std::string_view in, const ControlSequence& csi, bool force) {
    const std::size_t len = csi.length;
    if (csi.hasParams) {
        mouse(csi.param(0, 32) - 32, csi.param(1, 1), csi.param(2, 1), false, false);
        return len;
    }
    if (in.size() < len + 3) return force ? std::min(in.size(), len + 3) : 0;
    const auto value = [&](std::size_t i) { return static_cast<unsigned char>(in[len + i]) - 32; };
    mouse(value(0), value(1), value(2), false, false);
    return len + 3;
}

// "CSI n ~" and "CSI n ; modifiers ~": a key, the start of a paste, or a
// character with modifiers (xterm's modifyOtherKeys).
std::optional<std::size_t> InputDecoder::decodeTilde(const ControlSequence& csi, uint16_t mods) {
    const int n = csi.param(0, 0);
    const uint16_t keyMods = mods | ModifiersFromXterm(csi.param(1, 1));
    NamedKey key;
    if (n == 200) {
        inPaste_ = true;
        paste_.clear();
    } else if (n == 27 && csi.params.size() >= 3) {
        const auto code = static_cast<char32_t>(csi.param(2, 0));
        if (IsUnicodeScalar(code)) emit(CharKeyEvent(code, keyMods));
    } else if (TildeKey(n, key)) {
        emitKey(key, keyMods);
    } else {
        return std::nullopt;
    }
    return csi.length;
}

std::size_t InputDecoder::decodeSs3(std::string_view in, bool force, uint16_t mods) {
    // ESC O <modifier digits> final; the digits are an old xterm form.
    std::size_t pos = 2;
    int modParam = 0;
    while (pos < in.size() && (IsDigit(in[pos]) || in[pos] == ';')) {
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
        if (s.bytes.empty()) continue;
        if (in.starts_with(s.bytes)) {
            if (!best || s.bytes.size() > best->bytes.size()) best = &s;
        } else if (std::string_view(s.bytes).starts_with(in)) {
            maybe = true;
        }
    }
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
    e.text = ValidUtf8(NormaliseLineEnds(paste_));
    paste_.clear();
    inPaste_ = false;
    emit(std::move(e));
    return take + (end != std::string::npos ? kPasteEnd.size() : 0);
}

void InputDecoder::mouse(int code, int x, int y, bool release, bool sgr) {
    if (code < 0 || (code & 128)) return;  // buttons 8 and up
    InputEvent e;
    e.type = InputType::Mouse;
    e.x = std::max(0, x - 1);
    e.y = std::max(0, y - 1);
    if (code & 4) e.modifiers |= kbShift;
    if (code & 8) e.modifiers |= kbAltShift;
    if (code & 16) e.modifiers |= kbCtrlShift;
    const int low = code & 3;
    static constexpr uint8_t kButton[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    const uint8_t button = kButton[low];

    if (code & 64) {
        if ((code & 32) || low > 1 || release) return;  // horizontal wheel, or no wheel at all
        e.action = low == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
    } else if (code & 32) {
        e.action = MouseAction::Move;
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
