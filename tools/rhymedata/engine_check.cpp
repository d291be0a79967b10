/*
 * Steps through rhyme lists with one engine, which itself keeps the place in the list between
 * NextRhymeWord calls. Open comes before any lookup, and each lookup starts with FindRhymeList to
 * select its list.
 */
#include "engine_check.h"

namespace rhymedata {

bool EngineCheck::Open(const std::filesystem::path& dir) {
    std::string path = dir.string();
    engine_.SetDataDir(path);
    return engine_.LoadSectionTable();
}

Lookup EngineCheck::Find(std::string_view word) {
    LookupStatus status = kLookupOk;
    engine_.FindRhymeList(word, status);
    if (status == kLookupNotFound) return Lookup::NotFound;
    if (status != kLookupOk) return Lookup::DataFailed;
    std::string next;
    for (;;) {
        engine_.NextRhymeWord(next, status);
        // An empty word marks the end of the list, so the status is tested first to tell a failed
        // read from a finished one.
        if (status != kLookupOk) return Lookup::DataFailed;
        if (next.empty()) return Lookup::OtherList;
        if (next == word) return Lookup::OwnList;
    }
}

bool EngineCheck::ReadList(std::string_view word, std::vector<std::string>& words) {
    words.clear();
    LookupStatus status = kLookupOk;
    engine_.FindRhymeList(word, status);
    if (status != kLookupOk) return false;
    std::string next;
    for (;;) {
        engine_.NextRhymeWord(next, status);
        // After a failure partway, the words read so far stay in words.
        if (status != kLookupOk) return false;
        if (next.empty()) return true;
        words.push_back(next);
    }
}

}  // namespace rhymedata
