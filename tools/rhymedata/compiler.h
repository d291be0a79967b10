// The whole making of the rhyme data from its two sources, short of writing
// the files: vocabulary, rhymes, lists laid out by ending, and the index.
#pragma once

#include <filesystem>
#include <string>

#include "index_selection.h"
#include "lexicon.h"
#include "rhyme_data_writer.h"
#include "rhyme_lists.h"
#include "word_lists.h"

namespace rhymedata {

struct CompilerInputs {
    std::filesystem::path dictionary;  // index.js of cmu-pronouncing-dictionary
    std::filesystem::path wordLists;   // the SCOWL folder
    int largestLevel = 60;
    AnalogyRule analogy;
};

struct CompiledRhymeData {
    Vocabulary vocabulary;
    Lexicon lexicon;
    RhymeLists lists;
    IndexChoice index;
    RhymeData data;  // lists in the order of lists.keys, ready for WriteRhymeData
    std::size_t wordsInLists = 0;  // lexicon words standing in at least one list
    std::size_t listCodes = 0;     // codes of all lists together
};

bool CompileRhymeData(const CompilerInputs& inputs, CompiledRhymeData& compiled, std::string& error);

}  // namespace rhymedata
