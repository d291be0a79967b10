/*
 * Counts the bytes claimed against a settable limit; it holds no memory itself.
 */
#include "edit_buffer_area.h"

namespace {

std::size_t areaSize = kUnlimitedEditBufferArea;
std::size_t areaUsed = 0;

}  // namespace

void SetEditBufferArea(std::size_t bytes) { areaSize = bytes; }

void ReleaseEditBufferArea() { areaSize = kUnlimitedEditBufferArea; }

std::size_t EditBufferAreaSize() { return areaSize; }

std::size_t EditBufferAreaUsed() { return areaUsed; }

bool ClaimEditBufferBytes(std::size_t bytes) {
    // Subtracting rather than adding keeps a huge request from wrapping round and slipping under
    // the limit.
    if (bytes > areaSize || areaUsed > areaSize - bytes) return false;
    areaUsed += bytes;
    return true;
}

void ReturnEditBufferBytes(std::size_t bytes) { areaUsed = bytes > areaUsed ? 0 : areaUsed - bytes; }
