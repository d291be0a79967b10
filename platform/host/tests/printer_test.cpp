/*
 * Prints to real files, FIFOs and shell commands and checks what arrives, in what order and how
 * long it takes. Since Print returns before its job is done, the tests mostly let the printer go
 * out of scope before they read the output; one polls with WaitUntil instead. Upper bounds on
 * elapsed time show that a stuck job does not hold the program up.
 */
#include "printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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
    // A child that ended keeps its /proc entry, with "zombie" in its State line, until its parent
    // waits for it.
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        // For an entry that is no process, or one that goes away meanwhile, nothing is read:
        // parent stays 0 and it is not counted.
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

// Polls every 10 ms and gives up after 10 seconds; the limit is wide so that a slow machine does
// not fail the test, and a quick success costs little.
bool WaitUntil(const std::function<bool()>& done) {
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
    std::ofstream(out) << "earlier\r\n";
    {
        auto printer = OpenPrinter(out.c_str());
        printer->Print("one\r\n");
        printer->Print("two\r\n");
    }
    EXPECT_EQ(ReadFileBytes(out), "earlier\r\none\r\ntwo\r\n");

    // A printer file that is not there yet is made as the umask says.
    const mode_t saved = umask(002);
    // No job is printed: opening alone must make the file.
    OpenPrinter((dir / "new.out").c_str());
    umask(saved);
    // Read and write for everyone, 0666, less the umask's 002 leaves 0664.
    EXPECT_EQ(fs::status(dir / "new.out").permissions(), static_cast<fs::perms>(0664));
}

TEST(Printer, ACommandGetsEachJobOnItsInputOneJobAfterTheOther) {
    ScratchDir dir;
    const fs::path out = dir / "jobs";
    {
        // The first job is slower than the second, which still comes after it.
        const std::string slow = "|sleep 0.3; cat >> '" + out.string() + "'; echo ---- >> '" + out.string() + "'";
        // This printer is gone before the next one is opened, so the order has to hold across
        // printers, not just within one. Run side by side, "c" would land during the 0.3 seconds
        // of sleep.
        OpenPrinter(slow.c_str())->Print("a\r\nb\r\n");
        const std::string quick = "|cat >> '" + out.string() + "'; echo ---- >> '" + out.string() + "'";
        OpenPrinter(quick.c_str())->Print("c\r\n");
    }
    EXPECT_EQ(ReadFileBytes(out), "a\r\nb\r\n----\nc\r\n----\n");
}

TEST(Printer, ALingeringJobNeitherHoldsTheProgramNorStaysAZombie) {
    ScratchDir dir;
    const auto start = steady_clock::now();
    {
        auto lingering = OpenPrinter("|sleep 8");
        // The command never reads, so writing this much directly would block once the pipe is
        // full.
        lingering->Print(std::string(200000, 'x'));  // more than a pipe holds
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(2)) << "the job is handed over at once";
    }
    // The bound is 2000 ms plus 3 s, 5 seconds in all, well short of the 8 the command sleeps:
    // waiting for its end would fail here.
    EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(kJobsAtExitMs) + std::chrono::seconds(3))
        << "at the end the program waits a short time, then leaves the job";

    const fs::path out = dir / "done";
    {
        const std::string setting = "|cat > '" + out.string() + "'";
        auto quick = OpenPrinter(setting.c_str());
        quick->Print("done\r\n");
        ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(out) == "done\r\n"; }));
        // The printer is still alive here, so the reaping cannot depend on its destruction.
        EXPECT_TRUE(WaitUntil([] { return Zombies() == 0; })) << "a finished job is reaped without waiting for it";
    }
}

TEST(Printer, APrintAlwaysEnds) {
    // A command that never reads, a FIFO nobody reads, a place that cannot
    // be written: each job is given up, and the program goes on.
    ScratchDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big(200000, 'x');
    const auto start = steady_clock::now();
    // The shell may be gone before the job is written; a write to a pipe without a reader raises
    // SIGPIPE, which by default would end this process.
    OpenPrinter("|exit 0")->Print(big);
    // Opening a FIFO for writing normally blocks until someone reads it, so the opening must not
    // hang either.
    OpenPrinter(fifo.c_str())->Print(big);
    OpenPrinter((dir / "missing" / "file").c_str())->Print(big);
    // Five seconds is half of kStallMs, so these jobs must fail at once rather than run into the
    // stall limit.
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Printer, TheCommandStartsWithNoSignalIgnoredOrBlocked) {
    ScratchDir dir;
    const fs::path out = dir / "signals";
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved);
    {
        const std::string setting = "|grep -E '^Sig(Ign|Blk)' /proc/self/status > '" + out.string() + "'";
        OpenPrinter(setting.c_str())->Print("x");
    }
    // Put back only after the printer is gone: the command starts in the background, and an
    // earlier reset could let it inherit the default action and prove nothing.
    sigaction(SIGXFSZ, &saved, nullptr);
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
        // PATH leads to the script only while the printer is opened, so Print must use the program
        // found then and not search again.
        const SavedEnv path("PATH", bin.string() + ":/bin:/usr/bin");
        printer = OpenPrinter(nullptr);
    }
    printer->Print("spooled\r\n");
    printer.reset();
    EXPECT_EQ(ReadFileBytes(out), "spooled\r\n") << "lp is not there, so lpr takes it";
}

}  // namespace
}  // namespace host
