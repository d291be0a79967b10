/*
 * Points the standard output descriptor at a temporary file and later reads that file back; a
 * negative saved_ means nothing is being captured, which makes a second Release harmless.
 */
#include "stdout_capture.h"

#include <unistd.h>

StdoutCapture::StdoutCapture() {
    // Text buffered earlier would otherwise end up in the file.
    std::fflush(stdout);
    file_ = std::tmpfile();
    if (!file_) return;
    saved_ = dup(STDOUT_FILENO);
    if (saved_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        std::fclose(file_);
        saved_ = -1;
        file_ = nullptr;
    }
}

StdoutCapture::~StdoutCapture() { Release(); }

std::string StdoutCapture::Release() {
    std::string held;
    if (saved_ < 0) return held;
    // Pushes the last held text into the file before the descriptor is switched back.
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
    char buffer[512];
    ssize_t n;
    // Writing left the file offset at the end, so pread names its own, starting from 0.
    while ((n = pread(fileno(file_), buffer, sizeof buffer, static_cast<off_t>(held.size()))) > 0)
        held.append(buffer, static_cast<std::size_t>(n));
    std::fclose(file_);
    file_ = nullptr;
    return held;
}
