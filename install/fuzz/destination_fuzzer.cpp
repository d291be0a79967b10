// libFuzzer target over the destination a user types: whatever the text, the
// installer writes (creates, replaces or removes) nothing outside the folder
// of the drive that the text names, and a finished installation lies in that
// folder too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "copy_files.h"
#include "dos_drives.h"
#include "file_bytes.h"
#include "launcher.h"
#include "memory_console.h"
#include "prepare_destination.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Every entry below `base`: its content for a file, a mark for anything else.
std::map<std::string, std::string> Snapshot(const fs::path& base) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::string content = "<not a file>";
        if (it->is_regular_file() && !it->is_symlink()) {
            content = ReadFileBytes(it->path());
        }
        entries[it->path().string()] = content;
    }
    return entries;
}

bool Within(const std::string& path, const fs::path& root) {
    const std::string prefix = root.string() + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

[[noreturn]] void Fail(const std::string& what, const std::string& dest) {
    std::fprintf(stderr, "destination \"%s\": %s\n", dest.c_str(), what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 200) return 0;
    const std::string typed(reinterpret_cast<const char*>(data), size);

    // Drive A holds the distribution, C is an empty disk, D a disk with a
    // file on it; "outside" is no drive at all.
    ScratchDir scratch;
    const fs::path base = fs::canonical(scratch.path());
    const fs::path a = base / "dist", c = base / "home", d = base / "other";
    for (const fs::path& dir : {a, c, d, base / "outside"}) fs::create_directory(dir);
    for (const char* name : install::kCopyList) std::ofstream(a / name) << name;
    std::ofstream(d / "letter.txt") << "kept";
    std::ofstream(base / "outside" / "Rhyme.bat") << "kept";
    host::DosDrives drives;
    drives.Assign('A', a.string());
    drives.Assign('C', c.string());
    drives.Assign('D', d.string());
    drives.StartIn(a.string());
    const auto before = Snapshot(base);

    std::string dest = typed;
    bool GoOn = true;
    console::MemoryConsole console(U"\r\r\r\r");
    try {
        GoOn = install::PrepareDestination(console, drives, dest) == install::Outcome::GoOn;
        if (GoOn) GoOn = install::CopyFiles(console, drives, "A:\\") == install::Outcome::GoOn;
        if (GoOn) GoOn = install::WriteLauncher(drives, dest) == install::Outcome::GoOn;
    } catch (const console::MemoryConsole::ScriptExhausted&) {
        Fail("asked for more keys than a user would give", typed);
    }

    fs::path root;
    if (!typed.empty()) {
        const char letter = typed[0];
        if (letter == 'A' || letter == 'a') root = a;
        if (letter == 'C' || letter == 'c') root = c;
        if (letter == 'D' || letter == 'd') root = d;
    }
    const auto after = Snapshot(base);
    auto check = [&](const std::string& path) {
        if (root.empty() || !Within(path, root)) Fail("wrote " + path, typed);
    };
    for (const auto& [path, content] : after) {
        auto was = before.find(path);
        if (was == before.end() || was->second != content) check(path);
    }
    for (const auto& [path, content] : before)
        if (!after.count(path)) check(path);
    if (GoOn) {
        const std::string here = drives.CurrentHostDirectory();
        if (root.empty() || (here != root.string() && !Within(here, root))) Fail("finished in " + here, typed);
    }
    return 0;
}
