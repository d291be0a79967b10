/*
 * Checks rhyme data, encodes it into five byte images in memory and writes these to files. The
 * lists come first: their codes go into one stream, and the position of each list's start goes
 * into a table. The index is then laid out by LayOutIndex and its records are encoded. Each step
 * returns false with a reason in error, and the && chains stop at the first failure, so no file is
 * touched until all the data has been accepted.
 */
#include <cstdio>
#include <memory>
#include <system_error>

#include "code_stream.h"
#include "data_file_images.h"
#include "entry_codes.h"
#include "index_layout.h"
#include "record_encoding.h"

using namespace rhymeformat;

namespace rhymedata {

namespace {

template <std::size_t N>
void AppendBytes(std::vector<uint8_t>& out, const std::array<uint8_t, N>& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Both numbers count from 0, as the index entries' list numbers do.
std::string Where(std::size_t list, std::size_t entry) {
    return "list " + std::to_string(list) + ", entry " + std::to_string(entry) + ": ";
}

// Checks that the reader delivers exactly what a list holds: no entry it
// would skip, misread or complete from another list's ending.
[[nodiscard]] bool CheckList(const RhymeList& list, std::size_t number, std::string& error) {
    // Kept apart from the length, because an empty ending is accepted as a definition and has
    // length 0 too.
    bool endingDefined = false;
    std::size_t endingLength = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ListEntry& entry = list[i];
        const std::string where = Where(number, i);
        // A space and the start of an ending definition share code 3, so a word with a leading
        // space would read as an ending.
        if (!entry.text.empty() && entry.text[0] == ' ') {
            error = where + "\"" + entry.text + "\" begins with a space";
            return false;
        }
        std::size_t delivered = entry.text.size();
        switch (entry.kind) {
            case ListEntry::Kind::Ending:
                if (entry.text.size() > static_cast<std::size_t>(kSavedEndingLength)) {
                    error = where + "ending \"" + entry.text + "\" is longer than 10 characters";
                    return false;
                }
                endingDefined = true;
                endingLength = entry.text.size();
                // An ending delivers no word itself, so the length check below does not apply. A
                // later definition replaces this one for the words after it.
                continue;
            case ListEntry::Kind::WordWithEnding:
                if (!endingDefined) {
                    error = where + "\"" + entry.text + "\" uses an ending before the list defines one";
                    return false;
                }
                // With the ending "ation", the beginning "n" counts as 6 characters. An empty
                // beginning is accepted too, as it delivers the 5 of the ending.
                delivered += endingLength;
                break;
            case ListEntry::Kind::Word: break;
        }
        if (delivered == 0 || delivered > static_cast<std::size_t>(kMaxDeliveredWord)) {
            error = where + "\"" + entry.text + "\" would deliver " + std::to_string(delivered) +
                    " characters; the reader hands out 1 to 19";
            return false;
        }
    }
    return true;
}

[[nodiscard]] bool BuildLists(const std::vector<RhymeList>& lists, DataFileImages& images, std::string& error) {
    // List numbers run from 0 to 32767, which makes 32768 lists.
    if (lists.size() > static_cast<std::size_t>(kMaxListNumber) + 1) {
        error = "more than 32768 rhyme lists";
        return false;
    }
    CodeStream stream;
    std::vector<uint8_t> codes;
    images.rhymTab.clear();
    for (std::size_t l = 0; l < lists.size(); ++l) {
        if (!CheckList(lists[l], l, error)) return false;
        // Taken before the list's codes are added, so it marks the start. An empty list has the
        // same position as the one after it.
        AppendBytes(images.rhymTab, EncodeListPos(StreamPosition(stream.Size())));
        for (std::size_t i = 0; i < lists[l].size(); ++i) {
            if (!ListEntryCodes(lists[l][i], codes, error)) {
                error = Where(l, i) + error;
                return false;
            }
            stream.Append(codes);
        }
    }
    // The limit is 32767 * 819 = 26836173 codes. On this or an earlier failure rhymTab may already
    // hold positions, so the images are usable only after a true result.
    if (stream.Size() > static_cast<std::size_t>(INT16_MAX) * kCodesPerBlock) {
        error = "the rhyme lists need more than 32767 blocks";
        return false;
    }
    // Closes the last list, so n lists give n + 1 positions.
    AppendBytes(images.rhymTab, EncodeListPos(StreamPosition(stream.Size())));
    images.rhymFl = stream.ToBlocks();
    return true;
}

[[nodiscard]] bool BuildIndex(const RhymeData& data, DataFileImages& images, std::string& error) {
    // The layout knows just the highest list number the format allows, not how many lists there
    // are, so this has to be checked here.
    for (const IndexEntry& entry : data.index) {
        if (entry.list >= data.lists.size()) {
            error = "index word \"" + entry.word + "\" names list " + std::to_string(entry.list) + " of " +
                    std::to_string(data.lists.size());
            return false;
        }
    }
    const IndexLayout layout = LayOutIndex(data.index);
    const IndexPlan& plan = layout.plan;
    // Asked before fits, which is false for rejected entries too: the message about codes would
    // name the wrong cause.
    if (!plan.rejected.empty()) {
        error = "index word \"" + plan.rejected.front().word + "\": " + plan.rejected.front().reason;
        return false;
    }
    if (!plan.fits) {
        error = "the index needs " + std::to_string(plan.codesUsed) + " codes of " + std::to_string(plan.capacity);
        return false;
    }
    images.alphaTab.clear();
    for (const SectionRecord& record : layout.sections)
        AppendBytes(images.alphaTab, EncodeSectionRec(record.key, record.start));
    images.alphaSec.clear();
    for (const SectionRecord& record : layout.subSections)
        AppendBytes(images.alphaSec, EncodeSectionRec(record.key, record.start));
    // A small index is filled up to 275 blocks. A larger stream cannot get here, as fits was
    // checked.
    images.alphaFl = layout.stream.ToBlocks(kSectionCount);
    return true;
}

}  // namespace

IndexPlan PlanIndex(const std::vector<IndexEntry>& index) { return LayOutIndex(index).plan; }

bool BuildDataFileImages(const RhymeData& data, DataFileImages& images, std::string& error) {
    return BuildLists(data.lists, images, error) && BuildIndex(data, images, error);
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    bool ok = file != nullptr;
    // The data pointer of an empty vector may be null, so nothing is written then, but the file is
    // still created or cut to zero length.
    if (ok && !bytes.empty()) ok = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes may reach the disk only at this close, so its result counts as well. It
    // stands before ok so that the file is closed after a failed write too, and release keeps the
    // deleter from closing it again.
    if (file) ok = std::fclose(file.release()) == 0 && ok;
    if (!ok) error = "cannot write " + path.string();
    return ok;
}

bool WriteDataFileImages(const DataFileImages& images, const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A directory that exists already is no error.
    if (ec) {
        error = "cannot make " + dir.string() + ": " + ec.message();
        return false;
    }
    // Stops at the first file that fails; those written before it stay in place.
    return WriteFileBytes(dir / kAlphaTabFile, images.alphaTab, error) &&
           WriteFileBytes(dir / kAlphaSecFile, images.alphaSec, error) &&
           WriteFileBytes(dir / kAlphaFlFile, images.alphaFl, error) &&
           WriteFileBytes(dir / kRhymTabFile, images.rhymTab, error) &&
           WriteFileBytes(dir / kRhymFlFile, images.rhymFl, error);
}

std::vector<std::string> DeliveredWords(const RhymeList& list) {
    std::vector<std::string> words;
    // Empty until a definition comes, so a WordWithEnding before it would yield its beginning
    // alone. CheckList refuses such a list, but this function does not check.
    std::string ending;
    for (const ListEntry& entry : list) {
        switch (entry.kind) {
            case ListEntry::Kind::Ending: ending = entry.text; break;
            case ListEntry::Kind::Word: words.push_back(entry.text); break;
            case ListEntry::Kind::WordWithEnding: words.push_back(entry.text + ending); break;
        }
    }
    return words;
}

bool WriteRhymeData(const RhymeData& data, const std::filesystem::path& dir, std::string& error) {
    DataFileImages images;
    return BuildDataFileImages(data, images, error) && WriteDataFileImages(images, dir, error);
}

}  // namespace rhymedata
