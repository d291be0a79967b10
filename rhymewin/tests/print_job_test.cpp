/*
 * Checks what PrintText hands the printer, what reason it gives on failure, and that its scratch
 * file is gone afterwards. Each test works in its own directory, since the scratch file is made
 * under a relative name, and uses a printer that records its jobs or refuses them.
 */
#include "print_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "file_bytes.h"
#include "saved_cwd.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class RecordingPrinter : public host::Printer {
public:
    bool Print(std::string_view job, std::string&) override {
        // The job is only a view, so it is copied for the test to read after PrintText has
        // returned.
        jobs.emplace_back(job);
        return true;
    }
    std::vector<std::string> jobs;
};

// Each test runs in a scratch directory of its own.
class PrintJob : public ::testing::Test {
protected:
    void SetUp() override { inDir_.emplace(dir_.path()); }
    // The working directory is given back before dir_ is destroyed.
    void TearDown() override { inDir_.reset(); }
    ScratchDir dir_;
    std::optional<SavedCwd> inDir_;
};

TEST_F(PrintJob, LinesGoOutWithCrLfCutAt255AndEndAtCtrlZ) {
    struct Case {
        std::string text;
        std::string printed;
    };
    // Of these 300 characters 255 are printed; the other 45 are dropped, not wrapped onto a line
    // of their own.
    const std::string longLine(300, 'a');
    // An unfinished line still gets its CR LF, before Ctrl-Z too, but a Ctrl-Z at the start of a
    // line adds no empty line. The literal with \x1A is split because the a and f of the next word
    // are hex digits and would lengthen the escape.
    const Case cases[] = {
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"one\r\ntwo", "one\r\ntwo\r\n"},
        {"unix\nlines\n", "unix\r\nlines\r\n"},
        {"old\rmac\r", "old\r\nmac\r\n"},
        {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
        {longLine + "\r\nnext\r\n", std::string(255, 'a') + "\r\nnext\r\n"},
        {"before\r\nhalf\x1A"
         "after\r\n",
         "before\r\nhalf\r\n"},
        {"x\r\n\x1Ay\r\n", "x\r\n"},
    };
    for (const Case& c : cases) {
        RecordingPrinter printer;
        std::string reason;
        EXPECT_TRUE(PrintText(c.text, printer, reason)) << c.text;
        // Stops the test here when there is no job, as jobs[0] would then not exist.
        ASSERT_EQ(printer.jobs.size(), 1u) << c.text;
        EXPECT_EQ(printer.jobs[0], c.printed) << c.text;
    }
}

TEST_F(PrintJob, AnEmptyTextPrintsNothingAndLeavesNoScratchFile) {
    RecordingPrinter printer;
    std::string reason;
    EXPECT_TRUE(PrintText("", printer, reason)) << "nothing to print is no failure";
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(fs::exists(kScratchFileName));
}

TEST_F(PrintJob, AnExistingScratchFileIsReplacedAndALinkThereIsNotFollowed) {
    std::ofstream("victim") << "keep me";
    // Opening the scratch name for writing would go through the link and overwrite victim, so the
    // link itself has to be replaced.
    fs::create_symlink("victim", kScratchFileName);
    RecordingPrinter printer;
    std::string reason;
    EXPECT_TRUE(PrintText("poem\r\n", printer, reason));
    EXPECT_EQ(printer.jobs.at(0), "poem\r\n");
    EXPECT_EQ(ReadFileBytes("victim"), "keep me");
    // symlink_status looks at the link itself; plain exists would follow it and miss a dangling
    // one.
    EXPECT_FALSE(fs::exists(fs::symlink_status(kScratchFileName)));
}

TEST_F(PrintJob, AScratchFileThatCannotBeMadePrintsNothingAndSaysWhy) {
    fs::create_directory(kScratchFileName);  // a directory cannot be replaced by the file
    RecordingPrinter printer;
    std::string reason;
    EXPECT_FALSE(PrintText("poem\r\n", printer, reason));
    EXPECT_EQ(reason, "cannot make the scratch file Temporar.tmp: File exists");
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(fs::is_directory(kScratchFileName)) << "what stood there is left alone";
}

TEST_F(PrintJob, APrinterThatTakesNoJobIsToldAndTheScratchFileGoes) {
    // The refusal's reason must come back unchanged, and the scratch file must go although nothing
    // was printed.
    struct Refusing : host::Printer {
        bool Print(std::string_view, std::string& reason) override {
            reason = "no printer";
            return false;
        }
    } printer;
    std::string reason;
    EXPECT_FALSE(PrintText("poem\r\n", printer, reason));
    EXPECT_EQ(reason, "no printer");
    EXPECT_FALSE(fs::exists(kScratchFileName));
}

}  // namespace
