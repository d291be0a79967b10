// Whether a program can draw on the terminal TERM names, asked the same way
// by every back end, so that each refuses a terminal for the same reasons in
// the same words.
#pragma once

#include <optional>
#include <string>

#include "terminfo_capabilities.h"

// The capabilities of terminal type `type` (TERM) when a program can draw
// on it; otherwise nullopt, with `refusal` saying why: TERM is not set,
// terminfo knows no such type, or the terminal cannot place its cursor.
[[nodiscard]] std::optional<TerminalCapabilities> DrawableTerminal(const char* type, std::string& refusal);
