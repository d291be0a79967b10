// Fuzzes the engine over whole data directories. The input chooses between
// five files of raw bytes and data written by the rhyme data writer (from
// words and lists the input spells out) then damaged by byte patches; it may
// drop a file, put a directory in a file's place, or spell the names in lower
// case. Each input is then looked up word after word, reading each list for
// a bounded number of calls. Undamaged written data must also read back
// exactly: every index word finds its own list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data_file_images.h"
#include "rhyme_engine.h"
#include "sample_data.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using K = rhymedata::ListEntry::Kind;

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::size_t Left() const { return size_ - pos_; }
    uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
    // Each read is a statement of its own, so that every compiler takes the
    // bytes in the same order.
    uint16_t Word16() {
        const uint8_t low = Byte();
        const uint8_t high = Byte();
        return static_cast<uint16_t>(low | high << 8);
    }
    std::vector<uint8_t> Chunk() {
        const uint16_t wanted = Word16();
        const std::size_t length = std::min<std::size_t>(wanted, Left());
        std::vector<uint8_t> bytes(data_ + pos_, data_ + pos_ + length);
        pos_ += length;
        return bytes;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

std::string Letters(Input& in, std::size_t most) {
    std::string word;
    const std::size_t length = 1 + in.Byte() % most;
    for (std::size_t i = 0; i < length; ++i) word += static_cast<char>('a' + in.Byte() % 26);
    return word;
}

// A list the writer accepts: endings of up to ten characters defined before
// they are used, words of 1 to 19 characters with capitals, hyphens,
// apostrophes and spaces.
rhymedata::RhymeList SpellList(Input& in) {
    rhymedata::RhymeList list;
    std::size_t ending = 0;
    bool defined = false;
    const std::size_t entries = in.Byte() % 8;
    for (std::size_t e = 0; e < entries; ++e) {
        const uint8_t kind = in.Byte() % 3;
        if (kind == 0) {
            std::string text = Letters(in, 10);
            list.push_back({K::Ending, text});
            ending = text.size();
            defined = true;
            continue;
        }
        std::string text = Letters(in, kind == 2 && defined ? 19 - ending : 19);
        const uint8_t extra = in.Byte();
        if (extra % 5 == 1) text[0] = static_cast<char>(text[0] - 32);
        if (extra % 5 == 2 && text.size() > 2) text[1 + extra / 5 % (text.size() - 2)] = " -'"[extra / 64 % 3];
        if (kind == 2 && defined) {
            if (extra % 7 == 3 && ending > 0) text.clear();  // the ending alone
            list.push_back({K::WordWithEnding, text});
        } else {
            list.push_back({K::Word, text});
        }
    }
    return list;
}

rhymedata::RhymeData SpellData(Input& in) {
    rhymedata::RhymeData data;
    const std::size_t lists = 1 + in.Byte() % 6;
    for (std::size_t l = 0; l < lists; ++l) data.lists.push_back(SpellList(in));
    std::set<std::string> seen;
    const std::size_t words = in.Byte() % 32;
    for (std::size_t w = 0; w < words; ++w) {
        std::string word = Letters(in, 14);
        if (word[0] == 'z' && word.size() > 1 && word[1] > 'o') word[1] = 'a';
        const auto list = static_cast<uint16_t>(in.Byte() % lists);
        if (seen.insert(word).second) data.index.push_back({word, list});
    }
    // Families of words sharing their first seven letters: the runs the
    // index layout must keep within one section's scan.
    for (std::size_t families = in.Byte() % 3; families > 0; --families) {
        std::string prefix = Letters(in, 1);
        while (prefix.size() < 7) prefix += static_cast<char>('a' + in.Byte() % 26);
        if (prefix[0] == 'z' && prefix[1] > 'o') prefix[1] = 'o';
        const std::size_t members = in.Byte() % 96;
        const auto list = static_cast<uint16_t>(in.Byte() % lists);
        for (std::size_t m = 0; m < members; ++m) {
            std::string word = prefix;
            for (std::size_t v = m * 40503u + 7, n = 0; n < 1 + m % 5; ++n, v /= 26)
                word += static_cast<char>('a' + v % 26);
            if (seen.insert(word).second) data.index.push_back({word, list});
        }
    }
    // Many more words spread the index over several sections.
    const std::size_t bulk = in.Byte() % 4 == 0 ? 16u * in.Byte() : 0;
    for (std::size_t i = 0; i < bulk; ++i) {
        std::string word;
        for (std::size_t v = i * 2654435761u % 11881376u, n = 0; n < 5; ++n, v /= 26)
            word += static_cast<char>('a' + v % 26);
        if (word[0] == 'z' && word[1] > 'o') continue;
        if (seen.insert(word).second) data.index.push_back({word, static_cast<uint16_t>(i % lists)});
    }
    return data;
}

const char* const kNames[] = {"AlphaTab.dat", "AlphaSec.dat", "AlphaFl.dat", "RhymTab.dat", "RhymFl.dat"};

std::vector<uint8_t>& FileImage(rhymedata::DataFileImages& images, std::size_t file) {
    switch (file) {
        case 0: return images.alphaTab;
        case 1: return images.alphaSec;
        case 2: return images.alphaFl;
        case 3: return images.rhymTab;
        default: return images.rhymFl;
    }
}

// One directory for the whole run, removed at exit. Every input writes five
// files into it, so it lies in memory where the host lets us write in /dev/shm.
const ScratchDir& RunDir() {
    static const ScratchDir dir(fs::path("/dev/shm"));
    return dir;
}

void ClearRunDir() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(RunDir().path())) fs::remove_all(entry.path(), ec);
}

void Check(LookupStatus status, const char* operation) {
    if (status != kLookupOk && status != kLookupNotFound && status != kLookupDataFailure)
        Fail(operation, "status " + std::to_string(status));
}

// Reads a list for at most limit calls; returns the words delivered before
// the empty word, or stops at another status.
std::vector<std::string> ReadSome(RhymeEngine& engine, std::size_t limit, LookupStatus& status) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < limit; ++i) {
        std::string word = "\x01";
        engine.NextRhymeWord(word, status);
        Check(status, "NextRhymeWord");
        if (status != kLookupOk) {
            if (word != "\x01") Fail("NextRhymeWord", "changed the word on a failure");
            break;
        }
        if (word.empty()) break;
        if (word.size() > 19) Fail("NextRhymeWord", "delivered \"" + word + "\"");
        words.push_back(word);
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const uint8_t mode = in.Byte();
    const bool written = (mode & 1) != 0;
    const bool lowerCaseNames = (mode & 2) != 0;
    const std::size_t dropped = mode >> 2 & 7;         // 0 to 4: that file is left out
    const bool directoryInstead = (mode & 0x20) != 0;  // the dropped file is a directory

    rhymedata::DataFileImages images;
    rhymedata::RhymeData source;
    bool exact = false;  // undamaged written data: must read back exactly
    if (written) {
        source = SpellData(in);
        // Leave out what the writer's plan rejects, as the data compiler does.
        for (int tries = 0; tries < 3; ++tries) {
            const rhymedata::IndexPlan plan = rhymedata::PlanIndex(source.index);
            if (plan.rejected.empty()) break;
            std::set<std::string> rejected;
            for (const auto& entry : plan.rejected) rejected.insert(entry.word);
            std::erase_if(source.index, [&](const rhymedata::IndexEntry& e) { return rejected.count(e.word) > 0; });
        }
        std::string error;
        if (!rhymedata::BuildDataFileImages(source, images, error)) return 0;
        exact = dropped > 4;
        for (std::size_t patches = in.Byte() % 8; patches > 0 && !in.Empty(); --patches) {
            std::vector<uint8_t>& bytes = FileImage(images, in.Byte() % 5);
            const uint16_t offset = in.Word16();
            const uint8_t value = in.Byte();
            if (bytes.empty()) continue;
            bytes[offset % bytes.size()] ^= value;
            exact = exact && value == 0;
        }
    } else {
        for (std::size_t file = 0; file < 5; ++file) FileImage(images, file) = in.Chunk();
    }

    ClearRunDir();
    for (std::size_t file = 0; file < 5; ++file) {
        std::string name = kNames[file];
        if (lowerCaseNames)
            for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        const fs::path path = RunDir() / name;
        if (file == dropped) {
            if (directoryInstead) fs::create_directory(path);
            continue;
        }
        std::string error;
        if (!rhymedata::WriteFileBytes(path, FileImage(images, file), error)) Fail("writing", error);
    }

    RhymeEngine engine;
    std::string dir = RunDir().str();
    engine.SetDataDir(dir);
    if (!engine.LoadSectionTable()) return 0;

    std::vector<std::string> queries = {"", "z", "zo", "zp", "s", "a", "zzzz", std::string(40, 'q')};
    for (std::size_t i = 0; i < source.index.size() && i < 8; ++i) {
        const std::string& word = source.index[i * 7919 % source.index.size()].word;
        queries.push_back(word);
        queries.push_back(word + "s");
        queries.push_back(word.substr(0, word.size() - 1));
        std::string typed = word + "'s own";
        typed[0] = static_cast<char>(typed[0] - 32);
        queries.push_back(typed);
    }
    for (int i = 0; i < 16 && !in.Empty(); ++i) queries.push_back(Letters(in, 20));

    for (const std::string& query : queries) {
        LookupStatus status = -1;
        engine.FindRhymeList(query, status);
        Check(status, "FindRhymeList");
        ReadSome(engine, 1 + query.size() * 40, status);
    }

    if (exact) {
        const std::size_t step = 1 + source.index.size() / 64;
        for (std::size_t i = 0; i < source.index.size(); i += step) {
            const rhymedata::IndexEntry& entry = source.index[i];
            LookupStatus status = -1;
            engine.FindRhymeList(entry.word, status);
            if (status != kLookupOk) Fail("round trip", entry.word + " not found");
            const std::vector<std::string> expected = rhymedata::DeliveredWords(source.lists[entry.list]);
            if (ReadSome(engine, expected.size() + 1, status) != expected || status != kLookupOk)
                Fail("round trip", entry.word + " read back another list");
        }
    }
    return 0;
}
