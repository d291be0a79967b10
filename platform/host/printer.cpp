#include "host/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

// How long a printer may keep us waiting before a job is given up on:
// per write that makes no progress, and for a job's process to finish.
constexpr int kStallMs = 10000;
constexpr auto kJobWait = std::chrono::seconds(30);

// Writes all of data to a non-blocking descriptor, waiting at most kStallMs
// each time it will not take more. SIGPIPE is held off so a reader that
// went away ends the job instead of the program.
void WriteAll(int fd, std::string_view data) {
  struct sigaction ignore {}, saved {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &saved);
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n > 0) {
      data.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (poll(&p, 1, kStallMs) > 0 && !(p.revents & (POLLERR | POLLHUP))) continue;
    }
    break;
  }
  sigaction(SIGPIPE, &saved, nullptr);
}

class NoPrinter : public Printer {
 public:
  void Print(std::string_view) override {}
};

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(int fd) : fd_(fd) {}
  ~FilePrinter() override { close(fd_); }
  void Print(std::string_view job) override { WriteAll(fd_, job); }

 private:
  int fd_;
};

// Runs a program (argv[0] is its full path) with the job on its standard
// input, once per job.
class ProcessPrinter : public Printer {
 public:
  explicit ProcessPrinter(std::vector<std::string> argv) : argv_(std::move(argv)) {}
  void Print(std::string_view job) override {
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0) return;
    const pid_t pid = fork();
    if (pid < 0) {
      close(pipefd[0]);
      close(pipefd[1]);
      return;
    }
    if (pid == 0) {
      dup2(pipefd[0], STDIN_FILENO);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      std::vector<char*> args;
      for (std::string& a : argv_) args.push_back(a.data());
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    close(pipefd[0]);
    fcntl(pipefd[1], F_SETFL, O_NONBLOCK);
    WriteAll(pipefd[1], job);
    close(pipefd[1]);
    Reap(pid);
  }

 private:
  // Waits for the job's process, but not without end: one that is still
  // busy after kJobWait is left to finish on its own.
  static void Reap(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kJobWait;
    while (std::chrono::steady_clock::now() < deadline) {
      const pid_t done = waitpid(pid, nullptr, WNOHANG);
      if (done == pid || (done < 0 && errno != EINTR)) return;
      usleep(10000);
    }
  }

  std::vector<std::string> argv_;
};

// The full path of a program on PATH, empty when there is none.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::string_view rest(path);
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

std::unique_ptr<Printer> OpenPrinter(const char* setting) {
  const std::string_view value = setting ? setting : "";
  if (!value.empty() && value.front() == '|') {
    return std::make_unique<ProcessPrinter>(
        std::vector<std::string>{"/bin/sh", "-c", std::string(value.substr(1))});
  }
  if (!value.empty()) {
    // Non-blocking, so that opening a FIFO nobody reads fails at once.
    const int fd = open(std::string(value).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::make_unique<NoPrinter>();
    return std::make_unique<FilePrinter>(fd);
  }
  for (const char* spooler : {"lp", "lpr"}) {
    const std::string program = FindOnPath(spooler);
    if (!program.empty()) return std::make_unique<ProcessPrinter>(std::vector<std::string>{program});
  }
  return std::make_unique<NoPrinter>();
}

}  // namespace host
