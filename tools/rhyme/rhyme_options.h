// The command line of the rhyme command.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

struct RhymeOptions {
    enum class Action { LookUp, Help, Version };
    Action action = Action::LookUp;
    bool near = false;                                            // --near: the near rhymes, not the rhyme list
    bool scan = false;                                            // --scan: the meter of a text, not rhymes
    std::size_t count = std::numeric_limits<std::size_t>::max();  // at most this many words of each list
    bool dirGiven = false;
    std::string dir;
    std::vector<std::string> words;  // none: they come from standard input; with --scan the one file
};

// Reads the arguments after the program's name. False on wrong usage, with
// what is wrong in problem. --help and --version end the reading where they
// stand.
[[nodiscard]] bool ParseRhymeOptions(int argc, char** argv, RhymeOptions& options, std::string& problem);
