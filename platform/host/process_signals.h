#pragma once

namespace host {

// Signal dispositions the whole process shares, set once at start-up, and
// undone in a child before it runs another program.

// A write past the file-size limit (ulimit -f) then fails with EFBIG, an
// ordinary write error like a full disk's, instead of ending the process
// with SIGXFSZ. Call it first thing in main.
void TreatFileSizeLimitAsWriteError();

// In a child between fork and exec: every signal gets its default action
// and none is blocked, so that the program it runs starts as a shell would
// start it, not with what this process ignores or blocks for itself.
void RestoreDefaultSignals();

}  // namespace host
