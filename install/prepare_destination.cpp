#include "prepare_destination.h"

#include "level_split.h"

namespace install {
namespace {

void Complain(console::Console& console, const std::string& message) {
  console.NewLine();
  console.Write(message);
  console.ReadLine();
}

}  // namespace

void PrepareDestination(console::Console& console, host::DosDrives& drives, std::string& DestPath, bool& GoOn) {
  std::u32string typed = console::DecodeUtf8(DestPath);
  // A drive-relative entry ("C:Rhyme") would split into no level and install
  // into the root of its drive; it is refused like a path that is too short.
  if (typed.size() < 3 || (typed[1] == U':' && typed[2] != U'\\')) {
    Complain(console, "  Error: bad path name entered.  Press Enter: ");
    GoOn = false;
    return;
  }
  if (typed.size() > 3 && DestPath.back() == '\\') DestPath.pop_back();

  std::string first;
  console::AppendUtf8(first, typed[0]);
  if (first.size() != 1 || !drives.ChangeDirectory(first + ":\\")) {
    GoOn = false;
    Complain(console, "  Error: " + first + " is a bad drive letter.  Press Enter: ");
    return;
  }

  Levels levels;
  int count = SplitLevels(DestPath, levels);
  for (int i = 0; i < count; ++i) {
    const std::string& level = levels[static_cast<std::size_t>(i)];
    if (level.empty()) continue;
    drives.MakeDirectory(level);  // fails harmlessly when the directory exists
    if (!drives.ChangeDirectory(level)) GoOn = false;
  }
}

}  // namespace install
