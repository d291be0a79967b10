/*
 * Builds the input decoder's table of key sequences by asking the terminal's entry for each key
 * name it might define. Fixed tables give the plain keys and the stems of the modified ones, and
 * loops make the numbered names from them. Names the entry lacks come back empty and are dropped
 * on the way into the table, so the lists can name far more keys than one terminal has.
 */
#include "terminfo_keys.h"

#include <string>

#include "terminfo_capabilities.h"

namespace {

struct Capability {
    const char* name;
    NamedKey key;
    uint16_t modifiers;
};

// Several names may lead to one key: khome and ka1 both give Home, and each adds its own sequence
// where the terminal has it.
constexpr Capability kCapabilities[] = {
    {"kcuu1", NamedKey::Up, 0},       {"kcud1", NamedKey::Down, 0},   {"kcub1", NamedKey::Left, 0},
    {"kcuf1", NamedKey::Right, 0},    {"khome", NamedKey::Home, 0},   {"kend", NamedKey::End, 0},
    {"kich1", NamedKey::Ins, 0},      {"kdch1", NamedKey::Del, 0},    {"kpp", NamedKey::PgUp, 0},
    {"knp", NamedKey::PgDn, 0},       {"ka1", NamedKey::Home, 0},     {"ka3", NamedKey::PgUp, 0},
    {"kc1", NamedKey::End, 0},        {"kc3", NamedKey::PgDn, 0},     {"kent", NamedKey::Enter, 0},
    {"kcbt", NamedKey::Tab, kbShift}, {"kri", NamedKey::Up, kbShift}, {"kind", NamedKey::Down, kbShift},
};

// Modified cursor keys: the name alone is Shift; a digit suffix is xterm's
// modifier parameter (kLFT5 is Ctrl-Left).
constexpr std::pair<const char*, NamedKey> kModifiedKeys[] = {
    {"kUP", NamedKey::Up},    {"kDN", NamedKey::Down},  {"kLFT", NamedKey::Left}, {"kRIT", NamedKey::Right},
    {"kHOM", NamedKey::Home}, {"kEND", NamedKey::End},  {"kIC", NamedKey::Ins},   {"kDC", NamedKey::Del},
    {"kPRV", NamedKey::PgUp}, {"kNXT", NamedKey::PgDn},
};

// The size test also drops a capability the terminal lacks, whose value is empty. A longer value
// that does not begin with ESC is left out too.
void Add(std::vector<KeySequence>& out, const std::string& name, NamedKey key, uint16_t modifiers) {
    const std::string value = TerminfoString(name.c_str());
    if (value.size() < 2 || value[0] != '\x1b') return;  // single bytes are decoded as themselves
    out.push_back({value, key, modifiers});
}

}  // namespace

DecoderOptions TerminfoDecoderOptions() {
    DecoderOptions options;
    for (const Capability& c : kCapabilities) Add(options.sequences, c.name, c.key, c.modifiers);
    for (const auto& [name, key] : kModifiedKeys) {
        Add(options.sequences, name, key, kbShift);
        // The suffix is passed on as the modifier parameter itself, so kLFT5 is looked up with m =
        // 5.
        for (int m = 2; m <= 7; ++m) Add(options.sequences, name + std::to_string(m), key, ModifiersFromXterm(m));
    }
    // kf13.. are F1..F12 again with Shift, then Ctrl, Ctrl+Shift, Alt, Alt+Shift.
    static constexpr uint16_t kGroups[] = {
        0, kbShift, kbCtrlShift, kbCtrlShift | kbShift, kbAltShift, kbAltShift | kbShift};
    // Twelve keys make a group: n = 13 gives key index 0 in group 1, and n = 63 gives index 2 in
    // group 5, the last entry of kGroups. A higher limit than 72 would read past its end.
    for (int n = 1; n <= 63; ++n)
        Add(options.sequences, "kf" + std::to_string(n), FunctionKey((n - 1) % 12), kGroups[(n - 1) / 12]);

    // An entry without kbs gives an empty string, which leaves this false.
    options.backspaceIsCtrlH = TerminfoString("kbs") == "\b";
    return options;
}
