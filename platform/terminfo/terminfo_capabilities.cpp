/*
 * Reads terminfo entries through the curses library and hands them on as plain strings and
 * numbers. Each capability string is looked up by its short name, copied out of the library's
 * memory and stripped of padding. CapabilitiesOfType sets up a terminal type, gathers its entry
 * and frees it again, while TerminfoParam later fills parameters into the strings gathered.
 */
#include "terminfo_capabilities.h"

#include <algorithm>

#include <term.h>  // last: it defines many short macro names

std::string TerminfoString(const char* name) {
    const char* found = tigetstr(name);
    // tigetstr returns null for a capability the terminal lacks and (char*)-1 for a name that is
    // no string capability; neither may be read as a string.
    if (found == nullptr || found == reinterpret_cast<char*>(-1)) return {};
    std::string s = found;
    // Each round cuts one "$<...>" out and searches again from the start: "a$<5>b" has at = 1 and
    // end = 4, so four characters go and "ab" is left. A "$<" that nothing closes stays in the
    // string and must end the loop, which would otherwise find it again for ever.
    for (std::size_t at; (at = s.find("$<")) != std::string::npos;) {
        const std::size_t end = s.find('>', at);
        if (end == std::string::npos) break;
        s.erase(at, end - at + 1);
    }
    return s;
}

namespace {

// What the calls of the terminfo library return when they succeed (curses'
// OK).
constexpr int kSucceeded = 0;

// The capabilities of the terminal set up last (setupterm).
TerminalCapabilities TerminfoCapabilities() {
    TerminalCapabilities c;
    c.cup = TerminfoString("cup");
    c.hpa = TerminfoString("hpa");
    c.vpa = TerminfoString("vpa");
    c.cuf = TerminfoString("cuf");
    c.cub = TerminfoString("cub");
    c.cuu = TerminfoString("cuu");
    c.cud = TerminfoString("cud");
    c.cuf1 = TerminfoString("cuf1");
    c.cub1 = TerminfoString("cub1");
    c.cuu1 = TerminfoString("cuu1");
    c.cr = TerminfoString("cr");
    c.sgr0 = TerminfoString("sgr0");
    c.bold = TerminfoString("bold");
    c.dim = TerminfoString("dim");
    c.rev = TerminfoString("rev");
    c.setaf = TerminfoString("setaf");
    c.setab = TerminfoString("setab");
    c.op = TerminfoString("op");
    c.setf = TerminfoString("setf");
    c.setb = TerminfoString("setb");
    c.ech = TerminfoString("ech");
    c.el = TerminfoString("el");
    c.clear = TerminfoString("clear");
    c.csr = TerminfoString("csr");
    c.indn = TerminfoString("indn");
    c.ind = TerminfoString("ind");
    c.rin = TerminfoString("rin");
    c.ri = TerminfoString("ri");
    c.il = TerminfoString("il");
    c.il1 = TerminfoString("il1");
    c.dl = TerminfoString("dl");
    c.dl1 = TerminfoString("dl1");
    c.smglr = TerminfoString("smglr");
    c.smglp = TerminfoString("smglp");
    c.smgrp = TerminfoString("smgrp");
    c.mgc = TerminfoString("mgc");
    c.rmam = TerminfoString("rmam");
    c.smam = TerminfoString("smam");
    c.civis = TerminfoString("civis");
    c.cnorm = TerminfoString("cnorm");
    c.autoMargins = tigetflag("am") > 0;
    c.eatNewlineGlitch = tigetflag("xenl") > 0;
    c.backColorErase = tigetflag("bce") > 0;
    // tigetnum answers with a negative number where the count is absent, so that a terminal
    // without colours has 0 here.
    c.colors = std::max(0, tigetnum("colors"));
    c.pairs = std::max(0, tigetnum("pairs"));
    return c;
}

}  // namespace

std::optional<TerminalCapabilities> CapabilitiesOfType(const char* type) {
    int status = 0;
    // Given a place for its status, setupterm returns an error for an unknown type; with a null
    // pointer there it would print a message and end the program.
    if (type == nullptr || *type == '\0' || setupterm(type, -1, &status) != kSucceeded) return std::nullopt;
    TerminalCapabilities capabilities = TerminfoCapabilities();
    // The strings are copies by now, so the entry can be freed without leaving them dangling.
    del_curterm(cur_term);
    return capabilities;
}

std::string TerminfoParam(const std::string& capability, int first) {
    // tiparm returns a buffer of the library's that a later call may overwrite, hence the copy
    // into the returned string.
    const char* s = capability.empty() ? nullptr : tiparm(capability.c_str(), first);
    return s != nullptr ? s : "";
}

std::string TerminfoParam(const std::string& capability, int first, int second) {
    const char* s = capability.empty() ? nullptr : tiparm(capability.c_str(), first, second);
    return s != nullptr ? s : "";
}
