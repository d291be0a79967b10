#include "prepare_destination.h"

#include "level_split.h"
#include "text.h"

namespace install {
namespace {

// Whether the entry names its directory plainly: a colon only right after
// the drive letter, and levels the split takes as typed. A colon elsewhere
// would make a level name a drive ("C:\a:b" would enter A:\b, "C:\a:" the
// current directory of A). The split would not take as typed a
// drive-relative entry ("C:Rhyme", no level: the root of the drive), a space
// or a character outside 33-126 (dropped from the level's name), or a sixth
// level (merged into the fifth). Such entries are refused: the files would
// land elsewhere than the user and the launcher line expect.
bool IsPlainPath(std::string_view path, const std::u32string& typed) {
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (typed[i] == U':' && i != 1) return false;
    if (path.size() >= 3 && path[1] == ':' && path[2] != '\\') return false;
    int backslashes = 0;
    for (std::size_t i = 2; i < path.size(); ++i) {
        auto c = static_cast<unsigned char>(path[i]);
        if (c == '\\') {
            if (++backslashes > 5 && i + 1 < path.size()) return false;
        } else if (!IsLevelChar(c)) {
            return false;
        }
    }
    return true;
}

void Complain(console::Console& console, const std::string& message) {
    console.NewLine();
    console.Write(message);
    console.ReadLine();
}

}  // namespace

Outcome PrepareDestination(console::Console& console, host::DosDrives& drives, std::string& DestPath) {
    std::u32string typed = DecodeUtf8Text(DestPath);
    if (typed.size() < 3 || !IsPlainPath(DestPath, typed)) {
        Complain(console, "  Error: bad path name entered.  Press Enter: ");
        return Outcome::Stop;
    }
    if (typed.size() > 3 && DestPath.back() == '\\') DestPath.pop_back();

    std::string first;
    AppendUtf8(first, typed[0]);
    if (first.size() != 1 || !drives.ChangeDirectory(first + ":\\")) {
        Complain(console, "  Error: " + first + " is a bad drive letter.  Press Enter: ");
        return Outcome::Stop;
    }

    // A level that cannot be entered stops the installation, but the later
    // levels are still made and entered.
    Outcome outcome = Outcome::GoOn;
    Levels levels;
    int count = SplitLevels(DestPath, levels);
    for (int i = 0; i < count; ++i) {
        const std::string& level = levels[static_cast<std::size_t>(i)];
        if (level.empty()) continue;
        drives.MakeDirectory(level);  // fails harmlessly when the directory exists
        if (!drives.ChangeDirectory(level)) outcome = Outcome::Stop;
    }
    return outcome;
}

}  // namespace install
