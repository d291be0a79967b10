#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "copy_files.h"
#include "dos_drives.h"
#include "file_bytes.h"
#include "memory_console.h"
#include "scratch_dir.h"

namespace install {

namespace fs = std::filesystem;

inline void WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Binary content of a given size, different for each name.
inline std::string SampleBytes(const std::string& name, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + name.size() * 7 + name[0]) % 256);
    return bytes;
}

// Drive A is a floppy holding the whole distribution, drive C an empty hard
// disk; the installer starts at the root of A.
class InstallFixture : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = scratch_.path();
        floppy_ = base_ / "floppy";
        home_ = base_ / "home";
        fs::create_directories(floppy_);
        fs::create_directories(home_);
        std::size_t size = 5000;
        for (const char* name : kCopyList) {
            WriteFileBytes(floppy_ / name, SampleBytes(name, size));
            size = size * 3 % 7001;
        }
        fs::permissions(floppy_ / "Zurerur.exe", fs::perms(0755));
        drives_.Assign('A', floppy_.string());
        drives_.Assign('C', home_.string());
        drives_.StartIn(floppy_.string());
    }

    // Every file of the list in `dir` is the same as on the floppy.
    void ExpectInstalledIn(const fs::path& dir, std::size_t count = kCopyList.size()) const {
        for (std::size_t i = 0; i < kCopyList.size(); ++i) {
            fs::path copy = dir / kCopyList[i];
            if (i >= count) {
                EXPECT_FALSE(fs::exists(copy)) << kCopyList[i];
            } else if (std::string(kCopyList[i]) != "Rhyme.bat") {
                EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(floppy_ / kCopyList[i])) << kCopyList[i];
            }
        }
    }

    ScratchDir scratch_;
    fs::path base_, floppy_, home_;
    host::DosDrives drives_;
};

}  // namespace install
