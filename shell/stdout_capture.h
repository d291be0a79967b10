// Holds back what is written to standard output while the terminal shows
// the program's screen, so a message written then can be shown once the
// screen has been given back.
#pragma once

#include <cstdio>
#include <string>

class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();  // puts standard output back, dropping what was held
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Puts standard output back and yields what was written meanwhile.
    std::string Release();

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};
