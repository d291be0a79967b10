/*
 * Turns the arguments into a RhymeOptions in one pass from left to right, without looking at files
 * or data. TakeOption recognises the options that carry a value in their several spellings, and
 * ParseCount checks the number. Rules that join several options, such as --scan without --near,
 * wait until the pass is over, so the order of the arguments does not matter to them. The first
 * fault ends the reading with its text in problem, and options may then be partly filled.
 */
#include "rhyme_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

struct ValueOption {
    std::string_view shortName, longName;
};

constexpr ValueOption kData{"-d", "--data"};
constexpr ValueOption kCount{"-n", "--count"};

// Whether argv[i] is the option, as "-x V", "-xV", "--long V" or "--long=V";
// name is then the name it was given by, value the value, none when the
// option came last without one. i moves past a value in the next argument.
bool TakeOption(const ValueOption& option, int argc, char** argv, int& i, std::string_view& name,
                std::optional<std::string>& value) {
    const std::string_view arg = argv[i];
    if (arg == option.shortName || arg == option.longName) {
        name = arg;
        // The next argument is taken as the value whatever it looks like: "-n -1" takes "-1",
        // which ParseCount then refuses.
        if (i + 1 < argc) value = argv[++i];
        return true;
    }
    // This cannot catch "--data=X", whose second character is another dash.
    if (arg.starts_with(option.shortName)) {
        name = option.shortName;
        value = std::string(arg.substr(option.shortName.size()));
        return true;
    }
    if (arg.starts_with(option.longName) && arg.size() > option.longName.size() && arg[option.longName.size()] == '=') {
        name = option.longName;
        value = std::string(arg.substr(option.longName.size() + 1));
        return true;
    }
    return false;
}

// A whole number of 1 or more; one too large for size_t means every word.
bool ParseCount(std::string_view text, std::size_t& count) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "2x", "+2" and "-1" leave stop
    // short of end. A number too large still runs to end and is told by error alone.
    if (text.empty() || stop != end) return false;
    if (error == std::errc::result_out_of_range)
        value = std::numeric_limits<std::size_t>::max();
    else if (error != std::errc())
        return false;
    count = value;
    return value > 0;
}

}  // namespace

bool ParseRhymeOptions(int argc, char** argv, RhymeOptions& options, std::string& problem) {
    bool optionsEnded = false, countGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string_view name;
        std::optional<std::string> value;
        // A lone "-" counts as a word, so --scan can take it as standard input.
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            options.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "--version") {
            options.action = arg == "--help" ? RhymeOptions::Action::Help : RhymeOptions::Action::Version;
            return true;
        } else if (arg == "--near") {
            options.near = true;
        } else if (arg == "--scan") {
            options.scan = true;
        } else if (TakeOption(kData, argc, argv, i, name, value)) {
            if (!value) {
                problem = std::string(name) + " needs a folder";
                return false;
            }
            options.dir = *value;
            options.dirGiven = true;
        } else if (TakeOption(kCount, argc, argv, i, name, value)) {
            // The count goes straight into options, so with "-n 1 -n 3" the last one holds.
            if (!value || !ParseCount(*value, options.count)) {
                problem = std::string(name) + " needs a number of words, 1 or more";
                if (value) problem += ", not '" + *value + "'";
                return false;
            }
            countGiven = true;
        } else {
            problem = "unknown option " + arg;
            return false;
        }
    }
    if (!options.scan) return true;
    if (options.near || countGiven) {
        problem = std::string("--scan prints the meter of a text, not lists: it takes no ") +
                  (options.near ? "--near" : "-n or --count");
        return false;
    }
    if (options.words.size() > 1) {
        problem = "--scan reads one FILE, not " + std::to_string(options.words.size());
        return false;
    }
    return true;
}
