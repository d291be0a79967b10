#include "compiler.h"

#include "ending_groups.h"

namespace rhymedata {

bool CompileRhymeData(const CompilerInputs& inputs, CompiledRhymeData& compiled, std::string& error) {
    PronouncingDictionary dictionary;
    if (!ReadPronouncingDictionary(inputs.dictionary, dictionary, error)) return false;
    if (!ReadVocabulary(inputs.wordLists, inputs.largestLevel, compiled.vocabulary, error)) return false;

    compiled.lexicon = BuildLexicon(compiled.vocabulary, dictionary, inputs.analogy);
    compiled.lists = GatherRhymeLists(compiled.lexicon);
    if (compiled.lists.words.size() > 32768) {
        error = "too many rhyme lists for the index's list numbers";
        return false;
    }
    compiled.wordsInLists = 0;
    for (int list : compiled.lists.mainList)
        if (list >= 0) ++compiled.wordsInLists;

    compiled.data.lists.clear();
    compiled.listCodes = 0;
    for (const auto& words : compiled.lists.words) {
        compiled.data.lists.push_back(GroupByEnding(words));
        compiled.listCodes += CodeCount(compiled.data.lists.back());
    }

    compiled.index = ChooseIndex(IndexCandidates(compiled.lexicon, compiled.lists));
    compiled.data.index = compiled.index.entries;
    return true;
}

}  // namespace rhymedata
