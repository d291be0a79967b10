#include "background_jobs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <initializer_list>
#include <thread>
#include <vector>

#include "process_signals.h"

namespace host {
namespace {

constexpr long kMaxFdToClose = 65536;

// The running jobs: their process ids (0 for a free place) and queues.
// The SIGCHLD handler frees the places of those that ended. The table grows
// as jobs are queued, with no bound of its own (the system's limit on
// processes is the bound); it changes only while SIGCHLD is blocked, so the
// handler never sees it change. It is never destroyed: a job may end while
// the program exits, after the destructors of static objects have run.
struct Job {
    // Written by the signal handler at any moment, hence the volatile sig_atomic_t.
    volatile sig_atomic_t pid;
    const JobQueue* queue;
};
std::vector<Job>& g_jobs = *new std::vector<Job>;

void ReapFinished() {
    for (Job& job : g_jobs) {
        const pid_t pid = job.pid;
        // Asks for each known pid instead of any child, so the status of children started
        // elsewhere is left for their own waiters. The result is 0 while the child runs; an error
        // also frees the place.
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) job.pid = 0;
    }
}

void OnChildEnded(int) {
    // waitpid may change errno just before the interrupted code reads it.
    const int savedErrno = errno;
    ReapFinished();
    errno = savedErrno;
}

void InstallReaper() {
    static bool installed = false;
    if (installed) return;
    struct sigaction sa {};
    sa.sa_handler = OnChildEnded;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    installed = sigaction(SIGCHLD, &sa, nullptr) == 0;
}

// Holds SIGCHLD back while the table of jobs changes.
class ChildSignalBlocked {
public:
    ChildSignalBlocked() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGCHLD);
        sigprocmask(SIG_BLOCK, &set, &saved_);
    }
    ~ChildSignalBlocked() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    ChildSignalBlocked(const ChildSignalBlocked&) = delete;
    ChildSignalBlocked& operator=(const ChildSignalBlocked&) = delete;

private:
    sigset_t saved_;
};

// With SIGCHLD blocked.
Job& FreePlace() {
    for (Job& job : g_jobs)
        if (job.pid == 0) return job;
    return g_jobs.emplace_back(Job{0, nullptr});
}

// With SIGCHLD blocked.
int RunningJobs(const JobQueue* queue) {
    return static_cast<int>(std::count_if(g_jobs.begin(), g_jobs.end(),
                                          [&](const Job& job) { return job.pid != 0 && job.queue == queue; }));
}

// In the child: no descriptor of the program's stays open (its terminal
// above all), except those the job needs.
void CloseInherited(std::initializer_list<int> keep) {
    auto kept = [&](int fd) { return std::find(keep.begin(), keep.end(), fd) != keep.end(); };
    const long openMax = sysconf(_SC_OPEN_MAX);
    // No limit (-1) or a huge one falls back to kMaxFdToClose, which bounds the loop below.
    const long last = openMax > 0 && openMax < kMaxFdToClose ? openMax : kMaxFdToClose;
    for (int fd = 3; fd < last; ++fd)
        if (!kept(fd)) close(fd);
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        if (!kept(fd) && null >= 0) dup2(null, fd);
    // If one of the standard three was closed, /dev/null may have taken its number and must then
    // stay open.
    if (null > 2 && !kept(null)) close(null);
}

// waitMs: how long to wait at most for the job before it to end.
[[noreturn]] void RunChild(const std::function<int()>& work, int keepFd, int doneFd, int previousDone, int waitMs) {
    RestoreDefaultSignals();
    IgnoreSignal(SIGPIPE);  // a reader that went away is a write error
    setsid();
    CloseInherited({keepFd, doneFd, previousDone});
    if (previousDone >= 0) {
        pollfd p{previousDone, POLLIN, 0};
        poll(&p, 1, waitMs);
        close(previousDone);
    }
    _exit(work());
}

}  // namespace

JobQueue::~JobQueue() {
    if (newestDone_ >= 0) close(newestDone_);
}

bool JobQueue::Start(const std::function<int()>& work, int keepFd) {
    InstallReaper();
    const ChildSignalBlocked blocked;
    ReapFinished();
    // Each job ahead may take its own time in turn: the wait grows with
    // them, so that a long queue keeps its order.
    const long long waitMs =
        static_cast<long long>(RunningJobs(this)) * std::chrono::milliseconds(kJobQueueWait).count();
    Job& place = FreePlace();
    int done[2];
    if (pipe2(done, O_CLOEXEC) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) RunChild(work, keepFd, done[1], newestDone_, static_cast<int>(std::min<long long>(waitMs, INT_MAX)));
    const int forkError = errno;
    close(done[1]);
    if (pid < 0) {
        close(done[0]);
        errno = forkError;
        return false;
    }
    place.queue = this;
    place.pid = pid;
    if (newestDone_ >= 0) close(newestDone_);
    newestDone_ = done[0];
    return true;
}

bool JobQueue::WaitForJobs(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool running = false;
        {
            const ChildSignalBlocked blocked;
            ReapFinished();
            for (const Job& job : g_jobs) running = running || (job.pid != 0 && job.queue == this);
        }
        // Tested before the deadline, so even a limit of 0 checks the jobs once.
        if (!running) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace host
