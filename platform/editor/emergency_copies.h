// Keeping the texts that a program which must end at once would lose: each
// modified text of an edit window goes to an emergency file of its own.
#pragma once

#include <string>
#include <vector>

class TGroup;

struct EmergencyCopy {
    std::string fileName;  // the text's file name; empty for an untitled text
    std::string written;   // the emergency file; empty when none could be written
    int error = 0;         // why not, as an errno value
};

// For every edit window of group, front first, whose text is modified:
// writes the text, as a save would write it, to NAME.save beside its file
// NAME, or to
// untitledName.save in the current directory for an untitled text; where
// that name is taken, to NAME.save.1, NAME.save.2 and so on. Never over a
// file standing there; permissions 0600. When that directory takes no
// file, the same name is tried in the home directory ($HOME).
[[nodiscard]] std::vector<EmergencyCopy> WriteEmergencyCopies(const TGroup& group, const std::string& untitledName);
