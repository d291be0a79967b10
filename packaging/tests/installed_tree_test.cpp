// The tree `cmake --install` makes, staged under DESTDIR with a prefix the
// build knows nothing of, as a user meets it: the commands find the
// installed data by themselves from any folder, and the manual pages read
// cleanly.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "packaging_testing.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// The installation runs once for the whole suite and every test reads the same staged tree, so no
// test may change it. Only elsewhere_ is made anew for each test.
class InstalledTree : public testing::Test {
protected:
    static void SetUpTestSuite() {
        destDir_ = std::make_unique<ScratchDir>();
        // DESTDIR goes in front of the prefix, so the files land in opt/zurerur-test inside the
        // scratch folder and the real /opt stays untouched. env sets the variable for this one
        // command only.
        install_ = RunCommand({"env", "DESTDIR=" + destDir_->str(), CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix",
                               "/opt/zurerur-test"});
    }
    static void TearDownTestSuite() { destDir_.reset(); }
    // A fatal failure here keeps the test body from running, so a failed installation shows its
    // own output in each test instead of a string of missing files.
    void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.text; }

    // The right-hand side must stay relative: joining a path that starts with a slash would drop
    // destDir_ and point at the real /opt.
    static fs::path prefix() { return destDir_->path() / "opt/zurerur-test"; }
    static std::string installed(const std::string& file) { return (prefix() / file).string(); }

    static std::unique_ptr<ScratchDir> destDir_;
    static CommandOutput install_;
    ScratchDir elsewhere_;  // an unrelated current folder
};

std::unique_ptr<ScratchDir> InstalledTree::destDir_;
CommandOutput InstalledTree::install_;

TEST_F(InstalledTree, PutsEveryFileUnderThePrefixInItsFolder) {
    // Comparing whole sets catches a stray file as well as a missing one. The false asks for the
    // names of uncompressed manual pages and changelog, without .gz.
    EXPECT_EQ(FilesUnder(destDir_->path()), [] {
        std::set<std::string> files;
        for (const std::string& file : InstalledFiles(false)) files.insert("opt/zurerur-test/" + file);
        return files;
    }());
    for (const char* program : {"bin/zurerur", "bin/rhyme", "libexec/zurerur/Zurerur"}) {
        struct stat st {};
        ASSERT_EQ(stat(installed(program).c_str(), &st), 0) << program;
        // The mask keeps the three execute bits: mode 0755 gives 0111 and passes, while 0744 gives
        // 0100 and fails.
        EXPECT_EQ(st.st_mode & 0111, 0111u) << program << " can be run by all";
    }
}

TEST_F(InstalledTree, RhymeFindsTheInstalledDataWithoutBeingTold) {
    // Dropping RHYME_DATA from the inherited environment and starting in an unrelated folder
    // leaves neither the tester's settings nor the current folder to lead the program to the data.
    const CommandOutput run =
        RunCommand({"env", "-u", "RHYME_DATA", "-C", elsewhere_.str(), installed("bin/rhyme"), "date"});
    EXPECT_EQ(run.status, 0) << run.text;
    // The line breaks on both sides demand a line of its own, so a longer word containing these
    // letters does not count.
    EXPECT_NE(run.text.find("\nfate\n"), std::string::npos) << run.text;

    // RHYME_DATA still decides, and -d over it.
    const std::string elsewhereData = "RHYME_DATA=" + elsewhere_.str();
    // Status 3, although the installed data is in place, shows that the variable is not passed
    // over in favour of it.
    EXPECT_EQ(RunCommand({"env", elsewhereData, installed("bin/rhyme"), "date"}).status, 3);
    EXPECT_EQ(
        RunCommand({"env", elsewhereData, installed("bin/rhyme"), "-d", installed("share/zurerur"), "date"}).status, 0);
}

TEST_F(InstalledTree, ZurerurStartsOnTheInstalledDataFromAnyFolder) {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const CommandOutput list = RunCommand({installed("bin/rhyme"), "date"});
    ASSERT_EQ(list.status, 0) << list.text;
    // The second and third words of the list: the first window rows show them.
    const std::size_t second = list.text.find('\n') + 1, third = list.text.find('\n', second) + 1;
    // With a list "date\nfate\ngate\n", second is 5 and third is 10, so this takes 4 characters
    // from 5, "fate"; the next line takes "gate" from 10 up to the break at 14.
    const std::string secondWord = list.text.substr(second, third - second - 1);
    const std::string thirdWord = list.text.substr(third, list.text.find('\n', third) - third);

    TmuxSession tmux;
    // The shell changes folder first, then exec puts the program in its place, so the session runs
    // the program itself.
    ASSERT_TRUE(tmux.start("cd '" + elsewhere_.str() + "' && exec '" + installed("bin/zurerur") + "'", 80, 25,
                           {"TERM=tmux-256color"}));
    // Each wait holds back the next keys until the screen that should receive them is up.
    ASSERT_TRUE(tmux.waitForText("Tavin Zurerur Dictionary   1.0")) << tmux.text();
    tmux.sendKeys({"Enter"});
    ASSERT_TRUE(tmux.waitForText("Untitled")) << tmux.text();
    tmux.sendKeys({"F4"});
    ASSERT_TRUE(tmux.waitForText("Enter word to rhyme")) << tmux.text();
    tmux.sendKeys({"date", "Enter"});
    // Both words are sought in one snapshot, so they must be on the screen together.
    ASSERT_TRUE(tmux.waitFor([&] {
        const std::string screen = tmux.text();
        return screen.find(secondWord) != std::string::npos && screen.find(thirdWord) != std::string::npos;
    })) << secondWord
        << ", " << thirdWord << " in\n"
        << tmux.text();

    tmux.sendKeys({"F1"});
    ASSERT_TRUE(tmux.waitForText("TAVIN ZURERUR DICTIONARY  --  HELP")) << tmux.text();
    EXPECT_NE(tmux.text().find("zurerur/Help.dat"), std::string::npos) << tmux.text();
}

TEST_F(InstalledTree, ManualPagesReadWithoutWarningsAndTellWhatTheyShould) {
    const std::vector<std::string> sections = {"NAME",  "SYNOPSIS",    "DESCRIPTION", "ENVIRONMENT",
                                               "FILES", "EXIT STATUS", "EXAMPLES"};
    struct Page {
        std::string file, name;
        std::vector<std::string> tells;
    };
    const std::vector<Page> pages = {
        {"share/man/man1/zurerur.1",
         "zurerur - rhyming dictionary",
         {"KEYS", "MOUSE", "F1", "F4", "F6", "F7", "F10", "Ctrl-F5", "Alt-X", "Alt-F2", "Shift-Del", "F9",
          "RHYME_PRINTER", "COMSPEC", "SHELL", "ZURERUR_ESC_DELAY", "ZURERUR_FREE_PARAGRAPHS", "wheel"}},
        {"share/man/man1/rhyme.1", "rhyme - look words up", {"OPTIONS", "--data", "RHYME_DATA", "--help"}},
    };
    for (const Page& page : pages) {
        const std::string file = installed(page.file);
        // ErrorsOf throws away the formatted page and the exit status, so an empty string means no
        // warnings; the second run below supplies the text and status. MANWIDTH fixes the line
        // width whatever terminal the test runs in.
        EXPECT_EQ(ErrorsOf({"env", "MANWIDTH=80", "man", "--warnings=w", "-l", file}), "") << page.file;
        const CommandOutput shown = RunCommand({"env", "MANWIDTH=80", "man", "-l", file});
        EXPECT_EQ(shown.status, 0) << shown.text;
        for (const std::string& part : sections)
            EXPECT_NE(shown.text.find("\n" + part + "\n"), std::string::npos) << page.file << ": " << part;
        for (const std::string& part : page.tells)
            EXPECT_NE(shown.text.find(part), std::string::npos) << page.file << ": " << part;
        // apropos and whatis find the page by its NAME line.
        EXPECT_NE(RunCommand({"lexgrog", file}).text.find(page.name), std::string::npos) << page.file;
    }
}

}  // namespace
