// Helpers for the engine tests: a scratch data directory that removes itself,
// data files written by the rhyme data writer, and reading a whole list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data_file_images.h"
#include "rhyme_data_writer.h"
#include "rhyme_engine.h"
#include "scratch_dir.h"

namespace enginetest {

using ::ScratchDir;

rhymedata::DataFileImages Images(const rhymedata::RhymeData& data);
void Write(const rhymedata::DataFileImages& images, const ScratchDir& dir);
void Write(const rhymedata::RhymeData& data, const ScratchDir& dir);

// An engine on dir with its section table loaded.
void Start(RhymeEngine& engine, const ScratchDir& dir);

struct Delivered {
    std::vector<std::string> words;
    LookupStatus status = kLookupOk;  // of the call that ended the reading
};
// NextRhymeWord until the empty word or a status other than 0, at most
// limit calls.
Delivered ReadList(RhymeEngine& engine, std::size_t limit = 100000);

// Looks word up and, on status 0, reads its list.
Delivered LookUp(RhymeEngine& engine, const std::string& word, LookupStatus& status);

// Codes laid out as a RhymFl.dat stream, with a RhymTab.dat position at the
// start of each list and after the last.
struct RawLists {
    std::vector<std::vector<uint8_t>> lists;
    void Into(rhymedata::DataFileImages& images) const;
};

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
void Truncate(const std::filesystem::path& path, std::size_t size);
// Puts a directory where the file was, so that opening it works but reading fails.
void MakeUnreadable(const std::filesystem::path& path);

}  // namespace enginetest
