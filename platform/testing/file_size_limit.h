// A file-size limit for the time a test needs one.
#pragma once

#include <sys/resource.h>

// Files may grow to at most limit bytes while it lives; writing further
// fails with EFBIG instead of killing the process, as the program itself
// takes the limit. Both are put back as they were when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit could be set.
    [[nodiscard]] bool taken() const { return taken_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    bool taken_ = false;
};
