// The rhyme command as a user runs it: output, messages and exit status on
// data written for the test, and on the rhyme data the build made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "file_bytes.h"
#include "rhyme_data_writer.h"
#include "scratch_dir.h"
#include "sounds_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using K = rhymedata::ListEntry::Kind;

// "gate" stands in the list of "date" but not in the index, as a word may
// that the index had no room for.
rhymedata::RhymeData TestData() {
    // List 0 has one ending, "ate", and three words that give only what stands before it: "d"
    // becomes "date". "eight" ends otherwise and is stored whole. The numbers in the index are
    // places in lists, so "fate" and "eight" both lead to the list that begins with "date".
    rhymedata::RhymeData data;
    data.lists = {{{K::Ending, "ate"},
                   {K::WordWithEnding, "d"},
                   {K::WordWithEnding, "f"},
                   {K::WordWithEnding, "g"},
                   {K::Word, "eight"}},
                  {{K::Word, "bus"}, {K::Word, "plus"}}};
    data.index = {{"date", 0}, {"fate", 0}, {"eight", 0}, {"bus", 1}, {"plus", 1}};
    return data;
}

// The pronunciations beside the lists: "fade" and "made" come near "date",
// "buzz" near "bus", nothing near "orange".
std::vector<rhymedata::SoundsWord> TestSounds() {
    // The last value of a row is the number of the word's list in TestData, or -1 for a word in no
    // list. "gate" has 0 here although the index lacks it, so the tests can ask --near for its
    // list.
    std::vector<rhymedata::SoundsWord> words;
    const std::vector<std::tuple<const char*, const char*, int>> said = {
        {"date", "D EY1 T", 0},  {"eight", "EY1 T", 0},           {"fate", "F EY1 T", 0},  {"gate", "G EY1 T", 0},
        {"bus", "B AH1 S", 1},   {"plus", "P L AH1 S", 1},        {"fade", "F EY1 D", -1}, {"made", "M EY1 D", -1},
        {"buzz", "B AH1 Z", -1}, {"orange", "AO1 R AH0 N JH", -1}};
    for (const auto& [spelling, phones, list] : said) {
        sounds::Sounds sounds;
        EXPECT_TRUE(sounds::ParseSounds(phones, sounds)) << phones;
        words.push_back({spelling, sounds, 0, 10, static_cast<uint32_t>(words.size()), list});
    }
    return words;
}

// Returns void so that ASSERT_TRUE may leave it. SetUp calls it, so a failure here keeps the test
// body from running on half-written data.
void WriteTestData(const fs::path& dir) {
    std::string error;
    ASSERT_TRUE(rhymedata::WriteRhymeData(TestData(), dir, error)) << error;
    ASSERT_TRUE(rhymedata::WriteSoundsFile(TestSounds(), dir, error)) << error;
}

// A status of -1 is no exit status: the program was not started, or a signal ended it. out stays
// empty when standard output went to a file the test named.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// A test names just the fields it changes, in the order they are declared. The char pointers do
// not own their text, which has to last until RunRhyme returns; Dir().c_str() written in the call
// does, since temporaries live to the end of the full expression.
struct RunSettings {
    const char* rhymeData = nullptr;  // RHYME_DATA; null: not in the environment
    std::string program = RHYME_COMMAND;
    const char* stdoutTo = nullptr;      // a file for standard output; null: captured
    rlim_t fileSizeLimit = 0;            // bytes the program's files may hold; 0: no limit of the test's
    std::optional<std::string> input{};  // standard input; none: stdinFrom
    const char* stdinFrom = "/dev/null";
};

// Starts the program with the arguments, its standard files as the actions
// set them; -1 when it could not be started.
pid_t SpawnRhyme(const std::vector<std::string>& args, const RunSettings& settings,
                 const posix_spawn_file_actions_t& actions) {
    std::vector<std::string> env;
    // The RHYME_DATA of whoever runs the tests is dropped, so the program sees the variable only
    // when a test sets it.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("RHYME_DATA=", 0) != 0) env.push_back(*e);
    if (settings.rhymeData) env.push_back(std::string("RHYME_DATA=") + settings.rhymeData);
    std::vector<char*> envp, argv{const_cast<char*>(settings.program.c_str())};
    // The pointers are taken once env is filled; a later push_back could move the strings and
    // leave them dangling.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopies = args;
    for (auto& a : argCopies) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The child starts with the signals' default actions, as from a shell.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // A signal that is ignored stays ignored in a spawned program. PipedRhyme ignores SIGPIPE in
    // the test, and without this the child would start that way too.
    sigaddset(&defaults, SIGXFSZ);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // A child takes its file-size limit from its parent, and posix_spawn has no setting for it, so
    // the test lowers its own limit around the spawn. Only the soft limit changes, which a process
    // may raise again up to the hard one.
    rlimit savedLimit{};
    getrlimit(RLIMIT_FSIZE, &savedLimit);
    if (settings.fileSizeLimit) {
        rlimit limit = savedLimit;
        limit.rlim_cur = settings.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, settings.program.c_str(), &actions, &attributes, argv.data(), envp.data());
    setrlimit(RLIMIT_FSIZE, &savedLimit);
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? pid : -1;
}

// The check of pid comes first because waitpid(-1) would wait for whichever child ends next. An
// end by a signal also gives -1, so a crash cannot pass for an exit status.
int WaitForExit(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program with the arguments to its end.
Outcome RunRhyme(const std::vector<std::string>& args, const RunSettings& settings = {}) {
    // Output goes to files rather than pipes, so the program cannot block on a full pipe while the
    // test waits for its end. The files are read before capture goes out of scope.
    ScratchDir capture;
    const std::string out = settings.stdoutTo ? settings.stdoutTo : (capture.path() / "out").string();
    const std::string err = (capture.path() / "err").string();
    std::string in = settings.stdinFrom;
    if (settings.input) {
        in = (capture.path() / "in").string();
        // The unnamed stream is closed at the end of the statement, so the input is written out
        // before the program starts.
        std::ofstream(in, std::ios::binary) << *settings.input;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    Outcome run;
    run.status = WaitForExit(SpawnRhyme(args, settings, actions));
    posix_spawn_file_actions_destroy(&actions);
    if (!settings.stdoutTo) run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    return run;
}

// The program reading a pipe that the test writes line by line, as a
// writer's script or an editor would, with its output on another pipe.
class PipedRhyme {
public:
    // Makes two pipes, gives the program one end of each as its standard input and output, and
    // keeps the other two. If a pipe cannot be made, pid_ and the descriptors stay -1 and the next
    // Send fails.
    explicit PipedRhyme(const std::vector<std::string>& args) {
        // A program that ended early fails the test through Send, not by
        // ending the test with SIGPIPE.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &savedPipeAction_);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // The child must not keep in[1]: holding the writing end of its own input, it would not
        // see that input end when the test closes its copy.
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        pid_ = SpawnRhyme(args, {}, actions);
        posix_spawn_file_actions_destroy(&actions);
        // The test lets go of the child's ends as well. While it held out[1], read would not
        // report the end of the output after the program has exited; while it held in[0], a write
        // to an ended program would not fail.
        close(in[0]);
        close(out[1]);
        toRhyme_ = in[1];
        fromRhyme_ = out[0];
    }
    // The input is closed before the wait, since the program reads until its input ends and the
    // wait might otherwise not return. This also cleans up when an ASSERT leaves the test early.
    ~PipedRhyme() {
        if (toRhyme_ >= 0) close(toRhyme_);
        if (fromRhyme_ >= 0) close(fromRhyme_);
        if (pid_ > 0) WaitForExit(pid_);
        sigaction(SIGPIPE, &savedPipeAction_, nullptr);
    }

    void Send(const std::string& line) { ASSERT_EQ(write(toRhyme_, line.data(), line.size()), ssize_t(line.size())); }
    // What the program has written, once it ends with expected, or what came
    // in half a minute without that.
    std::string ReadUntil(const std::string& expected) {
        std::string text;
        pollfd ready{fromRhyme_, POLLIN, 0};
        char buffer[4096];
        // The text is checked before waiting, so nothing more is awaited once expected has come.
        // The half minute starts anew after each piece read. poll also wakes when the program
        // closes its output; read then gives 0 and ends the loop.
        while (!text.ends_with(expected) && poll(&ready, 1, 30'000) == 1) {
            const ssize_t got = read(fromRhyme_, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }
    // Ends the input and waits for the program's exit status.
    int Finish() {
        close(toRhyme_);
        // Keeps the destructor from closing this number again, as it may by then belong to another
        // file. pid_ is reset below so that the program is not waited for twice.
        toRhyme_ = -1;
        const int status = WaitForExit(pid_);
        pid_ = -1;
        return status;
    }

private:
    struct sigaction savedPipeAction_ {};
    pid_t pid_ = -1;
    int toRhyme_ = -1, fromRhyme_ = -1;
};

const std::string kDateList = "date\nfate\ngate\neight\n";
const std::string kBusList = "bus\nplus\n";

// Google Test makes a new object for each test, so a test may cut, replace or remove the files in
// data_ without touching the others.
class RhymeCommand : public testing::Test {
protected:
    void SetUp() override { WriteTestData(data_.path()); }
    std::string Dir() const { return data_.path().string(); }
    ScratchDir data_;
};

// "Date" shows that case does not matter. "dates" is not in the data and is found as "date",
// without its "s". "fate" brings the list of "date" once more, since repeated lists are not left
// out.
TEST_F(RhymeCommand, PrintsTheListsOfTheWordsSeparatedByAnEmptyLine) {
    Outcome run = RunRhyme({"-d", Dir(), "Date"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDateList);
    EXPECT_EQ(run.err, "");

    run = RunRhyme({"--data", Dir(), "dates", "bus", "fate"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDateList + "\n" + kBusList + "\n" + kDateList);
}

TEST_F(RhymeCommand, NamesEachWordNotFoundAndExitsWithOne) {
    // Words not found stand before, between and after the found ones and add no empty line to the
    // output. A lone "-" is an ordinary word here because --scan is absent, and having no letters
    // it is not found.
    const Outcome run = RunRhyme({"--data=" + Dir(), "nonesuch", "date", "zzz", "bus", "-"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kDateList + "\n" + kBusList);
    EXPECT_EQ(run.err, "nonesuch: rhyme word not found\nzzz: rhyme word not found\n-: rhyme word not found\n");
}

TEST_F(RhymeCommand, TakesTheDataFolderFromRhymeDataUnlessGiven) {
    EXPECT_EQ(RunRhyme({"bus"}, {.rhymeData = Dir().c_str()}).out, kBusList);
    const Outcome run = RunRhyme({"-d", Dir(), "bus"}, {.rhymeData = "/nonexistent"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kBusList);
    EXPECT_EQ(RunRhyme({"-d" + Dir(), "bus"}, {.rhymeData = "/nonexistent"}).out, kBusList);
}

TEST_F(RhymeCommand, FindsTheDataBesideACopyWhereverTheTreeLies) {
    // Where the program lies and where its data lie, in the copied tree: an
    // installed tree under any prefix, and a build tree moved elsewhere.
    const std::vector<std::pair<fs::path, fs::path>> layouts = {
        {"rhyme", "."},
        {"rhyme", "data"},
        {"bin/rhyme", fs::path("bin") / RHYME_INSTALLED_DATA_DIR},
        {"tools/rhyme/rhyme", "data"}};
    // The copy is run with neither -d nor RHYME_DATA, so the folder has to come from where the
    // copy lies. For "tools/rhyme/rhyme" the data stand two folders up from the program's own
    // folder.
    for (const auto& [program, data] : layouts) {
        ScratchDir install;
        fs::create_directories((install.path() / program).parent_path());
        fs::copy_file(RHYME_COMMAND, install.path() / program);
        fs::create_directories(install.path() / data);
        fs::copy(data_.path(), install.path() / data, fs::copy_options::recursive);
        const Outcome run = RunRhyme({"bus"}, {.program = (install.path() / program).string()});
        EXPECT_EQ(run.status, 0) << program << ": " << run.err;
        EXPECT_EQ(run.out, kBusList) << program;
    }
}

TEST_F(RhymeCommand, ExitsWithThreeWhenDataFails) {
    ScratchDir empty;
    Outcome run = RunRhyme({"-d", empty.path().string(), "date"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "") << "every message goes to standard error";
    // The engine's message must come first, hence the search at position 0; main's message, which
    // names the folder, follows and is looked for anywhere.
    EXPECT_EQ(run.err.rfind("Error opening AlphaTab.\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(empty.path().string()), std::string::npos) << run.err;

    // The lists read before the failure are printed.
    fs::resize_file(data_.path() / "RhymTab.dat", 2 * 4);  // list 0 only
    // "date" is printed, "bus" needs list 1 and fails, and the run ends there. "fate" is not
    // looked up although its list can still be read, so the output holds that list once.
    run = RunRhyme({"-d", Dir(), "date", "bus", "fate"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, kDateList);
    EXPECT_NE(run.err.find("bus"), std::string::npos) << run.err;

    fs::remove(data_.path() / "RhymFl.dat");
    run = RunRhyme({"-d", Dir(), "date"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
}

// Output that cannot be written (a full disk) has its own status, whatever
// the lookups gave.
TEST_F(RhymeCommand, ExitsWithFourWhenStandardOutputCannotBeWritten) {
    // /dev/full refuses writes as a full disk does. "date nonesuch" would otherwise end with 1, so
    // it shows that 4 outweighs a word not found. Where words come from standard input, the flush
    // after the first answer already fails.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"-d", Dir(), "date"}, ""},
        {{"-d", Dir(), "date", "nonesuch"}, ""},
        {{"--help"}, ""},
        {{"--version"}, ""},
        {{"--near", "-d", Dir(), "gate"}, ""},
        {{"-d", Dir()}, "date\nbus\n"},
        {{"--near", "-d", Dir()}, "date\nnonesuch\n"},
        {{"--scan", "-d", Dir()}, "date fate\n"}};
    for (const auto& [args, input] : cases) {
        const Outcome run = RunRhyme(args, {.stdoutTo = "/dev/full", .input = input});
        EXPECT_EQ(run.status, 4) << testing::PrintToString(args);
        EXPECT_NE(run.err.find("rhyme: cannot write the output"), std::string::npos) << run.err;
    }
    // The list is 21 bytes long; its first 10, "date" and "fate" with their line breaks, fit under
    // the limit and stay in the file. Standard error is a file under the same limit, so its text
    // is not compared.
    const Outcome limited = RunRhyme({"-d", Dir(), "date"}, {.fileSizeLimit = 10});
    EXPECT_EQ(limited.status, 4) << "beyond the file-size limit";
    EXPECT_EQ(limited.out, kDateList.substr(0, 10));
}

// No data folder is needed, since the options are checked before one is looked for. "-n -1" has
// its value refused and is not an unknown option; "+2" fails because from_chars takes no plus
// sign; "--near=yes" and "--scan=poem.txt" fail because those options carry no value.
TEST(RhymeUsage, WrongUsageExitsWithTwo) {
    const std::vector<std::vector<std::string>> cases = {{"-x", "date"},
                                                         {"-d"},
                                                         {"--data"},
                                                         {"-n"},
                                                         {"--count"},
                                                         {"-n", "0"},
                                                         {"-n", "-1"},
                                                         {"-n", "two"},
                                                         {"-n", ""},
                                                         {"-n0", "date"},
                                                         {"--count=2x", "date"},
                                                         {"--count=", "date"},
                                                         {"-n", "+2", "date"},
                                                         {"--near=yes", "date"},
                                                         {"--nearer", "date"},
                                                         {"--scan", "--near"},
                                                         {"--near", "--scan", "poem.txt"},
                                                         {"--scan", "-n", "2"},
                                                         {"--scan", "one.txt", "two.txt"},
                                                         {"--scan=poem.txt"}};
    for (const auto& args : cases) {
        const Outcome run = RunRhyme(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage: rhyme"), std::string::npos) << run.err;
    }
    EXPECT_NE(RunRhyme({"-n", "0"}).err.find("rhyme: -n needs a number of words, 1 or more, not '0'"),
              std::string::npos);
    EXPECT_NE(RunRhyme({"--count=x"}).err.find("--count needs a number of words"), std::string::npos);
    EXPECT_NE(RunRhyme({"--scan", "a", "b"}).err.find("rhyme: --scan reads one FILE, not 2"), std::string::npos);
    EXPECT_NE(RunRhyme({"-n", "3", "--scan"}).err.find("it takes no -n or --count"), std::string::npos);
}

TEST(RhymeUsage, HelpTellsTheOptionsTheDataFolderAndTheExitStatuses) {
    const Outcome run = RunRhyme({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"Usage: rhyme [--near] [-n N | --count N] [-d DIR | --data DIR] [WORD...]",
                             "rhyme --scan [-d DIR | --data DIR] [FILE]", "--near", "--count N", "--version",
                             "--data DIR", "RHYME_DATA", "standard input", "rhyme word not found", "no near rhymes",
                             "Sounds.dat", "standard error", "Exit status: 0", "3 a data file", "4 standard output"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST(RhymeUsage, VersionTellsTheProgramAndItsVersion) {
    // "-x" is an unknown option, yet the status is 0: --version ends the reading of the arguments
    // before "-x" is reached.
    const Outcome run = RunRhyme({"--version", "-x"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "rhyme (Zurerur) " ZURERUR_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(RhymeCommand, TakesWordsAfterADoubleDashAsWords) {
    const Outcome run = RunRhyme({"-d", Dir(), "--", "--help"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "--help: rhyme word not found\n");
}

TEST_F(RhymeCommand, PrintsAtMostTheFirstNWordsOfEachList) {
    // The four spellings have to give one result. The count starts again with each list: two of
    // the four words of "date", then both of "bus". The word not found between them uses up
    // nothing of either.
    for (const std::vector<std::string>& count :
         {std::vector<std::string>{"-n", "2"}, {"-n2"}, {"--count", "2"}, {"--count=2"}}) {
        std::vector<std::string> args = count;
        args.insert(args.end(), {"-d", Dir(), "date", "nonesuch", "bus"});
        const Outcome run = RunRhyme(args);
        EXPECT_EQ(run.status, 1) << testing::PrintToString(count);
        EXPECT_EQ(run.out, "date\nfate\n\nbus\nplus\n") << testing::PrintToString(count);
    }
    EXPECT_EQ(RunRhyme({"-d", Dir(), "-n", "1", "-n", "3", "date"}).out, "date\nfate\ngate\n") << "the last -n holds";
    // The number does not fit size_t; ParseCount then takes the largest value, which leaves the
    // list whole.
    EXPECT_EQ(RunRhyme({"-d", Dir(), "-n", "99999999999999999999999", "date"}).out, kDateList);
}

// With no word on the command line the words come from standard input,
// one a line, as a filter takes them.
TEST_F(RhymeCommand, ReadsTheWordsFromStandardInputWhenNoneIsGiven) {
    // The second case puts spaces, tabs, CR LF, blank lines and a last line without a line break
    // into one input. In the fourth, "--" with no word after it still leads to standard input, and
    // "--help" read from there is a word, not an option. Empty input answers nothing and ends with
    // 0.
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string input, out, err;
        int status;
    } cases[] = {
        {"one word a line", {}, "date\nbus\n", kDateList + "\n" + kBusList, "", 0},
        {"blanks and empty lines passed over",
         {},
         "\n  date \r\n\n\t \n\tnonesuch\nplus",
         kDateList + "\n" + kBusList,
         "nonesuch: rhyme word not found\n",
         1},
        {"no line at all", {}, "", "", "", 0},
        {"options and a double dash",
         {"-n", "1", "--"},
         "date\n--help\nbus\n",
         "date\n\nbus\n",
         "--help: rhyme word not found\n",
         1},
        {"near rhymes", {"--near"}, "gate\n\nbus\n", kDateList + "\nfade\nmade\n\nbuzz\n", "", 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-d", Dir()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome run = RunRhyme(args, {.input = c.input});
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
}

TEST_F(RhymeCommand, AnswersEachWordFromStandardInputAsItComes) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-d", Dir()}, {"--near", "-d", Dir()}}) {
        const bool near = args.front() == "--near";
        PipedRhyme rhyme(args);
        rhyme.Send("date\n");
        // The second word is sent only after the first answer has come, so a program that held its
        // output back would leave ReadUntil waiting and fail here.
        const std::string first = near ? "fade\nmade\n" : kDateList;
        ASSERT_EQ(rhyme.ReadUntil(first), first) << testing::PrintToString(args);
        rhyme.Send("bus\n");
        // The empty line belongs to the second answer: ListPrinter writes it before the first word
        // of a new list, not after the last word of the old one.
        const std::string second = near ? "\nbuzz\n" : "\n" + kBusList;
        EXPECT_EQ(rhyme.ReadUntil(second), second) << testing::PrintToString(args);
        EXPECT_EQ(rhyme.Finish(), 0);
    }
}

TEST_F(RhymeCommand, StandardInputThatCannotBeReadIsWrongUsage) {
    // A folder can be opened for reading, but reading from it fails. That gives a read error
    // rather than an empty input, which would end with 0.
    const Outcome run = RunRhyme({"-d", Dir()}, {.stdinFrom = Dir().c_str()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("rhyme: cannot read the words from standard input: "), std::string::npos) << run.err;
}

// The near rhymes of a word, as the near-rhyme key of the Rhyme window shows
// them: a word the index lacks brings the list it stands in first.
TEST_F(RhymeCommand, PrintsTheNearRhymesOfEachWord) {
    // "gate" is missing from the index, so its list comes before its near rhymes; "buzz" stands in
    // no list and brings near rhymes alone. -n 1 cuts both lists of "gate" to one word. "qqqq" and
    // "orange" both lead to status 1 but with different messages, and "bus" after them is still
    // answered.
    const struct {
        std::vector<std::string> args;
        std::string out, err;
        int status;
    } cases[] = {
        {{"date"}, "fade\nmade\n", "", 0},
        {{"gate"}, kDateList + "\nfade\nmade\n", "", 0},
        {{"GATE", "bus", "date"}, kDateList + "\nfade\nmade\n\nbuzz\n\nfade\nmade\n", "", 0},
        {{"-n", "1", "gate", "bus"}, "date\n\nfade\n\nbuzz\n", "", 0},
        {{"qqqq", "bus"}, "buzz\n", "qqqq: rhyme word not found\n", 1},
        {{"buzz"}, "bus\nplus\n", "", 0},
        {{"orange", "bus"}, "buzz\n", "orange: no near rhymes\n", 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--near", "-d", Dir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunRhyme(args);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args);
        EXPECT_EQ(run.out, c.out) << testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << testing::PrintToString(c.args);
    }
}

// A pronunciation file that is missing or refused ends a request for near
// rhymes with a message that names it and its fault; plain lists go on
// working from the five files.
TEST_F(RhymeCommand, ExitsWithThreeWhenThePronunciationFileIsMissingOrRefused) {
    const fs::path file = data_.path() / "Sounds.dat";
    const std::string good = ReadFileBytes(file);
    std::string otherVersion = good;
    // One changed byte makes the file claim version 2, as the expected message shows; the rest
    // stays as it was written.
    otherVersion[4] = 2;
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        const char* reason;
    } cases[] = {
        {"missing", std::nullopt, "Sounds.dat is missing"},
        {"another version", otherVersion, "a pronunciation file of version 2, which this program cannot read"},
        {"another layout", "not sounds at all\n", "not a pronunciation file of this program"},
        {"cut short", good.substr(0, good.size() / 2), "its length is not the one it gives"},
    };
    for (const auto& c : cases) {
        fs::remove(file);
        if (c.bytes) std::ofstream(file, std::ios::binary) << *c.bytes;
        for (const std::string& input : {std::string(), std::string("date\n")}) {
            const Outcome run = RunRhyme({"--near", "-d", Dir(), "date", "bus"},
                                         {.input = input.empty() ? std::nullopt : std::optional(input)});
            EXPECT_EQ(run.status, 3) << c.name;
            // The pronunciations are loaded before the first word is looked up, so a refused file
            // leaves the output empty.
            EXPECT_EQ(run.out, "") << c.name;
            for (const std::string& part : {Dir(), std::string(c.reason), std::string("cannot give near rhymes"),
                                            std::string("the five rhyme data files are not the problem")})
                EXPECT_NE(run.err.find(part), std::string::npos) << c.name << ": " << part << " in " << run.err;
        }
        const Outcome scan = RunRhyme({"--scan", "-d", Dir()}, {.input = "date\n"});
        EXPECT_EQ(scan.status, 3) << c.name;
        EXPECT_EQ(scan.out, "") << c.name;
        for (const std::string& part : {Dir(), std::string(c.reason), std::string("cannot give the meter")})
            EXPECT_NE(scan.err.find(part), std::string::npos) << c.name << ": " << part << " in " << scan.err;
        const Outcome plain = RunRhyme({"-d", Dir(), "date"});
        EXPECT_EQ(plain.status, 0) << c.name;
        EXPECT_EQ(plain.out, kDateList) << c.name;
    }
}

// The meter of a text, as the Meter window shows it: a row for each line,
// its syllables ("?" when some were guessed), its rhyme letter ("~" when
// only near), its stresses, the line; blank lines stay blank.
constexpr const char* kPoem = "Date, fate!\n\n  \nthe bus; plus\norange made\nxqzt gate\n--";
// "the" and "xqzt" are not in the test's pronunciations, so their syllables are guessed and the
// count gets "?". "made" only comes near "fate", so its line takes that letter as "A~", while
// "gate" rhymes with it fully and gets a plain "A". "--" holds no word: its columns stay blank and
// the line is still shown. The stresses are padded to the longest, three marks.
constexpr const char* kPoemRows =
    "  2  A   //   Date, fate!\n"
    "\n"
    "\n"
    "  3? B   x//  the bus; plus\n"
    "  3  A~  /x/  orange made\n"
    "  2? A   //   xqzt gate\n"
    "              --\n";

TEST_F(RhymeCommand, ScanWritesTheMeterOfAFileOrOfStandardInput) {
    const std::string poem = (data_.path() / "poem.txt").string();
    std::ofstream(poem, std::ios::binary) << kPoem;
    // The same rows must come from each case. The carriage returns of the CR LF text do not reach
    // the output, and the line break at its end, which kPoem lacks, adds no row.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::optional<std::string> input;
    } cases[] = {
        {"a file", {"--scan", poem}, std::nullopt},
        {"a file after the options", {poem, "--scan"}, std::nullopt},
        {"standard input", {"--scan"}, kPoem},
        {"standard input named -", {"--scan", "-"}, kPoem},
        {"CR LF line ends", {"--scan"}, "Date, fate!\r\n\r\n  \r\nthe bus; plus\r\norange made\r\nxqzt gate\r\n--\r\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-d", Dir()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunRhyme(args, {.input = c.input});
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, kPoemRows) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
    const Outcome empty = RunRhyme({"-d", Dir(), "--scan"}, {.input = ""});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");

    // Only the pronunciations are needed.
    ScratchDir soundsOnly;
    fs::copy_file(data_.path() / "Sounds.dat", soundsOnly.path() / "Sounds.dat");
    const Outcome alone = RunRhyme({"--scan", "-d", soundsOnly.path().string(), poem});
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(alone.out, kPoemRows);
}

// A text that cannot be read is wrong input, as standard input that cannot
// be read is: status 2, and nothing written.
TEST_F(RhymeCommand, ScanOfAFileThatCannotBeReadExitsWithTwo) {
    const std::string missing = (data_.path() / "no such poem.txt").string();
    // The whole message is compared, so the reason has to be the errno of the failed open, kept
    // unchanged until strerror.
    Outcome run = RunRhyme({"-d", Dir(), "--scan", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "rhyme: cannot read " + missing + ": No such file or directory\n");

    // Opening a folder succeeds and the first read fails, so here the reason comes from
    // ReadWholeText. The same folder then serves as standard input, which the message names in
    // words instead of by a path.
    run = RunRhyme({"-d", Dir(), "--scan", Dir()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "rhyme: cannot read " + Dir() + ": Is a directory\n");

    run = RunRhyme({"-d", Dir(), "--scan"}, {.stdinFrom = Dir().c_str()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "rhyme: cannot read standard input: Is a directory\n");
}

// On the rhyme data the build made.
std::vector<std::string> Lines(const std::string& text) {
    // Empty lines are kept, so a test can find the separator between two lists; the final line
    // break adds no further line.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Outcome RunOnBuiltData(std::vector<std::string> args) {
    args.insert(args.begin(), {"-d", RHYME_DATA_DIR});
    return RunRhyme(args);
}

TEST(RhymeOnBuiltData, NearRhymesOfAWordThatRhymesWithNothing) {
    const Outcome run = RunOnBuiltData({"--near", "orange"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // An ASSERT, because lines.begin() + 8 below must exist. The three words may stand anywhere
    // among the first eight, so a small change in the ranking does not fail the test.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_LE(lines.size(), 100u);
    const std::vector<std::string> best(lines.begin(), lines.begin() + 8);
    for (const char* word : {"foreign", "storage", "porridge"})
        EXPECT_NE(std::find(best.begin(), best.end(), word), best.end()) << word << " in " << run.out;
    EXPECT_EQ(std::find(lines.begin(), lines.end(), ""), lines.end()) << "one list only";
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "orange"), lines.end());
}

TEST(RhymeOnBuiltData, AWordTheIndexLacksBringsItsListThenItsNearRhymes) {
    // zucchini stands in the list of bikini, which the index holds.
    ASSERT_EQ(RunOnBuiltData({"zucchini"}).status, 1) << "the index lacks it";
    const Outcome list = RunOnBuiltData({"bikini"});
    ASSERT_EQ(list.status, 0) << list.err;
    ASSERT_NE(list.out.find("\nzucchini\n"), std::string::npos) << list.out;

    const Outcome run = RunOnBuiltData({"--near", "zucchini"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The output must begin with the whole plain list and an empty line; the near rhymes start at
    // size() + 1, just past that line's break.
    ASSERT_EQ(run.out.rfind(list.out + "\n", 0), 0u) << run.out;
    const std::vector<std::string> near = Lines(run.out.substr(list.out.size() + 1));
    EXPECT_FALSE(near.empty());
    EXPECT_LE(near.size(), 100u);
    for (const std::string& word : near)
        EXPECT_EQ(list.out.find("\n" + word + "\n"), std::string::npos) << word << " rhymes perfectly";

    const Outcome firstThree = RunOnBuiltData({"--near", "-n", "3", "zucchini"});
    const std::vector<std::string> listLines = Lines(list.out);
    // A limit of 3 cuts both parts separately: three lines of the list, an empty line, three near
    // rhymes. Those three must be the first ones of the run without a limit.
    EXPECT_EQ(firstThree.out, listLines[0] + "\n" + listLines[1] + "\n" + listLines[2] + "\n\n" + near[0] + "\n" +
                                  near[1] + "\n" + near[2] + "\n");
}

TEST(RhymeOnBuiltData, AWordTheIndexHoldsBringsItsNearRhymesOnly) {
    const Outcome list = RunOnBuiltData({"time"});
    ASSERT_EQ(list.status, 0) << list.err;
    const Outcome run = RunOnBuiltData({"--near", "time"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> near = Lines(run.out);
    EXPECT_FALSE(near.empty());
    for (const std::string& word : near) {
        EXPECT_NE(word, "");
        // The break put before list.out lets its first line match as well, and the breaks around
        // word make whole lines compare: "rhyme" would not match inside "rhymes".
        EXPECT_EQ(("\n" + list.out).find("\n" + word + "\n"), std::string::npos) << word << " rhymes perfectly";
    }
}

TEST(RhymeOnBuiltData, ScanGivesASonnetTenSyllablesALineAndItsScheme) {
    const Outcome run = RunOnBuiltData({"--scan", RHYME_POEMS_DIR "/morning_sonnet.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 14u) << run.out;
    const std::string scheme = "ABABCDCDEFEFGG";
    // These nine characters hold the count right-aligned in three, the place of "?", a space, the
    // letter, the place of "~" and two spaces. Row 0 must begin " 10  A   ": the blanks mean that
    // no syllable was guessed and no end word merely comes near.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].substr(0, 9), std::string(" 10  ") + scheme[i] + "   ") << rows[i];
    EXPECT_TRUE(rows[0].ends_with("  The morning light comes slowly through the trees,")) << rows[0];
}

TEST(RhymeOnBuiltData, AWordNothingCanSayIsNotFound) {
    // The word that cannot be said stands in the middle. It changes the status and adds its
    // message, but the output is what two separate runs give, with one empty line between them.
    const Outcome run = RunOnBuiltData({"--near", "orange", "xqzzy", "month"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "xqzzy: rhyme word not found\n");
    const std::string orange = RunOnBuiltData({"--near", "orange"}).out;
    const std::string month = RunOnBuiltData({"--near", "month"}).out;
    EXPECT_EQ(run.out, orange + "\n" + month);
}

}  // namespace
