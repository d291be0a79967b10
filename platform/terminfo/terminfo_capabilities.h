// What the full-screen back end and the installer's console use of a
// terminal's terminfo entry, as terminals of today take it: without the
// padding ("$<5>") that terminals of old needed after a sequence at their
// baud rate, which tputs would send as filler bytes.
#pragma once

#include <optional>
#include <string>

// The capabilities; empty where the terminal lacks one.
struct TerminalCapabilities {
    std::string cup, hpa, vpa, cuf, cub, cuu, cud, cuf1, cub1, cuu1, cr;  // cursor motion
    std::string sgr0, bold, dim, rev, setaf, setab, op;                   // attributes and colours (ANSI order)
    std::string setf, setb;                                               // colours in the PC order
    std::string ech, el, clear;                                           // erasing in the pen's colours
    std::string csr, indn, ind, rin, ri;                                  // the scroll region and scrolling it
    std::string il, il1, dl, dl1;                                         // inserting and deleting lines
    std::string smglr, smglp, smgrp, mgc;                                 // left and right margins
    std::string rmam, smam;                                               // auto margins off and on
    std::string civis, cnorm;                                             // the cursor hidden and shown
    bool autoMargins = false;       // am: writing the last column moves the cursor on
    bool eatNewlineGlitch = false;  // xenl: ... only with the next character
    bool backColorErase = false;    // bce: erasing takes the pen's background
    int colors = 0;
    int pairs = 0;
};

// A string capability of the terminal that curses (newterm, setupterm) has
// set up, without padding; empty where the terminal lacks it.
std::string TerminfoString(const char* name);

// The capabilities of a terminal type; nullopt when terminfo does not know
// the type.
[[nodiscard]] std::optional<TerminalCapabilities> CapabilitiesOfType(const char* type);

// A capability with its parameters filled in; empty where the terminal
// lacks it.
std::string TerminfoParam(const std::string& capability, int first);
std::string TerminfoParam(const std::string& capability, int first, int second);
