// rhyme: looks words up in the rhyming dictionary from the command line, as
// the Rhyme window does for one request after another.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data_folder.h"
#include "process_signals.h"
#include "rhyme_engine.h"

namespace {

// PrintHelp spells these numbers out in its text, so the two must change together.
constexpr int kAllFound = 0;
constexpr int kSomeNotFound = 1;
constexpr int kUsage = 2;
constexpr int kDataFailure = 3;
constexpr int kOutputFailure = 4;

const char kUsageLine[] = "Usage: rhyme [-d DIR | --data DIR] WORD...\n";

void PrintHelp() {
    std::printf("%s", kUsageLine);
    std::printf(
        "Look up each WORD in the rhyming dictionary and print the words of its\n"
        "rhyme list, one a line. The lists of several words are separated by an\n"
        "empty line; a word that is not found prints nothing in its place and\n"
        "\"WORD: rhyme word not found\" on standard error.\n"
        "\n"
        "  -d, --data DIR   read the rhyme data files from DIR\n"
        "      --help       show this help and exit\n"
        "\n"
        "Only the letters at the start of a WORD are looked up, at most 30, in any\n"
        "case; a word ending in \"s\" that is not found is tried once more without it.\n"
        "\n"
        "Without -d the data files are read from $RHYME_DATA, else from the first\n"
        "of these folders that holds them: \"data\" beside this program, the\n"
        "program's own folder, %s from the program's folder (where an\n"
        "installed copy keeps them) and %s (where the build makes them).\n"
        "\n"
        "Messages go to standard error.\n"
        "\n"
        "Exit status: 0 every word found, 1 some word not found, 2 wrong usage,\n"
        "3 a data file could not be read (after printing what was read),\n"
        "4 standard output could not be written (a full disk, the file-size limit).\n",
        RHYME_INSTALLED_DATA_DIR, RHYME_BUILD_DATA_DIR);
}

// Ends with `status` once all output has reached standard output, or with
// kOutputFailure when it could not be written.
[[nodiscard]] int Finish(int status) {
    // Both checks are needed: fflush reports a failure to write what is still buffered, ferror one
    // that happened in an earlier write, after which the last flush may well succeed.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "rhyme: cannot write the output: %s\n", std::strerror(errno));
    return kOutputFailure;
}

[[nodiscard]] int UsageError(const std::string& problem) {
    std::fprintf(stderr, "rhyme: %s\n%sTry 'rhyme --help' for more.\n", problem.c_str(), kUsageLine);
    return kUsage;
}

// Flushes first, so that the lists already read come before the message when both streams go to
// the same place. Finish can still turn status 3 into 4.
[[nodiscard]] int DataFailure(const std::string& word, const std::string& dir) {
    std::fflush(stdout);
    std::fprintf(stderr, "rhyme: %s: the rhyme data in %s could not be read\n", word.c_str(),
                 dir.empty() ? "the current folder" : dir.c_str());
    return Finish(kDataFailure);
}

}  // namespace

int main(int argc, char** argv) {
    // Output past the file-size limit is then a write error like a full disk
    // (status 4), not the end of the program in the middle of a list.
    host::TreatFileSizeLimitAsWriteError();
    std::string dir;
    // Kept apart from dir because an empty dir is a valid choice, the current folder: "--data="
    // must not start the search for a default.
    bool dirGiven = false;
    std::vector<std::string> words;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the first "--" is dropped; everything after it, a second "--" included, is a word.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--help") {
            // Acts at once, so later arguments are not checked, while a wrong option before it has
            // already ended the program.
            PrintHelp();
            return Finish(kAllFound);
        } else if (options && (arg == "-d" || arg == "--data")) {
            // Guards the argv[++i] below. Whatever follows is taken as the folder, even when it
            // starts with a dash.
            if (i + 1 == argc) return UsageError(arg + " needs a folder");
            dir = argv[++i];
            dirGiven = true;
        } else if (options && arg.rfind("--data=", 0) == 0) {
            // 7 is the length of "--data=".
            dir = arg.substr(7);
            dirGiven = true;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + arg);
        } else {
            words.push_back(arg);
        }
    }
    if (words.empty()) return UsageError("no word to look up");
    if (!dirGiven) dir = DefaultDataFolder();

    RhymeEngine engine;
    engine.SetDataDir(dir);
    if (!engine.LoadSectionTable(stderr)) {  // the engine has written its message
        std::fprintf(stderr, "rhyme: no rhyme data in %s; give its folder with -d DIR\n",
                     dir.empty() ? "the current folder" : dir.c_str());
        return kDataFailure;
    }

    // Rises to kSomeNotFound at most; a data failure leaves the loop at once and takes precedence
    // over it.
    int result = kAllFound;
    bool listPrinted = false;
    for (const std::string& typed : words) {
        LookupStatus status = kLookupOk;
        engine.FindRhymeList(typed, status);
        if (status == kLookupNotFound) {
            // Keeps the message in its place among the lists when both streams share a terminal.
            std::fflush(stdout);
            std::fprintf(stderr, "%s: rhyme word not found\n", typed.c_str());
            result = kSomeNotFound;
            continue;
        }
        if (status != kLookupOk) return DataFailure(typed, dir);
        bool first = true;
        // Fetches the list found by FindRhymeList word by word; an empty word with status
        // kLookupOk marks its end.
        for (std::string word;;) {
            engine.NextRhymeWord(word, status);
            if (status != kLookupOk) return DataFailure(typed, dir);
            if (word.empty()) break;
            // The separator is written before the first word of a later list, not after a list, so
            // words not found leave no stray empty lines: "date zzz bus" prints date's list, one
            // empty line and bus's list.
            if (first && listPrinted) std::fputc('\n', stdout);
            first = false;
            listPrinted = true;
            std::fwrite(word.data(), 1, word.size(), stdout);
            std::fputc('\n', stdout);
        }
    }
    return Finish(result);
}
