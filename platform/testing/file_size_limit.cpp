/*
 * Lowers the soft file-size limit with SIGXFSZ ignored; the destructor restores the limit, if it
 * was changed, and then the handler.
 */
#include "file_size_limit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t limit) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit small = saved_;
    small.rlim_cur = limit;
    taken_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (taken_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
}
