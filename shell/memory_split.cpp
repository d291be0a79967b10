/*
 * Reads the free-memory figure from the environment, or takes the default, and subtracts the
 * heap's part.
 */
#include "memory_split.h"

#include <cerrno>
#include <cstdlib>

long FreeParagraphs() {
    const char* setting = std::getenv("ZURERUR_FREE_PARAGRAPHS");
    if (!setting || !*setting) return kDefaultFreeParagraphs;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(setting, &end, 10);
    // Trailing text such as 12k, a negative number or an overflow gives the default.
    if (errno != 0 || *end != '\0' || value < 0) return kDefaultFreeParagraphs;
    return value;
}

long EditBufferParagraphs(long free) { return free > HeapReserve ? free - HeapReserve : 0; }
