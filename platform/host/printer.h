#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

// The printer the program prints on, chosen once at start-up. Each print is
// handed over as one job; a job always ends, whether or not the printer
// took it, and nothing is reported (a printer tells us nothing back).
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void Print(std::string_view job) = 0;
};

// The printer a setting names (the value of RHYME_PRINTER; null or empty
// when unset):
//   "|command"  each job goes to the standard input of the command, run by
//               /bin/sh, its output discarded;
//   a path      a device or file, opened now for appending, each job
//               written at its end;
//   unset       each job goes to the system's print spooler, lp or else
//               lpr, found on PATH now.
// When nothing can be opened the printer swallows its jobs.
std::unique_ptr<Printer> OpenPrinter(const char* setting);

}  // namespace host
