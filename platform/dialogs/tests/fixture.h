// A directory of verse for the dialog tests, made afresh in a scratch
// directory and entered; the current directory and TZ are restored after.
#pragma once

#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "file_system.h"
#include "saved_env.h"
#include "scratch_dir.h"

struct VerseDirectory {
    VerseDirectory() : before(host::CurrentDirectory()) {
        namespace fs = std::filesystem;
        root = fs::canonical(scratch.path()) / "verse";
        fs::create_directories(root / "Drafts" / "deep");
        fs::create_directories(root / "archive");
        fs::create_directories(root / ".git");
        file("POEM.RHY", 1234);
        file("poem.rhy", 5);
        file("Song.Rhy", 42);
        file("notes.txt", 7);
        file(".hidden.rhy", 1);
        file("Drafts/old.rhy", 99);
        tz.emplace("TZ", "UTC");
        tzset();
        // 2024-03-05 14:03 UTC for every file, so the dates read the same.
        for (const char* name : {"POEM.RHY", "poem.rhy", "Song.Rhy", "notes.txt", "Drafts/old.rhy"}) {
            const utimbuf when{1709647380, 1709647380};
            utime((root / name).c_str(), &when);
        }
        EXPECT_TRUE(host::ChangeDirectory(root.string()));
    }
    ~VerseDirectory() {
        EXPECT_TRUE(host::ChangeDirectory(before));
        tz.reset();
        tzset();
    }

    void file(const std::string& name, std::size_t bytes) { std::ofstream(root / name) << std::string(bytes, 'x'); }
    std::string path(const std::string& name = {}) const {
        return name.empty() ? root.string() : (root / name).string();
    }

    ScratchDir scratch;
    std::filesystem::path root;
    std::string before;
    std::optional<SavedEnv> tz;
};
