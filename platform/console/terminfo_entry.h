#pragma once

#include <optional>
#include <string>

namespace console {

// What the console uses of a terminal type's terminfo entry, without the
// padding ("$<5>") that terminals of old needed at their baud rate; an empty
// string where the terminal lacks the capability.
struct TerminfoEntry {
    std::string cup, cuf, cub, cuu, cud;  // cursor motion
    std::string el, clear;                // erasing to the end of the line, the screen
    std::string sgr0, op;                 // plain attributes, the terminal's own colours
    std::string bold, dim, rev;           // video attributes
    std::string setaf, setab;             // colours numbered in the ANSI order
    std::string setf, setb;               // colours numbered in the PC order
    std::string civis, cnorm;             // the cursor hidden, shown
    std::string rmam, smam;               // auto margins off, on
    bool autoMargins = false;             // am: writing the last column moves the cursor on
    bool eatNewlineGlitch = false;        // xenl: ... only with the next character
    bool backColorErase = false;          // bce: erasing takes the current background
    int colors = 0;
    int pairs = 0;

    // The entry of `type`; nullopt when terminfo does not know the type.
    [[nodiscard]] static std::optional<TerminfoEntry> Load(const char* type);
};

// A capability with its parameters filled in; empty where the terminal lacks it.
std::string Parametrised(const std::string& capability, int first);
std::string Parametrised(const std::string& capability, int first, int second);

}  // namespace console
