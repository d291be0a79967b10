/*
 * Checks that waiting on one queue is not held up by a job in another, using a child blocked on a
 * pipe as the long-running job.
 */
#include "background_jobs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

namespace host {
namespace {

using std::chrono::steady_clock;

// A job that runs until the end of its pipe is closed.
bool StartHeldJob(JobQueue& queue, int heldFd) {
    return queue.Start(
        [heldFd] {
            char byte = 0;
            // Returns 0 at end-of-file, which arrives once the test closes the write end it holds.
            return static_cast<int>(::read(heldFd, &byte, 1));
        },
        heldFd);
}

TEST(BackgroundJobs, WaitingForOneQueueWaitsForItsOwnJobsOnly) {
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    JobQueue busy, quick;
    ASSERT_TRUE(StartHeldJob(busy, held[0]));
    ::close(held[0]);
    ASSERT_TRUE(quick.Start([] { return 0; }));
    const auto start = steady_clock::now();
    EXPECT_TRUE(quick.WaitForJobs(std::chrono::seconds(5)));
    // Below the five-second limit, so a wait that ran to its timeout would fail here.
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_FALSE(busy.WaitForJobs(std::chrono::milliseconds(50)));
    ::close(held[1]);
    EXPECT_TRUE(busy.WaitForJobs(std::chrono::seconds(5)));
}

}  // namespace
}  // namespace host
