/*
 * Checks that key sequences taken from the terminfo database decode to the expected keys for three
 * terminal types. Each type's options go to a new decoder, and decoded and expected events are
 * both turned into text by DescribeEvent, so a mismatch shows as readable strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_description.h"
#include "terminfo_keys.h"

#include <term.h>  // last: it defines many short macro names

namespace {

// The decoder options for a terminal type from the terminfo database.
DecoderOptions OptionsFor(const char* type) {
    int status = 0;
    // Passing &status makes setupterm return an error for an unknown type instead of ending the
    // process.
    if (setupterm(type, -1, &status) != 0) return {};
    // Reads the entry setupterm has just made current, so it must run before del_curterm frees it.
    DecoderOptions options = TerminfoDecoderOptions();
    del_curterm(cur_term);
    return options;
}

std::string Decoded(const DecoderOptions& options, const std::string& bytes) {
    InputDecoder decoder(options);
    decoder.feed(bytes, 0);
    InputEvent e;
    std::string out;
    // Asks again at 1000 with nothing more fed, so that events the decoder releases after a delay
    // are collected too.
    for (uint64_t now : {0u, 1000u})
        while (decoder.next(e, now)) out += DescribeEvent(e) + ";";
    return out;
}

std::string Key(KeyCode code, uint16_t mods = 0) {
    InputEvent e;
    e.keyCode = code;
    e.modifiers = mods;
    return DescribeEvent(e) + ";";
}

}  // namespace

TEST(TerminfoKeys, TheTerminalsOwnSequencesAreDecoded) {
    const DecoderOptions linux = OptionsFor("linux");
    ASSERT_FALSE(linux.sequences.empty()) << "no terminfo entry for linux";
    EXPECT_FALSE(linux.backspaceIsCtrlH);
    // The Linux console sends Shift-F1 as F13, and Shift-Tab as Esc Tab.
    EXPECT_EQ(Decoded(linux, "\x1b[25~"), Key(kbShiftF1, kbShift));
    EXPECT_EQ(Decoded(linux, "\x1b[34~"), Key(kbShiftF8, kbShift));
    EXPECT_EQ(Decoded(linux, "\x1b\t"), Key(kbShiftTab, kbShift));
    EXPECT_EQ(Decoded(linux, "\x1b[[B"), Key(kbF2));

    const DecoderOptions tmux = OptionsFor("tmux-256color");
    ASSERT_FALSE(tmux.sequences.empty());
    EXPECT_EQ(Decoded(tmux, "\x1b[1;5D"), Key(kbCtrlLeft, kbCtrlShift));
    EXPECT_EQ(Decoded(tmux, "\x1b\t"), Key(kbTab, kbAltShift)) << "Alt-Tab where Esc Tab names no key";

    const DecoderOptions vt100 = OptionsFor("vt100");
    EXPECT_TRUE(vt100.backspaceIsCtrlH);
    EXPECT_EQ(Decoded(vt100, "\x08"), Key(kbBack));
}
