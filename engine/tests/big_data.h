// Made-up data filling the index to its capacity, shared by the tests that
// need every section in use.
#pragma once

#include "index_layout.h"
#include "sample_data.h"

namespace enginetest {

inline const rhymedata::RhymeData& FullData() {
    static const rhymedata::RhymeData data = [] {
        rhymedata::SampleOptions options;
        options.seed = 7;
        options.indexCodes = rhymeformat::kSectionCount * rhymeformat::kCodesPerBlock;
        return rhymedata::GenerateSampleData(options);
    }();
    return data;
}

inline const rhymedata::IndexLayout& FullLayout() {
    static const rhymedata::IndexLayout layout = rhymedata::LayOutIndex(FullData().index);
    return layout;
}

}  // namespace enginetest
