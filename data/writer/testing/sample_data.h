// Made-up rhyme data of any size for tests, benchmarks and the fuzzer: words
// built from syllables, one rhyme list per final syllable, families of words
// sharing long beginnings (the hard case for the index layout), capitalised
// names, hyphens, apostrophes and phrases in the lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rhyme_data_writer.h"

namespace rhymedata {

struct SampleOptions {
    uint32_t seed = 1;
    // Index codes to fill, at most the capacity of the 275 sections.
    std::size_t indexCodes = 20000;
};

// The same options always give the same data. The index fits and has no
// rejected entries.
RhymeData GenerateSampleData(const SampleOptions& options);

}  // namespace rhymedata
