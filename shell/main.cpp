// Zurerur: the rhyming dictionary in a full-screen editor.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/printer.h"
#include "ncurses_terminal.h"
#include "rhyme_app.h"
#include "rhyme_engine.h"

int main(int argc, char** argv) {
    std::string error;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::Open(error);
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
    return 0;
}
