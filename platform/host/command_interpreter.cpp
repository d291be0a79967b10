/*
 * Starts the interpreter as a child and waits for it, with the terminal's signals ignored
 * meanwhile and their saved handling put back at the end.
 */
#include "command_interpreter.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "process_signals.h"

namespace host {

void RunCommandInterpreter() {
    std::string program = "/bin/sh";
    for (const char* name : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            program = value;
            break;
        }
    }

    struct sigaction savedInt {
    }, savedQuit{};
    IgnoreSignal(SIGINT, &savedInt);
    IgnoreSignal(SIGQUIT, &savedQuit);
    const pid_t pid = fork();
    if (pid == 0) {
        // Ignored signals would stay ignored across execv.
        RestoreDefaultSignals();
        char* argv[] = {program.data(), nullptr};
        execv(program.c_str(), argv);
        _exit(127);
    }
    if (pid > 0) {
        // A signal that interrupts the wait must not end it while the interpreter still runs.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    }
    sigaction(SIGINT, &savedInt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
}

}  // namespace host
