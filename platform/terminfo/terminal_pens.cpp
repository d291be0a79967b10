// How TerminalOutput changes the terminal's attributes and colours.
#include <optional>
#include <string_view>

#include "terminal_output.h"

namespace {

// The parameters of "ESC [ params m" at bytes[at], or nullopt for none.
std::optional<std::string_view> SgrAt(std::string_view bytes, std::size_t at) {
    if (bytes.substr(at, 2) != "\x1b[") return std::nullopt;
    std::size_t end = at + 2;
    while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
    if (end == bytes.size() || bytes[end] != 'm') return std::nullopt;
    return bytes.substr(at + 2, end - at - 2);
}

// A change of attributes and colours made of several SGR sequences as one,
// with the same effect in fewer bytes ("ESC [ m ESC [ 3 4 m" is
// "ESC [ 0 ; 3 4 m"). A character set selected back, as some sgr0 do
// besides, goes first; anything else leaves the change as it is.
std::string MergedSgr(const std::string& change) {
    std::string others, params;
    int sequences = 0;
    for (std::size_t at = 0; at < change.size();) {
        if (const std::optional<std::string_view> p = SgrAt(change, at)) {
            if (sequences++ > 0) params += ';';
            params += p->empty() ? "0" : *p;
            at += p->size() + 3;
        } else if (change[at] == '\x1b' && at + 2 < change.size() && change[at + 1] == '(') {
            others.append(change, at, 3);
            at += 3;
        } else if (change[at] == '\x0f') {
            others += change[at++];
        } else {
            return change;
        }
    }
    return sequences < 2 ? change : others + "\x1b[" + params + "m";
}

}  // namespace

const TerminalOutput::Pen& TerminalOutput::penOf(const Cell& cell, CellColours colours) const {
    static constexpr Pen kOwn{};
    return colours == CellColours::TerminalsOwnPen ? kOwn : styles_[cell.attr];
}

// setf and setb number the colours in the PC order, which swaps red and
// blue of the ANSI order back.
const std::string& TerminalOutput::colourSequence(bool foreground, int colour) const {
    if (foreground) return caps_.setaf.empty() ? param(Param::Setf, AnsiColor(colour)) : param(Param::Setaf, colour);
    return caps_.setab.empty() ? param(Param::Setb, AnsiColor(colour)) : param(Param::Setab, colour);
}

// The change from pen `now` (nullptr: not known) to `want`, each made once.
const std::string& TerminalOutput::penChange(const Pen* now, const Pen& want) const {
    const auto bits = [](const Pen& pen) {
        return static_cast<uint64_t>(pen.fg + 1) | static_cast<uint64_t>(pen.bg + 1) << 9 |
               static_cast<uint64_t>(pen.bold) << 18 | static_cast<uint64_t>(pen.dim) << 19 |
               static_cast<uint64_t>(pen.reverse) << 20 | uint64_t{1} << 21;
    };
    const uint64_t key = (now ? bits(*now) : 0) << 22 | bits(want);
    if (const auto known = penChanges_.find(key); known != penChanges_.end()) return known->second;
    std::string& change = penChanges_[key];
    if (now && *now == want) return change;
    // Only the reset takes an attribute away, or a colour back to the
    // terminal's own.
    const bool resetFirst = !now || (now->bold && !want.bold) || (now->dim && !want.dim) ||
                            (now->reverse && !want.reverse) || (now->fg >= 0 && want.fg < 0) ||
                            (now->bg >= 0 && want.bg < 0);
    const Pen from = resetFirst ? Pen{} : *now;
    if (resetFirst) change += caps_.sgr0;
    if (want.bold && !from.bold) change += caps_.bold;
    if (want.dim && !from.dim) change += caps_.dim;
    if (want.reverse && !from.reverse) change += caps_.rev;
    if (want.fg != from.fg) change += colourSequence(true, want.fg);
    if (want.bg != from.bg) change += colourSequence(false, want.bg);
    change = MergedSgr(change);
    return change;
}

void TerminalOutput::usePen(const Pen& want) {
    out_ += penChange(penKnown_ ? &pen_ : nullptr, want);
    pen_ = want;
    penKnown_ = true;
}
