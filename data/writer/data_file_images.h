// The bytes of the five data files, built in memory before they are written,
// so that tests can damage them on purpose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rhyme_data_writer.h"

namespace rhymedata {

struct DataFileImages {
    std::vector<uint8_t> alphaTab;  // 275 section records
    std::vector<uint8_t> alphaSec;  // 4 sub-section records a section, and one more
    std::vector<uint8_t> alphaFl;   // 275 index blocks
    std::vector<uint8_t> rhymTab;   // one list position per list, and the end of the last
    std::vector<uint8_t> rhymFl;    // the rhyme lists' code stream
};

// Checks the data and encodes it; false with a reason as for WriteRhymeData.
[[nodiscard]] bool BuildDataFileImages(const RhymeData& data, DataFileImages& images, std::string& error);

// Writes the images under the names the engine opens, creating dir.
[[nodiscard]] bool WriteDataFileImages(const DataFileImages& images, const std::filesystem::path& dir,
                                       std::string& error);

// Writes one file; false with a reason on any failure.
[[nodiscard]] bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                                  std::string& error);

}  // namespace rhymedata
