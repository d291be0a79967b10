#include "host/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("printer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PrinterTest, AFileOrDeviceIsOpenedOnceAndEachJobAppended) {
  const fs::path out = dir_ / "printer.out";
  std::ofstream(out) << "earlier\r\n";
  auto printer = OpenPrinter(out.c_str());
  printer->Print("one\r\n");
  printer->Print("two\r\n");
  EXPECT_EQ(Slurp(out), "earlier\r\none\r\ntwo\r\n");
}

TEST_F(PrinterTest, ACommandGetsEachJobOnItsInput) {
  const fs::path out = dir_ / "jobs";
  const std::string setting = "|cat >> '" + out.string() + "'; echo ---- >> '" + out.string() + "'";
  auto printer = OpenPrinter(setting.c_str());
  printer->Print("a\r\nb\r\n");
  printer->Print("c\r\n");
  EXPECT_EQ(Slurp(out), "a\r\nb\r\n----\nc\r\n----\n");
}

TEST_F(PrinterTest, APrintAlwaysEnds) {
  // A command that never reads, a FIFO nobody reads, a place that cannot
  // be written: each job is given up, and the program goes on.
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big(200000, 'x');
  const auto start = std::chrono::steady_clock::now();
  OpenPrinter("|exit 0")->Print(big);
  OpenPrinter(fifo.c_str())->Print(big);
  OpenPrinter((dir_ / "missing" / "file").c_str())->Print(big);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(PrinterTest, WithoutSettingTheSpoolerOnThePathGetsTheJob) {
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  const fs::path out = dir_ / "spooled";
  std::ofstream(bin / "lpr") << "#!/bin/sh\ncat > '" << out.string() << "'\n";
  fs::permissions(bin / "lpr", fs::perms::owner_all);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":/bin:/usr/bin").c_str(), 1);
  auto printer = OpenPrinter(nullptr);
  setenv("PATH", savedPath.c_str(), 1);
  printer->Print("spooled\r\n");
  EXPECT_EQ(Slurp(out), "spooled\r\n") << "lp is not there, so lpr takes it";
}

}  // namespace
}  // namespace host
