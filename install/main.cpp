// Install: copies the distribution of Tavin Zurerur Dictionary from a source
// drive to a directory and writes the launchers that start it from there.

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "dos_drives.h"
#include "file_system.h"
#include "installer.h"
#include "process_signals.h"
#include "terminal_console.h"

namespace {

std::string ProgramDirectory(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = std::filesystem::weakly_canonical(argv0, error);
    return error ? std::string() : program.parent_path().string();
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

int main(int, char** argv) {
    // The installation then ends "not completed" with the terminal given back
    // when a copy meets the file-size limit, not in the middle of the copy.
    host::TreatFileSizeLimitAsWriteError();
    host::DosDrives drives = host::DosDrives::FromEnvironment(std::getenv, ProgramDirectory(argv[0]), HomeDirectory());
    drives.StartIn(host::CurrentDirectory());

    console::TerminalConsole console;
    if (!console.Active()) {
        std::fprintf(stderr, "Install: %s.\n", console.Error().c_str());
        return 1;
    }
    return install::RunInstaller(console, drives);
}
