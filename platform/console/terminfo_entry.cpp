/*
 * Reads a terminal type's capabilities from terminfo into plain strings, flags and numbers, and
 * fills parameters into such strings. Load copies everything it needs while the terminal is set up
 * and then frees it. A missing capability becomes an empty string, and Parametrised passes an
 * empty one on as empty.
 */
#include "terminfo_entry.h"

#include <curses.h>
#include <term.h>  // last: it defines many short macro names

#include <algorithm>

namespace console {
namespace {

std::string StringCapability(const char* name) {
    const char* found = tigetstr(name);
    // tigetstr has two failure values: null for a capability the terminal lacks, -1 for a name
    // that is no string capability.
    if (found == nullptr || found == reinterpret_cast<char*>(-1)) return {};
    std::string text = found;
    // Cuts each padding mark, so "\x1b[J$<50>" becomes "\x1b[J". A "$<" that is never closed ends
    // the loop, which would otherwise find it again for ever.
    for (std::size_t at; (at = text.find("$<")) != std::string::npos;) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        text.erase(at, end - at + 1);
    }
    return text;
}

}  // namespace

std::optional<TerminfoEntry> TerminfoEntry::Load(const char* type) {
    int status = 0;
    // Given a status pointer, setupterm returns an error instead of printing a message and
    // exiting.
    if (type == nullptr || *type == '\0' || setupterm(type, -1, &status) != OK) return std::nullopt;
    TerminfoEntry entry;
    entry.cup = StringCapability("cup");
    entry.cuf = StringCapability("cuf");
    entry.cub = StringCapability("cub");
    entry.cuu = StringCapability("cuu");
    entry.cud = StringCapability("cud");
    entry.el = StringCapability("el");
    entry.clear = StringCapability("clear");
    entry.sgr0 = StringCapability("sgr0");
    entry.op = StringCapability("op");
    entry.bold = StringCapability("bold");
    entry.dim = StringCapability("dim");
    entry.rev = StringCapability("rev");
    entry.setaf = StringCapability("setaf");
    entry.setab = StringCapability("setab");
    entry.setf = StringCapability("setf");
    entry.setb = StringCapability("setb");
    entry.civis = StringCapability("civis");
    entry.cnorm = StringCapability("cnorm");
    entry.rmam = StringCapability("rmam");
    entry.smam = StringCapability("smam");
    entry.autoMargins = tigetflag("am") > 0;
    entry.eatNewlineGlitch = tigetflag("xenl") > 0;
    entry.backColorErase = tigetflag("bce") > 0;
    // tigetnum answers with a negative number when there is no value, which becomes 0 here.
    entry.colors = std::max(0, tigetnum("colors"));
    entry.pairs = std::max(0, tigetnum("pairs"));
    del_curterm(cur_term);
    return entry;
}

std::string Parametrised(const std::string& capability, int first) {
    const char* text = capability.empty() ? nullptr : tiparm(capability.c_str(), first);
    return text != nullptr ? text : "";
}

std::string Parametrised(const std::string& capability, int first, int second) {
    const char* text = capability.empty() ? nullptr : tiparm(capability.c_str(), first, second);
    return text != nullptr ? text : "";
}

}  // namespace console
