/*
 * Clears bits from the calling thread's effective capabilities but leaves them permitted, which
 * lets the destructor raise them again.
 */
#include "permissions_bind.h"

#include <sys/syscall.h>
#include <unistd.h>

PermissionsBind::PermissionsBind(uint32_t dropped) {
    ::syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct data[2] = {saved_[0], saved_[1]};
    data[0].effective &= ~dropped;
    ::syscall(SYS_capset, &header_, data);
}

PermissionsBind::~PermissionsBind() { ::syscall(SYS_capset, &header_, saved_); }
