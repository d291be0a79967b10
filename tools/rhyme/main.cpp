// rhyme: looks words up in the rhyming dictionary from the command line, as
// the Rhyme window does for one request after another: their rhyme lists,
// or with --near their near rhymes; with --scan it writes the meter of a
// text, as the Meter window shows it.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "data_folder.h"
#include "list_printer.h"
#include "meter_rows.h"
#include "near_lookup.h"
#include "process_signals.h"
#include "rhyme_engine.h"
#include "rhyme_options.h"
#include "typed_words.h"

namespace {

// PrintHelp promises these exit statuses and the tests compare them, so a number changed here must
// change in both. Finish may put kOutputFailure in place of the status it is given.
constexpr int kAllFound = 0;
constexpr int kSomeNotFound = 1;
constexpr int kUsage = 2;
constexpr int kDataFailure = 3;
constexpr int kOutputFailure = 4;

const char kUsageLine[] =
    "Usage: rhyme [--near] [-n N | --count N] [-d DIR | --data DIR] [WORD...]\n"
    "       rhyme --scan [-d DIR | --data DIR] [FILE]\n";

// The text is a printf format that takes three values in the order %zu, %s, %s: the near-rhyme
// limit, then the two folders. A percent sign added to it must be doubled.
void PrintHelp() {
    std::printf("%s", kUsageLine);
    std::printf(
        "Look up each WORD in the rhyming dictionary and print the words of its\n"
        "rhyme list, one a line. The lists of several words are separated by an\n"
        "empty line; a word that is not found prints nothing in its place and\n"
        "\"WORD: rhyme word not found\" on standard error. With no WORD the words\n"
        "are read from standard input, one a line (blank lines are passed over),\n"
        "and each answer is written as soon as it is found.\n"
        "\n"
        "      --near       print the near rhymes of each WORD instead, best first,\n"
        "                   at most %zu: words whose ends sound nearly alike. A word\n"
        "                   the dictionary holds only inside the list of another\n"
        "                   brings that list first, then an empty line. A word\n"
        "                   with none prints \"WORD: no near rhymes\" on standard\n"
        "                   error.\n"
        "      --scan       print the meter of the text of FILE (standard input\n"
        "                   without FILE or with \"-\"), a row for each of its lines:\n"
        "                   its syllables (\"?\" after them when some word's were\n"
        "                   guessed), its letter in the rhyme scheme (\"~\" after it\n"
        "                   when the end word only comes near that of the line\n"
        "                   whose letter it takes), its stresses (/ stressed,\n"
        "                   x unstressed, \\ secondary), then the line. A blank line\n"
        "                   stays blank. The meter comes from Sounds.dat alone.\n"
        "  -n, --count N    print at most the first N words of each list (with\n"
        "                   --near: of that list and of the near rhymes each)\n"
        "  -d, --data DIR   read the rhyme data files from DIR\n"
        "      --help       show this help and exit\n"
        "      --version    show the version and exit\n"
        "\n"
        "Only the letters at the start of a WORD are looked up, at most 30, in any\n"
        "case; a word ending in \"s\" that is not found is tried once more without it.\n"
        "With --near a word the dictionary lacks is said as words spelled like it\n"
        "are; one that cannot be said so is not found. Near rhymes come from the\n"
        "pronunciation file Sounds.dat beside the five rhyme data files.\n"
        "\n"
        "Without -d the data files are read from $RHYME_DATA, else from the first\n"
        "of these folders that holds them: \"data\" beside this program, the\n"
        "program's own folder, %s from the program's folder (where an\n"
        "installed copy keeps them) and %s (where the build makes them).\n"
        "\n"
        "Messages go to standard error.\n"
        "\n"
        "Exit status: 0 every word found (with --scan: the text scanned), 1 some\n"
        "word not found (or with no near rhymes), 2 wrong usage or standard input\n"
        "or FILE could not be read, 3 a data file could not be read (after\n"
        "printing what was read; with --near or --scan also Sounds.dat missing or\n"
        "refused), 4 standard output could not be written (a full disk, the\n"
        "file-size limit).\n",
        sounds::kNearRhymeLimit, RHYME_INSTALLED_DATA_DIR, RHYME_BUILD_DATA_DIR);
}

// Ends with `status` once all output has reached standard output, or with
// kOutputFailure when it could not be written.
[[nodiscard]] int Finish(int status) {
    // fflush alone could succeed although an earlier write failed and lost its bytes, so the
    // stream's error mark is asked too.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "rhyme: cannot write the output: %s\n", std::strerror(errno));
    return kOutputFailure;
}

// Returns its status without Finish, since wrong usage is found before anything goes to standard
// output.
[[nodiscard]] int UsageError(const std::string& problem) {
    std::fprintf(stderr, "rhyme: %s\n%sTry 'rhyme --help' for more.\n", problem.c_str(), kUsageLine);
    return kUsage;
}

// The result may point into dir, so it holds only while dir lives unchanged.
const char* FolderName(const std::string& dir) { return dir.empty() ? "the current folder" : dir.c_str(); }

[[nodiscard]] int DataFailure(const std::string& word, const std::string& dir) {
    // Flushing first keeps the order when both streams go to the same place: lists already found
    // stand before the message. With "date bus", a failure at "bus" leaves the list of "date"
    // printed and ends with 3, or with 4 if that list could not be written.
    std::fflush(stdout);
    std::fprintf(stderr, "rhyme: %s: the rhyme data in %s could not be read\n", word.c_str(), FolderName(dir));
    return Finish(kDataFailure);
}

// what: what the file was to give.
[[nodiscard]] int SoundsFailure(const char* what, const std::string& problem, const std::string& dir) {
    std::fflush(stdout);
    std::fprintf(stderr,
                 "rhyme: the pronunciation file in %s cannot give %s: %s; only --near and --scan need it, "
                 "the five rhyme data files are not the problem\n",
                 FolderName(dir), what, problem.c_str());
    return Finish(kDataFailure);
}

constexpr char kNearRhymes[] = "near rhymes";

// The meter of the text of fileName ("-": standard input). Only the
// pronunciations are needed, not the five rhyme data files.
[[nodiscard]] int ScanText(const std::string& fileName, std::string dir) {
    // The engine serves only to turn the folder into the DataDir() that Load is given.
    // LoadSectionTable is not called, so a folder holding Sounds.dat alone is enough.
    RhymeEngine engine;
    engine.SetDataDir(dir);
    sounds::SoundsFile sounds;
    // Read before the text, so that one typed at the terminal is not
    // typed in vain.
    if (sounds.Load(engine.DataDir()) != sounds::SoundsStatus::Ok)
        return SoundsFailure("the meter", sounds.Problem(), dir);
    const bool fromInput = fileName == "-";
    std::FILE* in = fromInput ? stdin : std::fopen(fileName.c_str(), "rb");
    std::string text;
    // A failed fopen leaves its reason in errno; something that opens but cannot be read, such as
    // a folder, gives the reason through ReadWholeText. It is kept in error before fclose, which
    // may change errno.
    const int error = in ? ReadWholeText(in, text) : errno;
    if (in && !fromInput) std::fclose(in);
    if (error) {
        std::fprintf(stderr, "rhyme: cannot read %s: %s\n", fromInput ? "standard input" : fileName.c_str(),
                     std::strerror(error));
        return kUsage;
    }
    WriteMeterRows(sounds, text, stdout);
    return Finish(kAllFound);
}

// What became of one typed word. main goes on to the next word after the first three and ends the
// run after DataFailure and NoSounds.
enum class Answer { Printed, NotFound, NoNearRhymes, DataFailure, NoSounds };

// FindRhymeList picks the list, then NextRhymeWord gives one word per call until it gives an empty
// one. A failure midway leaves the words read so far printed.
Answer PrintRhymeList(RhymeEngine& engine, const std::string& typed, ListPrinter& printer) {
    LookupStatus status = kLookupOk;
    engine.FindRhymeList(typed, status);
    if (status == kLookupNotFound) return Answer::NotFound;
    if (status != kLookupOk) return Answer::DataFailure;
    printer.StartList();
    for (std::string word;;) {
        engine.NextRhymeWord(word, status);
        if (status != kLookupOk) return Answer::DataFailure;
        // With -n 2 Print returns false at the second word, so a third is not read.
        if (word.empty() || !printer.Print(word)) return Answer::Printed;
    }
}

Answer PrintNearRhymes(sounds::NearLookup& near, const std::string& typed, std::size_t count, ListPrinter& printer) {
    // Without -n, count is the largest size_t, so min gives kNearRhymeLimit; with -n 3 it gives 3.
    const sounds::NearAnswer answer = near.Look(typed, std::min(count, sounds::kNearRhymeLimit));
    switch (answer.status) {
        case sounds::NearStatus::Found: break;
        case sounds::NearStatus::NotPronounced: return Answer::NotFound;
        case sounds::NearStatus::NoSounds: return Answer::NoSounds;
        case sounds::NearStatus::DataFailure: return Answer::DataFailure;
    }
    // A word that brings a list but has no near rhymes counts as answered; only two empty lists
    // lead to the message.
    if (answer.ownList.empty() && answer.nearRhymes.empty()) return Answer::NoNearRhymes;
    // StartList before each list makes the limit and the empty line apply to each by itself:
    // "gate" with -n 1 prints "date", an empty line, then "fade". An empty ownList adds no empty
    // line.
    for (const auto* list : {&answer.ownList, &answer.nearRhymes}) {
        printer.StartList();
        for (const std::string& word : *list)
            if (!printer.Print(word)) break;
    }
    return Answer::Printed;
}

}  // namespace

// Parses the options, settles the folder, loads what the request needs, then answers word by word.
// A data failure ends the run at once, while a word not found only turns the status to 1.
int main(int argc, char** argv) {
    // Output past the file-size limit is then a write error like a full disk
    // (status 4), not the end of the program in the middle of a list.
    host::TreatFileSizeLimitAsWriteError();
    RhymeOptions options;
    if (std::string problem; !ParseRhymeOptions(argc, argv, options, problem)) return UsageError(problem);
    if (options.action == RhymeOptions::Action::Help) {
        PrintHelp();
        return Finish(kAllFound);
    }
    if (options.action == RhymeOptions::Action::Version) {
        std::printf("rhyme (Zurerur) %s\n", ZURERUR_VERSION);
        return Finish(kAllFound);
    }
    // dirGiven is asked instead of dir.empty(), since an empty folder given with -d means the
    // current folder and must not bring in the default.
    std::string dir = options.dirGiven ? options.dir : DefaultDataFolder();
    // Scanning branches off before LoadSectionTable, whose data it can do without. The parser lets
    // at most one word through with --scan, so front() is the one file.
    if (options.scan) return ScanText(options.words.empty() ? "-" : options.words.front(), dir);

    RhymeEngine engine;
    engine.SetDataDir(dir);
    if (!engine.LoadSectionTable(stderr)) {  // the engine has written its message
        std::fprintf(stderr, "rhyme: no rhyme data in %s; give its folder with -d DIR\n", FolderName(dir));
        return kDataFailure;
    }
    std::optional<sounds::NearLookup> near;
    if (options.near) {
        near.emplace(engine);
        // Read before the first word, so that one typed at the terminal
        // does not wait to learn that no word can be answered.
        if (!near->Load()) return SoundsFailure(kNearRhymes, near->SoundsProblem(), dir);
    }

    // Words from standard input may come one by one from someone waiting
    // for each answer; a pipe would otherwise hold them back.
    const bool answerAsTheyCome = options.words.empty();
    TypedWords words = answerAsTheyCome ? TypedWords(stdin) : TypedWords(std::move(options.words));
    ListPrinter printer(stdout, options.count);
    int result = kAllFound;
    // Next ends the loop both at the end of the words and on a read error; ReadError tells the two
    // apart afterwards.
    for (std::string typed; words.Next(typed);) {
        const Answer answer =
            near ? PrintNearRhymes(*near, typed, options.count, printer) : PrintRhymeList(engine, typed, printer);
        switch (answer) {
            case Answer::Printed: break;
            case Answer::NotFound:
            case Answer::NoNearRhymes:
                std::fflush(stdout);
                std::fprintf(stderr, "%s: %s\n", typed.c_str(),
                             answer == Answer::NotFound ? "rhyme word not found" : "no near rhymes");
                // Stays at 1 even when later words are found. A data failure (3), unreadable input
                // (2) or failed output (4) still takes its place.
                result = kSomeNotFound;
                break;
            case Answer::DataFailure: return DataFailure(typed, dir);
            case Answer::NoSounds: return SoundsFailure(kNearRhymes, near->SoundsProblem(), dir);
        }
        // Stops as soon as output fails, so further words are not looked up in vain; the stream's
        // error mark then makes Finish return 4. Answers to words from standard input are flushed
        // one by one, those to words from the command line mostly by the final Finish.
        if (std::ferror(stdout) || (answerAsTheyCome && std::fflush(stdout) != 0)) return Finish(result);
    }
    if (words.ReadError()) {
        std::fflush(stdout);
        std::fprintf(stderr, "rhyme: cannot read the words from standard input: %s\n",
                     std::strerror(words.ReadError()));
        // Unreadable input outweighs a word not found: 2 replaces the 1 that result may hold, and
        // Finish still turns it into 4 when the earlier answers could not be written.
        return Finish(kUsage);
    }
    return Finish(result);
}
