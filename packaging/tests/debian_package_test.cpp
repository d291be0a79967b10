// The Debian package CPack makes of this build (the test
// debian_package_made runs it): its name, its control fields and its files,
// what lintian says of it, and that dpkg installs it into a scratch root
// where its commands work and removes it without a trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "file_bytes.h"
#include "packaging_testing.h"
#include "saved_env.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// The PATH of the machine's own tools: dpkg runs ldconfig and
// start-stop-daemon from the sbin folders, which a user's PATH may lack.
std::string PathWithSbin() {
    const char* current = std::getenv("PATH");
    std::string path = current ? current : "/usr/local/bin:/usr/bin:/bin";
    for (const std::string folder : {"/usr/local/sbin", "/usr/sbin", "/sbin"})
        if ((":" + path + ":").find(":" + folder + ":") == std::string::npos) path += ":" + folder;
    return path;
}

// What argv writes on standard output, without the line end.
std::string OutputLine(const std::vector<std::string>& argv) {
    std::string text;
    // The exit status is not looked at; a program that fails shows up as text that does not match
    // what the test expects.
    RunProgram(argv, &text);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The architecture is asked of dpkg once for the whole suite, before the first SetUp, since
// package() needs it to form the file name. If the package is missing, the assertion in SetUp
// keeps the test body from running.
class DebianPackage : public testing::Test {
protected:
    static void SetUpTestSuite() { architecture_ = OutputLine({"dpkg", "--print-architecture"}); }
    void SetUp() override { ASSERT_TRUE(fs::exists(package())) << package(); }

    // For the architecture amd64 the name ends in _amd64.deb.
    static std::string package() { return PACKAGE_DIR "/zurerur_" PACKAGE_VERSION "_" + architecture_ + ".deb"; }
    // Asked for a single field, dpkg-deb prints the bare value without the field's name.
    static std::string field(const std::string& name) { return OutputLine({"dpkg-deb", "-f", package(), name}); }

    static std::string architecture_;
};

std::string DebianPackage::architecture_;

TEST_F(DebianPackage, HasTheControlFieldsOfThisProgram) {
    EXPECT_EQ(field("Package"), "zurerur");
    EXPECT_EQ(field("Version"), PACKAGE_VERSION);
    EXPECT_EQ(field("Architecture"), architecture_);
    EXPECT_EQ(field("Section"), "text");
    EXPECT_EQ(field("Maintainer"), PACKAGE_MAINTAINER);
    const std::string depends = field("Depends");
    // Each entry stops after >= because the minimum versions depend on the system the package is
    // built on.
    for (const char* library : {"libc6 (>=", "libstdc++6 (>=", "libncursesw6 (>=", "libtinfo6 (>=", "libutf8proc2 (>="})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
    const std::string description = field("Description");
    // The first line is the short description. The lines of the long one start with a blank, and a
    // lone dot stands for an empty line between paragraphs.
    EXPECT_EQ(description.substr(0, description.find('\n')), "rhyming dictionary inside a full-screen text editor");
    EXPECT_NE(description.find("\n Zurerur is a text-mode editor"), std::string::npos) << description;
    EXPECT_NE(description.find("\n .\n"), std::string::npos) << "paragraphs: " << description;
}

TEST_F(DebianPackage, HoldsTheInstalledFilesUnderUsrOwnedByRoot) {
    const CommandOutput listing = RunCommand({"dpkg-deb", "-c", package()});
    ASSERT_EQ(listing.status, 0) << listing.text;
    std::set<std::string> files;
    std::size_t start = 0;
    // Each pass takes one line up to its newline, and `end` is set in the condition before it is
    // used.
    for (std::size_t end; (end = listing.text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = listing.text.substr(start, end - start);
        EXPECT_NE(line.find(" root/root "), std::string::npos) << line;
        // A line ending in ./usr/bin/rhyme gives usr/bin/rhyme here, and bin/rhyme once the four
        // characters of usr/ are taken off below. Directories are checked for owner and place but
        // not collected, as InstalledFiles is compared with files alone.
        const std::string path = line.substr(line.find(" ./") + 3);
        EXPECT_EQ(path.rfind("usr/", 0), 0u) << line;
        if (line[0] != 'd') files.insert(path.substr(4));
    }
    EXPECT_EQ(files, InstalledFiles(true));
}

TEST_F(DebianPackage, LintianFindsNoError) {
    if (RunProgram({"lintian", "--version"}, nullptr) != 0) GTEST_SKIP() << "lintian is not installed";
    // lintian leaves files behind in its temporary folder (mldbm-elf-*): it
    // gets a scratch one, so that the machine's, here a stand-in of the
    // test's own, keeps nothing.
    const ScratchDir machineTmp;
    const SavedEnv tmpdir("TMPDIR", machineTmp.str());
    CommandOutput lintian;
    {
        const ScratchDir tmp;
        lintian = RunCommand({"env", "TMPDIR=" + tmp.str(), "lintian", "--fail-on", "error", package()});
    }
    EXPECT_EQ(lintian.status, 0) << lintian.text;
    EXPECT_EQ(FilesUnder(machineTmp.path()), std::set<std::string>{});
}

TEST_F(DebianPackage, InstallsWithItsCommandsWorkingAndRemovesWithoutATrace) {
    ScratchDir root;
    fs::create_directories(root.path() / "var/lib/dpkg/info");
    fs::create_directories(root.path() / "var/lib/dpkg/updates");
    { std::ofstream status(root.path() / "var/lib/dpkg/status"); }
    const std::vector<std::string> dpkg = {"env",
                                           "PATH=" + PathWithSbin(),
                                           "dpkg",
                                           "--root=" + root.str(),
                                           "--log=/dev/null",
                                           "--force-not-root",
                                           "--force-script-chrootless"};
    auto withDpkg = [&](std::vector<std::string> args) {
        args.insert(args.begin(), dpkg.begin(), dpkg.end());
        return RunCommand(args);
    };
    // The libraries come from the machine, not from the scratch root.
    CommandOutput run = withDpkg({"--force-depends", "--install", package()});
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(FilesUnder(root.path() / "usr"), InstalledFiles(true));
    // The programs name no folder of the build they were made in. (Sanitized
    // builds name their sources, for their reports, which no real package is.)
    for (const char* program : {"usr/bin/rhyme", "usr/libexec/zurerur/Zurerur"}) {
        const std::string bytes = ReadFileBytes(root.path() / program);
        ASSERT_FALSE(bytes.empty()) << program;
        EXPECT_EQ(bytes.find(BUILD_DIR), std::string::npos) << program;
    }

    run = RunCommand({"env", "-u", "RHYME_DATA", (root.path() / "usr/bin/rhyme").string(), "date"});
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_NE(run.text.find("\nfate\n"), std::string::npos) << run.text;
    run = RunCommand({"gzip", "-dc", (root.path() / "usr/share/doc/zurerur/changelog.gz").string()});
    EXPECT_EQ(run.text.rfind("zurerur (" PACKAGE_VERSION ") ", 0), 0u) << "the changelog's last entry: " << run.text;

    run = withDpkg({"--remove", "zurerur"});
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_FALSE(fs::exists(root.path() / "usr"))
        << "left behind: " << testing::PrintToString(FilesUnder(root.path() / "usr"));
}

}  // namespace
