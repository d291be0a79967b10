// How the free memory at start-up is split between the heap and the area
// the editors take their text buffers from. The free memory is a figure in
// 16-byte paragraphs that stands for what the program found free when it
// started: ZURERUR_FREE_PARAGRAPHS when set, else kDefaultFreeParagraphs.
#pragma once

#include <cstddef>

// The part of the free memory that stays for ordinary allocations.
inline constexpr long HeapReserve = 2048;
inline constexpr long kParagraph = 16;
// 16 MiB: room for some 250 full 65520-byte texts.
inline constexpr long kDefaultFreeParagraphs = 1024L * 1024L;

long FreeParagraphs();
// The edit-buffer area, in paragraphs, for free paragraphs of free memory:
// all above HeapReserve, nothing when no more than HeapReserve is free.
long EditBufferParagraphs(long free);
