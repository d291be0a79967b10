/*
 * Changes signal actions with sigaction and signal, and the signal mask with sigprocmask; it keeps
 * no state of its own.
 */
#include "process_signals.h"

#include <signal.h>

namespace host {

void IgnoreSignal(int sig, struct sigaction* saved) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(sig, &ignore, saved);
}

void TreatFileSizeLimitAsWriteError() { IgnoreSignal(SIGXFSZ); }

void EndAsSignalWould(int sig) {
    if (sig == 0) return;
    signal(sig, SIG_DFL);
    raise(sig);
}

void RestoreDefaultSignals() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig) {
        // The system refuses a new action for these two, so the loop passes them by.
        if (sig != SIGKILL && sig != SIGSTOP) sigaction(sig, &standard, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace host
