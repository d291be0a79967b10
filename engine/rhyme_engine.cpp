#include "rhyme_engine.h"

#include <cstdio>

#include "data_file.h"

using namespace rhymeformat;

RhymeEngine::RhymeEngine() = default;

bool RhymeEngine::OpenDataFile(DataFile& file, const char* name, std::size_t recordSize) {
    ++fileOpens_;
    return file.Open(dataDir_, name, recordSize);
}

void RhymeEngine::SetDataDir(std::string& dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // The whole path is kept: on this host a directory name cut short would
    // name another directory.
    dataDir_ = dir;
}

bool RhymeEngine::LoadSectionTable(std::FILE* messages) {
    DataFile file;
    if (!OpenDataFile(file, kAlphaTabFile, kSectionRecBytes)) {
        std::fputs("Error opening AlphaTab.\n", messages);
        std::fflush(messages);
        return false;
    }
    // Record s describes sub-section 1 of section s. A record that cannot be
    // read (a short or failing file) is marked, so that a lookup that needs it
    // fails as on any other data failure.
    std::array<uint8_t, kSectionCount * kSectionRecBytes> bytes;
    const long read = file.ReadRecords(bytes.data(), kSectionCount);
    for (int s = 0; s < kSectionCount; ++s) {
        sectionRead_[s] = s < read;
        if (!sectionRead_[s]) continue;
        SectionTable[s] = UnpackSectionRec(DecodeSectionRec(&bytes[s * kSectionRecBytes]));
        sectionKeyValues_[s] = KeyValue(SectionTable[s].Key);
    }
    // A failed close leaves the records already read as good as they are.
    static_cast<void>(file.Close());

    BlockLoaded = false;
    NoList = true;
    SavedEnding.clear();
    EndBlock = 0;
    CurBlock = 0;
    return true;
}
