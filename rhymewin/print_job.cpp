#include "print_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include "write_all.h"

namespace {

constexpr std::size_t kMaxLine = 255;
constexpr char kEndOfFile = 26;  // Ctrl-Z

// The old name is removed and the file made anew, exclusively, so whatever
// stood there (a file, a link to somewhere else) is never written through.
int CreateScratchFile() {
    unlink(kScratchFileName);
    return open(kScratchFileName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The printed form of the scratch file's content: lines end at CR (an LF
// right after it belongs to the line end) or at a lone LF, as texts on this
// host end their lines; each keeps its first 255 characters; Ctrl-Z ends
// the text.
std::string PrinterLines(std::string_view content) {
    std::string job;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = pos;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n' && content[end] != kEndOfFile)
            ++end;
        const bool atEof = end < content.size() && content[end] == kEndOfFile;
        if (atEof && end == pos) break;
        const std::string_view line = content.substr(pos, end - pos);
        job.append(line.substr(0, kMaxLine));
        job += "\r\n";
        if (atEof || end == content.size()) break;
        pos = end + 1;
        if (content[end] == '\r' && pos < content.size() && content[pos] == '\n') ++pos;
    }
    return job;
}

std::string ReadAll(int fd) {
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

}  // namespace

bool PrintText(std::string_view text, host::Printer& printer, std::string& reason) {
    const auto failed = [&](const char* what) {
        reason = std::string(what) + " the scratch file " + kScratchFileName + ": " + std::strerror(errno);
        return false;
    };
    const int out = CreateScratchFile();
    if (out < 0) return failed("cannot make");
    const bool written = host::WriteAll(out, text);
    const int writeError = errno;
    close(out);
    bool printed = false;
    if (!written) {
        errno = writeError;
        printed = failed("cannot write");
    } else if (const int in = open(kScratchFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC); in < 0) {
        printed = failed("cannot read back");
    } else {
        const std::string job = PrinterLines(ReadAll(in));
        close(in);
        printed = job.empty() || printer.Print(job, reason);
    }
    unlink(kScratchFileName);
    return printed;
}
