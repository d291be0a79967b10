// The memory the editors' text buffers are drawn from. A program sets its
// size once at start-up, from its own split of the memory, and gives it
// back when it ends; every editor's buffer is charged against it, so the
// editors together never hold more than the program granted them. Before
// an area is set (and after it is given back) buffers are not limited.
#pragma once

#include <cstddef>
#include <limits>

constexpr std::size_t kUnlimitedEditBufferArea = std::numeric_limits<std::size_t>::max();

void SetEditBufferArea(std::size_t bytes);
void ReleaseEditBufferArea();
std::size_t EditBufferAreaSize();
// Bytes the live buffers hold.
std::size_t EditBufferAreaUsed();

// A buffer takes bytes from the area (false, and nothing taken, when they
// are not left) and gives them back.
[[nodiscard]] bool ClaimEditBufferBytes(std::size_t bytes);
void ReturnEditBufferBytes(std::size_t bytes);
