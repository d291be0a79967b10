#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

// The printer the program prints on, chosen once at start-up. Each print is
// handed over as one job, which runs in the background (see
// background_jobs.h): Print returns at once and jobs reach the printer one
// after another. A job that cannot be handed over is reported; what
// becomes of one that was is not (a printer tells us nothing back). A job
// always ends: a printer that takes nothing for kStallMs, or a command
// still running kJobQueueWait after it got its job, is given up on.
class Printer {
public:
    virtual ~Printer() = default;
    // Hands job over. False, reason saying why in words for the user, when
    // it cannot be: there is no printer, or the system starts no job.
    [[nodiscard]] virtual bool Print(std::string_view job, std::string& reason) = 0;
};

// How long a printer may take nothing before its job is given up on.
inline constexpr int kStallMs = 10000;
// How long the program, when it ends, waits for print jobs still running;
// then it leaves them to finish on their own.
inline constexpr int kJobsAtExitMs = 2000;

// The printer a setting names (the value of RHYME_PRINTER; null or empty
// when unset):
//   "|command"  each job goes to the standard input of the command, run by
//               /bin/sh, its output discarded;
//   a path      a device or file, opened now for appending (made, when it
//               is not there, with the umask's permissions), each job
//               written at its end;
//   unset       each job goes to the system's print spooler, lp or else
//               lpr, found on PATH now.
// When nothing can be opened, the printer refuses every job, saying what
// could not be opened.
std::unique_ptr<Printer> OpenPrinter(const char* setting);

}  // namespace host
