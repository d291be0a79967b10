/*
 * Sorts the usable index words, gives each a position in one long run of codes, and derives from
 * the positions the records a lookup starts from. A Layouter does this in one run over shared
 * vectors: items_ holds the sorted words, placed_ and fillers_ the positions, findable_ the
 * verdict on each position. The finished records are walked as a lookup would walk them, so a word
 * left out of reach is reported as rejected. Words refused on the way go into the plan with a
 * reason, and the layout goes on without them.
 */
#include "index_layout.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "entry_codes.h"

using namespace rhymeformat;

namespace rhymedata {

namespace {

constexpr std::size_t kCodes = kCodesPerBlock;
// 275 sections of 819 codes make 225225.
constexpr std::size_t kCapacity = kSectionCount * kCodes;
constexpr std::size_t kMaxStart = 255;  // Start is one byte

// The entry pointer leads into the caller's vector, which must stay unchanged during Run. The
// length has to equal what IndexEntryCodes produces: "cat" takes 3 codes of list number, 3 letters
// and the end code, 7 in all.
struct Item {
    const IndexEntry* entry;
    SectionKey key;
    std::size_t length;  // codes
};

struct Filler {
    std::size_t code;
    std::size_t length;
};

// Needs a length of at least 4, as a shorter filler would have its end code overwrite part of the
// list number.
std::vector<uint8_t> FillerCodes(std::size_t length) {
    std::vector<uint8_t> codes(length, kHyphenCode);
    codes[0] = codes[1] = codes[2] = 0;  // list 0
    codes[length - 1] = kIndexEndCode;   // an empty word when length is 4
    return codes;
}

class Layouter {
public:
    explicit Layouter(IndexLayout& layout) : layout_(layout) {}

    // The order is fixed: each step reads what earlier ones stored. Summarise needs the verdicts
    // of CheckFindable, which in turn needs the records.
    void Run(const std::vector<IndexEntry>& index) {
        CollectItems(index);
        Place();
        MakeRecords();
        CheckFindable();
        Summarise();
        BuildStream();
    }

private:
    void Reject(const IndexEntry& entry, std::string reason) {
        layout_.plan.rejected.push_back({entry.word, std::move(reason)});
    }

    void CollectItems(const std::vector<IndexEntry>& index) {
        std::vector<const IndexEntry*> valid;
        for (const IndexEntry& entry : index) {
            std::string reason = UnfindableReason(entry.word);
            if (reason.empty() && entry.list > kMaxListNumber) reason = "list number above 32767";
            if (reason.empty()) {
                valid.push_back(&entry);
            } else {
                Reject(entry, std::move(reason));
            }
        }
        // Letters only, so byte order is the order of the code sequences.
        std::stable_sort(valid.begin(), valid.end(),
                         [](const IndexEntry* a, const IndexEntry* b) { return a->word < b->word; });
        // Sorting has brought equal words together, so comparing with the last item kept finds
        // each repeat. The sort is stable, so the entry given first wins.
        for (const IndexEntry* entry : valid) {
            if (!items_.empty() && items_.back().entry->word == entry->word) {
                Reject(*entry, "the same word is in the index already");
                continue;
            }
            items_.push_back({entry, KeyOf(entry->word), entry->word.size() + kListNumberCodes + 1});
        }
    }

    // Tells whether a scan may begin at this entry. The index p counts in placed_, not items_, and
    // a filler in between is not looked at.
    bool IsBreak(std::size_t p) const {
        return p == 0 || items_[placed_[p].item].key != items_[placed_[p - 1].item].key;
    }

    void PlaceNext(std::size_t& next, std::size_t& code) {
        placed_.push_back({next, code});
        code += items_[next].length;
        ++next;
    }

    // Fills block after block. Blocks past the 275th are laid out the same
    // way, so that the plan can say how many codes a set too large would need.
    void Place() {
        // Positions run on through the blocks: block 0 covers codes 0 to 818, block 1 begins at
        // 819. An entry belongs to the block it begins in, even if it ends in the next.
        std::size_t next = 0, code = 0;
        for (std::size_t block = 0; next < items_.size(); ++block) {
            const std::size_t blockEnd = (block + 1) * kCodes;
            const std::size_t firstInBlock = placed_.size();
            while (next < items_.size() && code < blockEnd) PlaceNext(next, code);
            if (next == items_.size()) break;
            const SectionKey runKey = items_[next].key;
            // A new key begins with the next entry, so the next section can start there without a
            // filler.
            if (items_[placed_.back().item].key != runKey) continue;

            // A run of entries sharing their key would straddle the boundary.
            std::size_t runStart = placed_.size() - 1;
            while (runStart > firstInBlock && !IsBreak(runStart)) --runStart;
            std::size_t sectionStart = firstInBlock;
            while (sectionStart < placed_.size() && !IsBreak(sectionStart)) ++sectionStart;
            if (runStart > sectionStart) {
                const std::size_t fillerCode = placed_[runStart].code;
                // A run starting at code 810 gets a filler of 9 and moves to 819. One starting at
                // 817 gets the minimum of 4 and moves to 821, two codes into the next block.
                const std::size_t fillerLength = std::max<std::size_t>(4, blockEnd - fillerCode);
                fillers_.push_back({fillerCode, fillerLength});
                // Takes the run's entries back out of placed_ and rewinds next, so that the
                // following block places them again from its start.
                next = placed_[runStart].item;
                placed_.resize(runStart);
                code = fillerCode + fillerLength;
            } else {
                // The run fills the section from its first scanned entry on:
                // the scans reach through the entry that crosses into the
                // next block, and no further.
                if (code == blockEnd) PlaceNext(next, code);
                while (next < items_.size() && items_[next].key == runKey) {
                    Reject(*items_[next].entry, "too many index words begin with \"" +
                                                    std::string(runKey.begin(), runKey.end()) +
                                                    "\" for one section's scan");
                    ++next;
                }
            }
        }
        codesUsed_ = code;
    }

    // Block 3, for example, writes its first record to sections[3] and the following ones to
    // subSections[12] onwards. Records not written keep kNeverChosenKey.
    void MakeRecords() {
        std::size_t p = 0;
        // The search chooses a section, then a sub-section, by keys that
        // must rise from record to record in the order it reads them.
        [[maybe_unused]] const SectionKey* lastKey = nullptr;
        for (int block = 0; block < kSectionCount; ++block) {
            const std::size_t blockStart = block * kCodes, blockEnd = blockStart + kCodes;
            while (p < placed_.size() && placed_[p].code < blockStart) ++p;
            // Carried on from one sub-section to the next and moved past each entry used, so no
            // two records of a block start at the same entry.
            std::size_t candidate = p;
            int k = 1;
            for (; k <= kSubSectionCount; ++k) {
                const std::size_t subStart = blockStart + (k - 1) * kSubSectionCodes;
                while (candidate < placed_.size() && placed_[candidate].code < blockEnd &&
                       (placed_[candidate].code < subStart || !IsBreak(candidate)))
                    ++candidate;
                // The start counts from 1, so an entry up to 254 codes into its sub-section can be
                // named. Leaving the loop, not skipping one record, is right because a lookup
                // stops at the first key above its word and would not see later records.
                if (candidate == placed_.size() || placed_[candidate].code >= blockEnd ||
                    placed_[candidate].code - subStart + 1 > kMaxStart)
                    break;
                SectionRecord& record = k == 1 ? layout_.sections[block] : layout_.subSections[4 * block + k - 2];
                record.key = items_[placed_[candidate].item].key;
                assert(lastKey == nullptr || CompareKeys(*lastKey, record.key) <= 0);
                lastKey = &record.key;
                record.start = static_cast<uint8_t>(placed_[candidate].code - subStart + 1);
                ++candidate;
            }
        }
    }

    // Follows each entry's lookup through the records, as the engine makes
    // it, and checks that the scan from the chosen start reaches the entry.
    void CheckFindable() {
        int section = 0;
        findable_.assign(placed_.size(), false);
        for (std::size_t p = 0; p < placed_.size(); ++p) {
            // The entries are in key order, so the section found for one is a valid place to go on
            // from for the next.
            const SectionKey& key = items_[placed_[p].item].key;
            while (section + 1 < kSectionCount && CompareKeys(layout_.sections[section + 1].key, key) <= 0) ++section;
            const SectionRecord* start = &layout_.sections[section];
            int k = 1;
            while (k < kSubSectionCount && CompareKeys(layout_.subSections[4 * section + k - 1].key, key) <= 0)
                start = &layout_.subSections[4 * section + k++ - 1];
            const std::size_t blockStart = section * kCodes;
            // Reverses the sum in MakeRecords: k is now the number of the chosen sub-section,
            // counted from 1, and start 1 means its first code.
            const std::size_t startCode = blockStart + (k - 1) * kSubSectionCodes + start->start - 1;
            // The block end is included for the entry that begins exactly there, which Place puts
            // in as the last of a long run.
            findable_[p] = startCode <= placed_[p].code && placed_[p].code <= blockStart + kCodes &&
                           placed_[p].code + items_[placed_[p].item].length <= kCapacity;
        }
    }

    void Summarise() {
        IndexPlan& plan = layout_.plan;
        plan.capacity = kCapacity;
        plan.codesUsed = codesUsed_;
        for (std::size_t p = 0; p < placed_.size(); ++p) {
            const IndexEntry& entry = *items_[placed_[p].item].entry;
            if (findable_[p]) {
                ++plan.entriesPlaced;
                layout_.placed.push_back({entry, placed_[p].code});
            } else if (placed_[p].code + items_[placed_[p].item].length <= kCapacity) {
                // An entry beyond the capacity is not rejected here. It makes codesUsed_ exceed
                // the capacity, so the plan fails to fit and can still say how much room is
                // needed.
                Reject(entry, "the layout leaves it where no lookup reaches");
            }
        }
        plan.fits = plan.rejected.empty() && codesUsed_ <= kCapacity;
    }

    void BuildStream() {
        std::size_t f = 0;
        // Merges two lists that both rise by position. No filler is left over at the end, since
        // the run it displaced is placed after it.
        for (const Placement& placement : placed_) {
            while (f < fillers_.size() && fillers_[f].code < placement.code) {
                layout_.stream.PadTo(fillers_[f].code);
                layout_.stream.Append(FillerCodes(fillers_[f].length));
                ++f;
            }
            // PadTo can lengthen the stream but not shorten it, so an entry with more codes than
            // its item's length would shift those after it away from their recorded positions.
            layout_.stream.PadTo(placement.code);
            layout_.stream.Append(
                IndexEntryCodes(items_[placement.item].entry->word, items_[placement.item].entry->list));
        }
    }

    // Item is an index into items_; code is a position in the whole stream, not in a block.
    struct Placement {
        std::size_t item;
        std::size_t code;
    };

    IndexLayout& layout_;
    std::vector<Item> items_;
    std::vector<Placement> placed_;
    std::vector<Filler> fillers_;
    // Parallel to placed_.
    std::vector<bool> findable_;
    std::size_t codesUsed_ = 0;
};

}  // namespace

IndexLayout LayOutIndex(const std::vector<IndexEntry>& index) {
    IndexLayout layout;
    Layouter(layout).Run(index);
    // The result does not refer to index: Summarise copied the placed entries into it.
    return layout;
}

}  // namespace rhymedata
