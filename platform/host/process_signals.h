#pragma once

#include <signal.h>

namespace host {

// Signal dispositions the whole process shares, set once at start-up, and
// undone in a child before it runs another program.

// Sets sig to be ignored; its action before goes to saved, where given.
void IgnoreSignal(int sig, struct sigaction* saved = nullptr);

// A write past the file-size limit (ulimit -f) then fails with EFBIG, an
// ordinary write error like a full disk's, instead of ending the process
// with SIGXFSZ. Call it first thing in main.
void TreatFileSizeLimitAsWriteError();

// Ends the process as signal sig would have, with its default action, so
// that whoever started it sees why; for a program told to end (SIGHUP,
// SIGTERM, SIGINT, ...) once it has put everything away. Does nothing for 0.
void EndAsSignalWould(int sig);

// In a child between fork and exec: every signal gets its default action
// and none is blocked, so that the program it runs starts as a shell would
// start it, not with what this process ignores or blocks for itself.
void RestoreDefaultSignals();

}  // namespace host
