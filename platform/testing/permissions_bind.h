// File permissions that bind for the time a test needs them, even for root.
#pragma once

#include <linux/capability.h>

#include <cstdint>

// Drops capabilities from the effective set while it lives: by default
// those that let root override file permissions, so that they bind.
class PermissionsBind {
public:
    explicit PermissionsBind(uint32_t dropped = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                                                (1u << CAP_FOWNER));
    ~PermissionsBind();
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};
