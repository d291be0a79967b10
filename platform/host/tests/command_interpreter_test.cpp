/*
 * Runs the command interpreter on small shell scripts written to a scratch directory and compares
 * the files they leave behind, the only trace of what the child did.
 */
#include "command_interpreter.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "file_bytes.h"
#include "saved_env.h"
#include "scratch_dir.h"

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(CommandInterpreter, RunsComspecElseShellAndWaitsForIt) {
    SavedEnv comspec("COMSPEC"), shell("SHELL");
    const ScratchDir scratch;
    const fs::path& dir = scratch.path();
    auto script = [&](const char* name) {
        const fs::path p = dir / name;
        // The sleep comes before the write, so a call that did not wait would find the file short
        // or let the next script overtake this one.
        std::ofstream(p) << "#!/bin/sh\nsleep 0.2\necho " << name << " >> '" << (dir / "ran").string() << "'\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    };
    setenv("COMSPEC", script("comspec").c_str(), 1);
    setenv("SHELL", script("shell").c_str(), 1);
    RunCommandInterpreter();
    unsetenv("COMSPEC");
    RunCommandInterpreter();
    setenv("COMSPEC", (dir / "no such program").c_str(), 1);
    RunCommandInterpreter();  // returns without a word
    // The third run adds no line: a COMSPEC that cannot be started is not replaced by SHELL,
    // though SHELL is still set.
    EXPECT_EQ(ReadFileBytes(dir / "ran"), "comspec\nshell\n");
}

TEST(CommandInterpreter, StartsWithNoSignalIgnoredOrBlocked) {
    SavedEnv comspec("COMSPEC");
    const ScratchDir scratch;
    const fs::path script = scratch / "interpreter";
    const fs::path out = scratch / "signals";
    std::ofstream(script) << "#!/bin/sh\ngrep -E '^Sig(Ign|Blk)' /proc/self/status > '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    setenv("COMSPEC", script.c_str(), 1);
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    // An ignored signal stays ignored across exec, so without a reset in the child SigIgn would
    // show a bit set.
    sigaction(SIGXFSZ, &ignore, &saved);  // as the program runs
    RunCommandInterpreter();
    sigaction(SIGXFSZ, &saved, nullptr);
    EXPECT_EQ(ReadFileBytes(out), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

}  // namespace
}  // namespace host
