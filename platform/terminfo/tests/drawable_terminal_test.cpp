/*
 * Asks for terminals by type name and checks that each is either accepted with its entry or
 * refused with the exact message the user would read.
 */
#include "drawable_terminal.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawableTerminal, RefusesATerminalItCannotDrawOnAndSaysWhy) {
    struct Case {
        const char* type;
        const char* refusal;  // null: drawable
    };
    const Case cases[] = {
        {nullptr, "TERM is not set: the terminal's type is unknown"},
        {"", "TERM is not set: the terminal's type is unknown"},
        {"no-such-terminal", "unknown terminal type \"no-such-terminal\""},
        {"dumb", "the terminal \"dumb\" cannot place its cursor"},
        {"vt100", nullptr},
        {"xterm-256color", nullptr},
    };
    for (const Case& c : cases) {
        // Starts empty for each case, and must still be empty after a terminal is accepted.
        std::string refusal;
        const std::optional<TerminalCapabilities> entry = DrawableTerminal(c.type, refusal);
        SCOPED_TRACE(c.type ? c.type : "(not set)");
        EXPECT_EQ(entry.has_value(), c.refusal == nullptr);
        EXPECT_EQ(refusal, c.refusal ? c.refusal : "");
        // Guards the access below, since a failed EXPECT lets the case go on without an entry.
        if (entry) {
            EXPECT_FALSE(entry->cup.empty());
        }
    }
}

}  // namespace
