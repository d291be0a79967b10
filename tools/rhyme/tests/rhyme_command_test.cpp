// The rhyme command as a user runs it: output, messages and exit status on
// data written for the test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>

#include "file_bytes.h"
#include "rhyme_data_writer.h"
#include "scratch_dir.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using K = rhymedata::ListEntry::Kind;

// List 0 uses a shared ending: "ate" prints nothing itself but completes "d" and "f" to "date" and
// "fate", while "eight" is stored whole. The numbers in the index are positions in lists.
rhymedata::RhymeData TestData() {
    rhymedata::RhymeData data;
    data.lists = {{{K::Ending, "ate"}, {K::WordWithEnding, "d"}, {K::WordWithEnding, "f"}, {K::Word, "eight"}},
                  {{K::Word, "bus"}, {K::Word, "plus"}}};
    data.index = {{"date", 0}, {"fate", 0}, {"eight", 0}, {"bus", 1}, {"plus", 1}};
    return data;
}

// A failed ASSERT_TRUE returns from the function it stands in, which therefore has to be void.
void WriteTestData(const fs::path& dir) {
    std::string error;
    ASSERT_TRUE(rhymedata::WriteRhymeData(TestData(), dir, error)) << error;
}

// A status of -1 means that the program could not be started or was ended by a signal.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments; rhymeData sets RHYME_DATA (or, when
// null, removes it from the environment). Standard output goes to stdoutTo
// when given, else it is captured; a fileSizeLimit (bytes) limits the
// program's files.
Outcome RunRhyme(const std::vector<std::string>& args, const char* rhymeData = nullptr,
                 const std::string& program = RHYME_COMMAND, const char* stdoutTo = nullptr, rlim_t fileSizeLimit = 0) {
    // The folder goes away with this object, so the captured files are read before the return.
    ScratchDir capture;
    const std::string out = stdoutTo ? stdoutTo : (capture.path() / "out").string();
    const std::string err = (capture.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> env;
    // Drops any RHYME_DATA of the caller's own environment, which could otherwise decide where the
    // program looks.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("RHYME_DATA=", 0) != 0) env.push_back(*e);
    if (rhymeData) env.push_back(std::string("RHYME_DATA=") + rhymeData);
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    // The pointers are taken only after env is complete, since a further push_back could move the
    // strings and leave them dangling. The same holds for argCopies, which exists because
    // posix_spawn wants pointers to non-const characters.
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
    // An ignored signal stays ignored across exec. Without this reset, a caller that ignores
    // SIGXFSZ would hide whether the program copes with the file-size limit by itself.
    sigaddset(&defaults, SIGXFSZ);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid;
    Outcome run;
    rlimit savedLimit{};
    // The child inherits the limit, so it is set on the test process just around the spawn and
    // restored at once, before the test writes files of its own. Only the soft limit is lowered,
    // as a lowered hard limit could not be raised again without privileges.
    getrlimit(RLIMIT_FSIZE, &savedLimit);
    if (fileSizeLimit) {
        rlimit limit = savedLimit;
        limit.rlim_cur = fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    setrlimit(RLIMIT_FSIZE, &savedLimit);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns an error number, not -1; pid is set only when it returns 0.
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (!stdoutTo) run.out = ReadFileBytes(out);
    run.err = ReadFileBytes(err);
    return run;
}

const std::string kDateList = "date\nfate\neight\n";
const std::string kBusList = "bus\nplus\n";

// Each test gets its own folder with newly written data, so a test may cut or remove the files
// without harm to the others.
class RhymeCommand : public testing::Test {
protected:
    void SetUp() override { WriteTestData(data_.path()); }
    std::string Dir() const { return data_.path().string(); }
    ScratchDir data_;
};

TEST_F(RhymeCommand, PrintsTheListsOfTheWordsSeparatedByAnEmptyLine) {
    Outcome run = RunRhyme({"-d", Dir(), "Date"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDateList);
    EXPECT_EQ(run.err, "");

    // "dates" is not in the index and is found as "date" once the "s" is dropped. A list asked for
    // twice is printed twice.
    run = RunRhyme({"--data", Dir(), "dates", "bus", "fate"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kDateList + "\n" + kBusList + "\n" + kDateList);
}

TEST_F(RhymeCommand, NamesEachWordNotFoundAndExitsWithOne) {
    // The words not found stand before, between and after the found ones, to show that the one
    // empty line comes only between the two printed lists.
    const Outcome run = RunRhyme({"--data=" + Dir(), "nonesuch", "date", "zzz", "bus", "-"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kDateList + "\n" + kBusList);
    EXPECT_EQ(run.err, "nonesuch: rhyme word not found\nzzz: rhyme word not found\n-: rhyme word not found\n");
}

TEST_F(RhymeCommand, TakesTheDataFolderFromRhymeDataUnlessGiven) {
    EXPECT_EQ(RunRhyme({"bus"}, Dir().c_str()).out, kBusList);
    // The folder in the environment does not exist, so finding the word proves that -d wins.
    const Outcome run = RunRhyme({"-d", Dir(), "bus"}, "/nonexistent");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kBusList);
}

TEST_F(RhymeCommand, FindsTheDataBesideACopyWhereverTheTreeLies) {
    // Where the program lies and where its data lie, in the copied tree: an
    // installed tree under any prefix, and a build tree moved elsewhere.
    const std::vector<std::pair<fs::path, fs::path>> layouts = {
        {"rhyme", "."},
        {"rhyme", "data"},
        {"bin/rhyme", fs::path("bin") / RHYME_INSTALLED_DATA_DIR},
        {"tools/rhyme/rhyme", "data"}};
    for (const auto& [program, data] : layouts) {
        ScratchDir install;
        fs::create_directories((install.path() / program).parent_path());
        // A real copy is needed: for a symbolic link /proc/self/exe would name the file it points
        // to, and the search would start from the build tree.
        fs::copy_file(RHYME_COMMAND, install.path() / program);
        fs::create_directories(install.path() / data);
        fs::copy(data_.path(), install.path() / data, fs::copy_options::recursive);
        // With RHYME_DATA removed and no -d, only the program's own place can lead to the data.
        const Outcome run = RunRhyme({"bus"}, nullptr, (install.path() / program).string());
        EXPECT_EQ(run.status, 0) << program << ": " << run.err;
        EXPECT_EQ(run.out, kBusList) << program;
    }
}

TEST_F(RhymeCommand, ExitsWithThreeWhenDataFails) {
    ScratchDir empty;
    Outcome run = RunRhyme({"-d", empty.path().string(), "date"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "") << "every message goes to standard error";
    // rfind with position 0 matches only at the start, so the engine's own message must come
    // first.
    EXPECT_EQ(run.err.rfind("Error opening AlphaTab.\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(empty.path().string()), std::string::npos) << run.err;

    // The lists read before the failure are printed.
    fs::resize_file(data_.path() / "RhymTab.dat", 2 * 4);  // list 0 only
    // The index still knows "bus", but list 1 cannot be reached any more. The run stops there, so
    // "fate" prints nothing although its list is the readable list 0.
    run = RunRhyme({"-d", Dir(), "date", "bus", "fate"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, kDateList);
    EXPECT_NE(run.err.find("bus"), std::string::npos) << run.err;

    fs::remove(data_.path() / "RhymFl.dat");
    // Without this file even list 0 cannot be read, so unlike the run before nothing is printed.
    run = RunRhyme({"-d", Dir(), "date"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
}

// Output that cannot be written (a full disk) has its own status, whatever
// the lookups gave.
TEST_F(RhymeCommand, ExitsWithFourWhenStandardOutputCannotBeWritten) {
    // Without the write error these would end with 0, 1 and 0, so status 4 has to replace both
    // success and a word not found.
    const std::vector<std::vector<std::string>> cases = {
        {"-d", Dir(), "date"}, {"-d", Dir(), "date", "nonesuch"}, {"--help"}};
    for (const auto& args : cases) {
        // Every write to /dev/full fails for lack of space.
        const Outcome run = RunRhyme(args, nullptr, RHYME_COMMAND, "/dev/full");
        EXPECT_EQ(run.status, 4) << testing::PrintToString(args);
        EXPECT_NE(run.err.find("rhyme: cannot write the output"), std::string::npos) << run.err;
    }
    // The list is 16 bytes long and the limit of 10 lets through just "date\nfate\n". The limit
    // also cuts the message captured from standard error, so only the status and the output are
    // compared.
    const Outcome limited = RunRhyme({"-d", Dir(), "date"}, nullptr, RHYME_COMMAND, nullptr, 10);
    EXPECT_EQ(limited.status, 4) << "beyond the file-size limit";
    EXPECT_EQ(limited.out, kDateList.substr(0, 10));
}

TEST(RhymeUsage, WrongUsageExitsWithTwo) {
    // The last case gives a folder but no word: "data" is taken up by -d. None of these runs gets
    // as far as the data, so the fixture is not needed.
    const std::vector<std::vector<std::string>> cases = {{}, {"-x", "date"}, {"-d"}, {"--data"}, {"-d", "data"}};
    for (const auto& args : cases) {
        const Outcome run = RunRhyme(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage: rhyme"), std::string::npos) << run.err;
    }
}

TEST(RhymeUsage, HelpTellsTheOptionsTheDataFolderAndTheExitStatuses) {
    const Outcome run = RunRhyme({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part :
         {"Usage: rhyme [-d DIR | --data DIR] WORD...", "--data DIR", "RHYME_DATA", "rhyme word not found",
          "standard error", "Exit status: 0", "3 a data file", "4 standard output"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST_F(RhymeCommand, TakesWordsAfterADoubleDashAsWords) {
    // Only the letters at the start of a word are looked up, and "--help" starts with none, so it
    // ends as not found instead of printing the help.
    const Outcome run = RunRhyme({"-d", Dir(), "--", "--help"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "--help: rhyme word not found\n");
}

}  // namespace
