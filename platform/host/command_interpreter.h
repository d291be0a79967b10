#pragma once

namespace host {

// Runs the user's command interpreter with no arguments and waits until it
// ends: the program COMSPEC names, else SHELL, else /bin/sh. The variable's
// value is taken as the program's path, never given to a shell to parse.
// While it runs this process ignores the terminal's interrupt and quit
// keys, which belong to the interpreter. Nothing is reported: an
// interpreter that cannot be started simply returns at once.
void RunCommandInterpreter();

}  // namespace host
