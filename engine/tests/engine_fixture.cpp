/*
 * Builds rhyme data files in a scratch directory, starts an engine on them and collects the words
 * it delivers. Data goes from a RhymeData through Images to file images in memory, which a test
 * may patch before Write stores them. Start comes after Write, since it loads the section table
 * from the directory.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "code_stream.h"
#include "record_encoding.h"

namespace fs = std::filesystem;

namespace enginetest {

rhymedata::DataFileImages Images(const rhymedata::RhymeData& data) {
    rhymedata::DataFileImages images;
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(rhymedata::BuildDataFileImages(data, images, error)) << error;
    return images;
}

void Write(const rhymedata::DataFileImages& images, const ScratchDir& dir) {
    std::string error;
    ASSERT_TRUE(rhymedata::WriteDataFileImages(images, dir.path(), error)) << error;
}

void Write(const rhymedata::RhymeData& data, const ScratchDir& dir) { Write(Images(data), dir); }

void Start(RhymeEngine& engine, const ScratchDir& dir) {
    // SetDataDir may append a separator to the string it is given, so it gets a local copy.
    std::string path = dir.str();
    engine.SetDataDir(path);
    ASSERT_TRUE(engine.LoadSectionTable());
}

Delivered ReadList(RhymeEngine& engine, std::size_t limit) {
    Delivered delivered;
    for (std::size_t i = 0; i < limit; ++i) {
        // Refilled each round, so a call that leaves word alone cannot pass for the empty word
        // that ends a list.
        std::string word = "<unchanged>";
        engine.NextRhymeWord(word, delivered.status);
        if (delivered.status != kLookupOk || word.empty()) return delivered;
        delivered.words.push_back(word);
    }
    ADD_FAILURE() << "the list did not end within " << limit << " words";
    return delivered;
}

Delivered LookUp(RhymeEngine& engine, const std::string& word, LookupStatus& status) {
    engine.FindRhymeList(word, status);
    // After a failed lookup the engine would still deliver the previous list, so nothing is read
    // then.
    return status == kLookupOk ? ReadList(engine) : Delivered{};
}

void RawLists::Into(rhymedata::DataFileImages& images) const {
    rhymedata::CodeStream stream;
    images.rhymTab.clear();
    auto addPosition = [&] {
        // The position is taken before the list's codes are appended, so it marks where they
        // begin. The call after the loop adds the last list's end: two lists give three records.
        const auto bytes = rhymedata::EncodeListPos(rhymedata::StreamPosition(stream.Size()));
        images.rhymTab.insert(images.rhymTab.end(), bytes.begin(), bytes.end());
    };
    for (const auto& list : lists) {
        addPosition();
        stream.Append(list);
    }
    addPosition();
    images.rhymFl = stream.ToBlocks();
}

std::vector<uint8_t> ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Truncate(const fs::path& path, std::size_t size) { fs::resize_file(path, size); }

void MakeUnreadable(const fs::path& path) {
    fs::remove(path);
    fs::create_directory(path);
}

}  // namespace enginetest
