/*
 * Checks on a scratch directory that a target keeps its old content until the new file is closed
 * and renamed, and that abandoned files disappear. Child processes end in different ways to show
 * which cleanup applies to each.
 */
#include "file_beside.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "file_bytes.h"
#include "scratch_dir.h"
#include "write_all.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileBeside, TheNameHoldsWhatItHeldUntilTheNewFileIsWhole) {
    ScratchDir dir;
    const std::string target = dir / "poem.rhy";
    std::ofstream(target) << "former";
    {
        FileBeside file(target, 0644);
        ASSERT_TRUE(file.Valid());
        ASSERT_TRUE(WriteAll(file.Fd(), "new"));
        EXPECT_EQ(ReadFileBytes(target), "former");
        EXPECT_EQ(Names(dir.path()).size(), 2u) << "the new file beside it";
        EXPECT_FALSE(file.TakeName()) << "not before it is closed";
        ASSERT_TRUE(file.Close());
        ASSERT_TRUE(file.TakeName());
    }
    // Checked after the destructor has run, which must leave a renamed file in place.
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"poem.rhy"});
}

TEST(FileBeside, ANewFileGivenUpOnIsRemovedAndOneAKilledProcessLeftGoesNextTime) {
    ScratchDir dir;
    const std::string target = dir / "Zurerur.exe";
    std::ofstream(target) << "former";
    struct Case {
        const char* what;
        void (*end)();  // how the process writing it ends
        bool left;      // its new file is left behind
    };
    // Returning runs the destructor. std::exit skips the destructors of local objects, so there
    // the exit handler removes the file. SIGKILL allows neither, so the file stays.
    const Case cases[] = {
        {"returns", [] {}, false},
        {"exits", [] { std::exit(0); }, false},
        {"is killed", [] { raise(SIGKILL); }, true},
    };
    for (const Case& c : cases) {
        const pid_t pid = fork();
        if (pid == 0) {
            {
                FileBeside file(target, 0644);
                if (!file.Valid() || !WriteAll(file.Fd(), "part")) _exit(1);
                c.end();
            }
            // Ends the child without running the exit handlers it inherited from the test process.
            _exit(0);
        }
        int status = 0;
        // The child must be reaped first: an unreaped one still has its process ID, and
        // RemoveLeftoversBeside would take it for a running writer.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_EQ(Names(dir.path()).size(), c.left ? 2u : 1u) << c.what;
        EXPECT_EQ(ReadFileBytes(target), "former") << c.what;
        RemoveLeftoversBeside(target);
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Zurerur.exe"}) << c.what;
    }

    // One still being written, and files of other names, stay.
    FileBeside writing(target, 0644);
    // Neither name ends in the PID-N form: "notes" has no dash, and "1-x" has a letter where the
    // counter belongs.
    std::ofstream(dir / ".Zurerur.exe.notes") << "mine";
    std::ofstream(dir / ".Zurerur.exe.1-x") << "mine";
    RemoveLeftoversBeside(target);
    // The target, the two notes and the file still being written, which is spared because its name
    // carries this process's own ID.
    EXPECT_EQ(Names(dir.path()).size(), 4u);
}

}  // namespace
}  // namespace host
