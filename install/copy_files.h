#pragma once

#include <array>
#include <string>

#include "console.h"
#include "dos_drives.h"
#include "outcome.h"

namespace install {

// The file set of the distribution, in the order of copying. The names are
// used exactly as written for the source file and for the copy. The
// pronunciation file, beside the five rhyme data files, comes last, so the
// others keep their numbers.
inline constexpr std::array<const char*, 18> kCopyList = {
    "Zurerur.exe",  "RhymTab.dat",  "RhymFl.dat", "AlphaFl.dat", "AlphaTab.dat", "AlphaSec.dat",
    "Help.dat",     "Vendor.doc",   "Rhyme.asp",  "File_id.diz", "Rhyme.bat",    "Warranty.txt",
    "Register.txt", "Describe.txt", "Go.txt",     "ReadMe.txt",  "Go.bat",       "Sounds.dat"};

inline constexpr std::size_t kCopyBufferSize = 2048;

// Copies files from the source directory into the current directory, each in
// 2048-byte blocks, with a numbered progress line and one dot per block read
// (shown before the read, and one more for the final empty read).
//
// Each copy is written under a hidden name beside its place and takes its
// name only once it is whole (host::FileBeside), so that a copy cut short
// (disk full, the installation ended part-way, even by SIGKILL) never
// stands under the name; what stood there before stays until then. The
// hidden copies a killed installation left are removed on the next one.
//
// The first file that cannot be copied whole stops the copying: a source
// that cannot be opened as a file (no progress line), a copy that cannot be
// created (a progress line without dots), or a read error or short write
// (disk full, the file-size limit), after which the unfinished copy is
// removed. A copy gets the source's permission bits less the umask, with read
// and write for its owner kept so that a later installation can replace it.
// A source that is itself the copy (same device and inode, as when the
// destination is the source directory) is left alone: it gets its progress
// line and no dots.
class FileCopier {
public:
    FileCopier(console::Console& console, const host::DosDrives& drives, const std::string& SourcePath);

    void CopyOneFile(const std::string& name);
    bool CopyOk() const { return copyOk_; }
    int FileNumber() const { return fileNumber_; }

private:
    console::Console& console_;
    const host::DosDrives& drives_;
    std::string sourceDir_;
    bool copyOk_ = true;
    int fileNumber_ = 1;
};

// Copies the whole list and clears the current window at the end; stops
// when a file could not be copied.
Outcome CopyFiles(console::Console& console, const host::DosDrives& drives, const std::string& SourcePath);

}  // namespace install
