/*
 * Runs three checks in order and stops at the first failure, so refusal holds one reason.
 */
#include "drawable_terminal.h"

std::optional<TerminalCapabilities> DrawableTerminal(const char* type, std::string& refusal) {
    if (type == nullptr || *type == '\0') {
        refusal = "TERM is not set: the terminal's type is unknown";
        return std::nullopt;
    }
    std::optional<TerminalCapabilities> entry = CapabilitiesOfType(type);
    if (!entry) {
        refusal = std::string("unknown terminal type \"") + type + "\"";
        return std::nullopt;
    }
    if (entry->cup.empty()) {
        refusal = std::string("the terminal \"") + type + "\" cannot place its cursor";
        return std::nullopt;
    }
    // On success refusal keeps whatever the caller had in it; test the result instead.
    return entry;
}
