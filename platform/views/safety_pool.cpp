/*
 * Frees a spare heap block when operator new fails, so that it can retry; with the block gone, the
 * handler removes itself and new throws.
 */
#include "safety_pool.h"

#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kPoolSize = 64 * 1024;
void* pool = nullptr;

void ReleasePool() {
    if (!pool) {
        std::set_new_handler(nullptr);
        return;
    }
    std::free(pool);
    pool = nullptr;
}

}  // namespace

void InstallSafetyPool() {
    if (!pool) pool = std::malloc(kPoolSize);
    std::set_new_handler(ReleasePool);
}

bool SafetyPoolSpent() {
    if (!pool) InstallSafetyPool();
    return pool == nullptr;
}
