#include "printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "background_jobs.h"
#include "process_signals.h"

namespace host {
namespace {

// Writes all of data to fd, waiting at most kStallMs each time it will not
// take more. Runs in a job's process, where SIGPIPE is ignored.
[[nodiscard]] bool WriteAll(int fd, std::string_view data) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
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
        return false;
    }
    return true;
}

class NoPrinter : public Printer {
public:
    explicit NoPrinter(std::string why) : why_(std::move(why)) {}
    bool Print(std::string_view, std::string& reason) override {
        reason = why_;
        return false;
    }

private:
    std::string why_;
};

// Printers whose jobs run in the background wait a little for them when
// the program ends.
class BackgroundPrinter : public Printer {
public:
    ~BackgroundPrinter() override { jobs_.WaitForJobs(std::chrono::milliseconds(kJobsAtExitMs)); }

protected:
    bool StartJob(const std::function<int()>& work, int keepFd, std::string& reason) {
        if (jobs_.Start(work, keepFd)) return true;
        reason = std::string("no print job could be started: ") + std::strerror(errno);
        return false;
    }

    JobQueue jobs_;
};

class FilePrinter : public BackgroundPrinter {
public:
    explicit FilePrinter(int fd) : fd_(fd) {}
    ~FilePrinter() override { close(fd_); }
    bool Print(std::string_view job, std::string& reason) override {
        return StartJob([&] { return WriteAll(fd_, job) ? 0 : 1; }, fd_, reason);
    }

private:
    int fd_;
};

// Runs a program (argv[0] is its full path) with the job on its standard
// input, once per job.
class ProcessPrinter : public BackgroundPrinter {
public:
    explicit ProcessPrinter(std::vector<std::string> argv) : argv_(std::move(argv)) {}
    bool Print(std::string_view job, std::string& reason) override {
        return StartJob([&] { return RunWithInput(job); }, -1, reason);
    }

private:
    // In the job's process: starts the program, feeds it the job, and waits
    // for it to end, but at most kJobQueueWait.
    int RunWithInput(std::string_view job) {
        int pipefd[2];
        if (pipe2(pipefd, O_CLOEXEC) != 0) return 1;
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) {
            RestoreDefaultSignals();
            dup2(pipefd[0], STDIN_FILENO);
            std::vector<char*> args;
            for (std::string& a : argv_) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(pipefd[0]);
        const bool sent = WriteAll(pipefd[1], job);
        close(pipefd[1]);
        const auto deadline = std::chrono::steady_clock::now() + kJobQueueWait;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) return sent && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
            if (done < 0 && errno != EINTR) return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 1;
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
        const std::string path(value);
        const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) return std::make_unique<NoPrinter>("cannot open " + path + ": " + std::strerror(errno));
        return std::make_unique<FilePrinter>(fd);
    }
    for (const char* spooler : {"lp", "lpr"}) {
        const std::string program = FindOnPath(spooler);
        if (!program.empty()) return std::make_unique<ProcessPrinter>(std::vector<std::string>{program});
    }
    return std::make_unique<NoPrinter>("no print spooler (lp or lpr) is installed, and RHYME_PRINTER is not set");
}

}  // namespace host
