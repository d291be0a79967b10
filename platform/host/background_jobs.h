#pragma once

#include <chrono>
#include <functional>

namespace host {

// Work the program hands to child processes of its own and does not wait
// for, such as print jobs. The jobs of one queue run one after another, in
// the order they were started: each waits for the one before it to end,
// but never longer than kJobQueueWait for each job still running ahead of
// it. A queue holds as many jobs as the system lets the program start. A
// child is reaped the moment it ends (by a SIGCHLD handler), so none is
// ever left a zombie. A job runs in its own session, away from the
// terminal, with no file open but those it keeps.
inline constexpr auto kJobQueueWait = std::chrono::seconds(30);

class JobQueue {
public:
    JobQueue() = default;
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    // Forks a child that runs work and ends with its result as exit status,
    // and returns at once. keepFd, when not negative, is a descriptor the
    // work needs; every other one above standard error is closed in the
    // child, and the standard three lead to /dev/null. False, errno set,
    // when no child could be made.
    bool Start(const std::function<int()>& work, int keepFd = -1);

    // Waits until every job of this queue has ended, but at most limit; true
    // when none is left. Jobs still running then go on without us.
    bool WaitForJobs(std::chrono::milliseconds limit);

private:
    // Reads end-of-file once the newest job has ended: the write end of its
    // pipe is open in that job's process only.
    int newestDone_ = -1;
};

}  // namespace host
