/*
 * Turns raw section and RhymTab.dat bytes into records, and the Start byte into flags and back;
 * callers must pass a whole record.
 */
#include "data_records.h"

#include <cstring>

TSectionRec DecodeSectionRec(const uint8_t* bytes) {
    TSectionRec rec;
    std::memcpy(rec.Key.data(), bytes, rec.Key.size());
    rec.Start = bytes[8];
    return rec;
}

TSectionEntry UnpackSectionRec(const TSectionRec& rec) {
    TSectionEntry entry;
    entry.Key = rec.Key;
    unsigned mask = 128;
    // Start 5 sets only StartBits[6] (weight 4) and StartBits[8] (weight 1).
    for (int i = 1; i <= 8; ++i, mask >>= 1) entry.StartBits[i] = (rec.Start & mask) != 0;
    return entry;
}

int StartOf(const TSectionEntry& entry) {
    int start = 0;
    // Most significant bit first, so flags 6 and 8 give 1, 2, then 5.
    for (int i = 1; i <= 8; ++i) start = start * 2 + (entry.StartBits[i] ? 1 : 0);
    return start;
}

TListPos DecodeListPos(const uint8_t* bytes) {
    TListPos pos;
    // Bytes FF FF become -1, a start block LookupList rejects.
    pos.Block = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | bytes[1] << 8));
    pos.Bit = static_cast<int16_t>(static_cast<uint16_t>(bytes[2] | bytes[3] << 8));
    return pos;
}
