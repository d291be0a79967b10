// Zurerur: the rhyming dictionary in a full-screen editor.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "file_system.h"
#include "ncurses_terminal.h"
#include "printer.h"
#include "process_signals.h"
#include "rhyme_app.h"
#include "rhyme_engine.h"

namespace {

// Runs the program; the signal that ended it early (SIGHUP, SIGTERM, SIGINT
// and the others that ask a program to end) in endSignal, 0 when none did.
int Run(int argc, char** argv, int& endSignal) {
    std::string error;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "Zurerur: %s\n", error.c_str());
        return 1;
    }
    RhymeEngine engine;
    const std::unique_ptr<host::Printer> printer = host::OpenPrinter(std::getenv("RHYME_PRINTER"));
    const std::vector<std::string> args(argv + 1, argv + argc);

    TRhymeApp app(*terminal, engine, *printer, args);
    if (!app.started()) return 1;
    app.run();
    endSignal = terminal->endSignal();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    host::TreatFileSizeLimitAsWriteError();
    // Names typed later are taken to lie here even should the folder go
    // away meanwhile.
    host::RememberCurrentDirectory();
    int endSignal = 0;
    const int status = Run(argc, argv, endSignal);
    host::EndAsSignalWould(endSignal);  // everything is put away
    return status;
}
