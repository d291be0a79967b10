/*
 * Tests printers opened from a setting: a plain path is a file or device that jobs are appended
 * to, a leading "|" starts a command that reads the job, and a null setting looks for a spooler on
 * PATH. The tests use real files and child processes. Many let the printer go out of scope before
 * they read the output, since its destruction gives running jobs a short time to end.
 */
#include "printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "file_bytes.h"
#include "saved_env.h"
#include "scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The children of this process that ended and were never waited for.
int Zombies() {
    int count = 0;
    // A process may end between being listed and being read, and many entries are no process at
    // all. The status file then yields no line, parent stays 0, and the entry is not counted.
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream status(entry.path() / "status");
        std::string line, state;
        pid_t parent = 0;
        while (std::getline(status, line)) {
            if (line.rfind("State:", 0) == 0) state = line;
            if (line.rfind("PPid:", 0) == 0) parent = std::atoi(line.c_str() + 5);
        }
        if (parent == getpid() && state.find("zombie") != std::string::npos) ++count;
    }
    return count;
}

// Hands job to printer; whether it was taken.
bool Hand(Printer& printer, std::string_view job) {
    std::string reason;
    return printer.Print(job, reason);
}

bool WaitUntil(const std::function<bool()>& done) {
    // The limit turns a condition that never comes true into a failure instead of a hang.
    const auto deadline = steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(Printer, AFileOrDeviceIsOpenedOnceAndEachJobAppended) {
    ScratchDir dir;
    const fs::path out = dir / "printer.out";
    // The text already there would be lost if opening cut the file short.
    std::ofstream(out) << "earlier\r\n";
    {
        auto printer = OpenPrinter(out.c_str());
        EXPECT_TRUE(Hand(*printer, "one\r\n"));
        EXPECT_TRUE(Hand(*printer, "two\r\n"));
    }
    EXPECT_EQ(ReadFileBytes(out), "earlier\r\none\r\ntwo\r\n");

    // A printer file that is not there yet is made as the umask says.
    const mode_t saved = umask(002);
    // Opening alone makes the file, without a job. The umask belongs to the whole process, so it
    // is put back before anything else is checked.
    OpenPrinter((dir / "new.out").c_str());
    umask(saved);
    // 0666 without the bits of 002 leaves 0664.
    EXPECT_EQ(fs::status(dir / "new.out").permissions(), static_cast<fs::perms>(0664));
}

TEST(Printer, ACommandGetsEachJobOnItsInputOneJobAfterTheOther) {
    ScratchDir dir;
    const fs::path out = dir / "jobs";
    {
        // The first job is slower than the second, which still comes after it.
        const std::string slow = "|sleep 0.3; cat >> '" + out.string() + "'; echo ---- >> '" + out.string() + "'";
        // The printer is a temporary, destroyed at the end of this statement and so before the
        // quick one is opened.
        EXPECT_TRUE(Hand(*OpenPrinter(slow.c_str()), "a\r\nb\r\n"));
        const std::string quick = "|cat >> '" + out.string() + "'; echo ---- >> '" + out.string() + "'";
        EXPECT_TRUE(Hand(*OpenPrinter(quick.c_str()), "c\r\n"));
    }
    EXPECT_EQ(ReadFileBytes(out), "a\r\nb\r\n----\nc\r\n----\n");
}

TEST(Printer, ALingeringJobNeitherHoldsTheProgramNorStaysAZombie) {
    ScratchDir dir;
    const auto start = steady_clock::now();
    {
        auto lingering = OpenPrinter("|sleep 8");
        // The command never reads, so a Print that wrote the whole job itself would block until
        // sleep ended.
        EXPECT_TRUE(Hand(*lingering, std::string(200000, 'x')));  // more than a pipe holds
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(2)) << "the job is handed over at once";
    }
    // The clock has run since before the printer was opened, so this limit covers the handing over
    // and the destructor together.
    EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(kJobsAtExitMs) + std::chrono::seconds(3))
        << "at the end the program waits a short time, then leaves the job";

    const fs::path out = dir / "done";
    {
        const std::string setting = "|cat > '" + out.string() + "'";
        auto quick = OpenPrinter(setting.c_str());
        EXPECT_TRUE(Hand(*quick, "done\r\n"));
        // The content shows that the command got its job; only then are zombies counted. The
        // printer is still alive here, so its destructor cannot be what reaped the child.
        ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(out) == "done\r\n"; }));
        EXPECT_TRUE(WaitUntil([] { return Zombies() == 0; })) << "a finished job is reaped without waiting for it";
    }
}

TEST(Printer, APrintAlwaysEnds) {
    // A command that never reads: the job is given up, and the program goes
    // on. A FIFO nobody reads, a place that cannot be written: no printer,
    // which says so for each job.
    ScratchDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big(200000, 'x');
    const auto start = steady_clock::now();
    // The job counts as taken because the command could be started. Writing to a pipe whose reader
    // is gone must not end this process by SIGPIPE.
    EXPECT_TRUE(Hand(*OpenPrinter("|exit 0"), big));
    std::string reason;
    // A plain open for writing would block until somebody reads the FIFO. A non-blocking one fails
    // at once with ENXIO, whose text is expected below.
    EXPECT_FALSE(OpenPrinter(fifo.c_str())->Print(big, reason));
    EXPECT_EQ(reason, "cannot open " + fifo.string() + ": No such device or address");
    EXPECT_FALSE(OpenPrinter((dir / "missing" / "file").c_str())->Print(big, reason));
    EXPECT_EQ(reason, "cannot open " + (dir / "missing" / "file").string() + ": No such file or directory");
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Printer, EveryJobQueuedArrivesInTurnHoweverManyWait) {
    ScratchDir dir;
    const fs::path out = dir / "jobs";
    constexpr int kJobs = 40;
    {
        // At 0.05 seconds each, 40 jobs run in turn take at least 2 seconds, so they pile up
        // behind the first.
        const std::string setting = "|sleep 0.05; cat >> '" + out.string() + "'";
        auto printer = OpenPrinter(setting.c_str());
        for (int i = 0; i < kJobs; ++i) EXPECT_TRUE(Hand(*printer, std::to_string(i) + "\n")) << i;
    }
    std::string expected;
    for (int i = 0; i < kJobs; ++i) expected += std::to_string(i) + "\n";
    // Comparing the whole text catches a lost, doubled or misplaced job. Polling allows for jobs
    // still running after the printer is gone.
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(out) == expected; })) << ReadFileBytes(out);
}

TEST(Printer, AJobTheSystemWillNotStartIsRefusedWithTheReason) {
    // The limit and the change of user cannot be undone, so they happen in a child. It leaves by
    // _exit, which runs none of the exit handlers copied from the parent.
    const pid_t pid = fork();
    if (pid == 0) {
        // No process more for this user (root is never held to the limit).
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(3);
        std::string reason;
        const bool taken = OpenPrinter("|cat > /dev/null")->Print("x", reason);
        // The exit status tells the cases apart: 0 as expected, 1 a wrong answer, 2 no change of
        // user, 3 no limit set. The text is that of EAGAIN, which fork gives at the limit.
        _exit(!taken && reason == "no print job could be started: Resource temporarily unavailable" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(Printer, WithNoPrinterAtAllEveryJobIsRefused) {
    ScratchDir dir;
    const SavedEnv path("PATH", dir.str());  // no lp, no lpr
    std::string reason;
    EXPECT_FALSE(OpenPrinter(nullptr)->Print("x", reason));
    EXPECT_EQ(reason, "no print spooler (lp or lpr) is installed, and RHYME_PRINTER is not set");
}

TEST(Printer, TheCommandStartsWithNoSignalIgnoredOrBlocked) {
    ScratchDir dir;
    const fs::path out = dir / "signals";
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    // An ignored signal stays ignored across exec, unlike one with a handler, so the printer has
    // to reset it for the command.
    sigaction(SIGXFSZ, &ignore, &saved);
    {
        const std::string setting = "|grep -E '^Sig(Ign|Blk)' /proc/self/status > '" + out.string() + "'";
        EXPECT_TRUE(Hand(*OpenPrinter(setting.c_str()), "x"));
    }
    sigaction(SIGXFSZ, &saved, nullptr);
    // Each mask is a hexadecimal number with one bit per signal. Were SIGXFSZ, 25 on common Linux
    // systems, still ignored, SigIgn would end in 1000000.
    EXPECT_EQ(ReadFileBytes(out), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST(Printer, WithoutSettingTheSpoolerOnThePathGetsTheJob) {
    ScratchDir dir;
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path out = dir / "spooled";
    std::ofstream(bin / "lpr") << "#!/bin/sh\ncat > '" << out.string() << "'\n";
    fs::permissions(bin / "lpr", fs::perms::owner_all);
    std::unique_ptr<Printer> printer;
    {
        const SavedEnv path("PATH", bin.string() + ":/bin:/usr/bin");
        // PATH is changed only while the printer is opened. The job is handed over with the old
        // value back, so the spooler must be settled at opening.
        printer = OpenPrinter(nullptr);
    }
    EXPECT_TRUE(Hand(*printer, "spooled\r\n"));
    // Destroying the printer gives the script time to finish before its file is read.
    printer.reset();
    EXPECT_EQ(ReadFileBytes(out), "spooled\r\n") << "lp is not there, so lpr takes it";
}

}  // namespace
}  // namespace host
